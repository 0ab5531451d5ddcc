#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A parsed XML file that can say where each of its elements stands.
class XmlFile {
 public:
  /// Throws `ContentError` naming file and line.
  explicit XmlFile(const std::filesystem::path& file);

  pugi::xml_node root() const { return document_.document_element(); }
  /// "file:line"
  std::string where(pugi::xml_node element) const { return where(element.offset_debug()); }
  [[noreturn]] void fail(pugi::xml_node element, std::string_view problem) const;

 private:
  std::string where(std::ptrdiff_t offset) const;

  std::string name_;
  std::string text_;
  pugi::xml_document document_;
};

}  // namespace engine
