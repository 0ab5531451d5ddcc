/*
 * Loads the XML sheets, collects their palette and indexes their parts and tables by name.
 * `addFolder` loads file by file, and `load` parses one and passes its top-level nodes to
 * `define`. Stored nodes are handles into the parsed documents, so they are valid only while this
 * object keeps those documents.
 */
#include "bake/art/sheets.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/core/files.h"

namespace bake {
namespace {

std::string placeIn(const Sheets::Sheet& sheet, ptrdiff_t offset) {
  const std::string_view before = std::string_view(sheet.text).substr(0, offset);
  return fmt::format("{}:{}", sheet.file.string(), 1 + std::ranges::count(before, '\n'));
}

}  // namespace

void Sheets::addFolder(const fs::path& folder) {
  for (const fs::path& file : filesBelow(folder)) {
    if (file.extension() == ".xml") load(file);
  }
}

void Sheets::load(const fs::path& file) {
  // Stored before it is parsed, so that `placeOf` can already find the sheet if a definition
  // fails.
  Sheet& sheet = sheets_.emplace_back(Sheet{file, readFile(file)});
  // `load_string` parses a copy, which leaves `text` intact for counting lines.
  if (const auto result = sheet.document.load_string(sheet.text.c_str()); !result) {
    throw SheetError(fmt::format("{}: {}", placeIn(sheet, result.offset), result.description()));
  }
  // Only direct children of the root are defined; a part nested deeper is not found by name.
  for (const pugi::xml_node node : sheet.document.document_element()) {
    try {
      define(node);
    } catch (const std::exception& error) {
      throw SheetError(fmt::format("{}: {}", placeOf(node), error.what()));
    }
  }
}

void Sheets::define(pugi::xml_node node) {
  const std::string element = node.name();
  if (element == "Palette") {
    for (const pugi::xml_attribute entry : node.attributes()) {
      // An entry may use those before it, also from files loaded earlier, so the order of loading
      // matters.
      if (!palette_.variables.emplace(entry.name(), substitute(entry.value(), palette_)).second) {
        throw std::runtime_error(fmt::format("'{}' is in the palette already", entry.name()));
      }
    }
  } else if (element == "Part" || element == "Table") {
    const std::string name = node.attribute("name").value();
    // The key includes the element, so a part and a table may share a name. On a clash the first
    // definition stays.
    if (const auto [other, fresh] = definitions_.emplace(std::pair(element, name), node); !fresh) {
      throw std::runtime_error(fmt::format("{} '{}' is also at {}", element, name, placeOf(other->second)));
    }
  }
}

pugi::xml_node Sheets::definition(const std::string& element, const std::string& name) const {
  const auto found = definitions_.find({element, name});
  if (found == definitions_.end()) throw std::runtime_error(fmt::format("unknown {} '{}'", element, name));
  return found->second;
}

std::string Sheets::placeOf(pugi::xml_node node) const {
  const auto holdsNode = [&](const Sheet& sheet) { return sheet.document == node.root(); };
  // The node must come from one of the loaded sheets, as the result of the search is used
  // unchecked. It must also have been parsed, not added later, to have an offset in the text.
  return placeIn(*std::ranges::find_if(sheets_, holdsNode), node.offset_debug());
}

}  // namespace bake
