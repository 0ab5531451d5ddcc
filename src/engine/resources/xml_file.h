#pragma once

#include <cstddef>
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
  const std::string& name() const { return name_; }
  /// Counted from 1.
  int line(pugi::xml_node element) const { return line(element.offset_debug()); }
  /// "file:line"
  std::string where(pugi::xml_node element) const;
  [[noreturn]] void fail(pugi::xml_node element, std::string_view problem) const;

 private:
  int line(std::ptrdiff_t offset) const;

  std::string name_;
  /// Where each line break stood before parsing, which rewrites the text in place.
  std::vector<std::size_t> breaks_;
  pugi::xml_document document_;
};

}  // namespace engine
