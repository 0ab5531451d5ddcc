#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "bake/art/expression.h"

namespace bake {

/// An error whose text already starts with its file and line.
struct SheetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// All sheet files, and the parts, tables and palette that they share.
class Sheets {
 public:
  struct Sheet {
    std::filesystem::path file;
    std::string text;
    pugi::xml_document document;
  };

  explicit Sheets(const std::filesystem::path& folder) { addFolder(folder); }

  void addFolder(const std::filesystem::path& folder);

  const std::deque<Sheet>& all() const { return sheets_; }
  const Scope& palette() const { return palette_; }

  /// The `Part` or `Table` of that name.
  pugi::xml_node definition(const std::string& element, const std::string& name) const;

  /// "file:line" of a node of any sheet.
  std::string placeOf(pugi::xml_node node) const;

 private:
  void load(const std::filesystem::path& file);
  void define(pugi::xml_node node);

  std::deque<Sheet> sheets_;
  std::map<std::pair<std::string, std::string>, pugi::xml_node> definitions_;
  Scope palette_;
};

}  // namespace bake
