/*
 * Reads an XML file, notes its line breaks, then lets pugixml parse the text in place, so that
 * later errors can turn a node's offset into a file and line.
 */
#include "engine/resources/xml_file.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/resources/resources.h"
#include "engine/scene/fields.h"
#include "platform/files.h"

namespace engine {

XmlFile::XmlFile(const std::filesystem::path& file) : name_(file.string()) {
  // A file that cannot be read counts as empty; the parse below then fails for want of a document
  // element.
  const std::string text = platform::readFile(file).value_or("");
  for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) breaks_.push_back(at);
  // Parsed in a buffer that the document owns, so that the file is held once.
  void* buffer = pugi::get_memory_allocation_function()(std::max<std::size_t>(text.size(), 1));
  if (!buffer) throw std::bad_alloc();
  std::memcpy(buffer, text.data(), text.size());
  const pugi::xml_parse_result result = document_.load_buffer_inplace_own(buffer, text.size());
  if (!result) throw ContentError(fmt::format("{}:{}: {}", name_, line(result.offset), result.description()));
}

std::string XmlFile::where(pugi::xml_node element) const {
  return fmt::format("{}:{}", name_, line(element));
}

void XmlFile::fail(pugi::xml_node element, std::string_view problem) const {
  throw ContentError(fmt::format("{}: {}", where(element), problem));
}

int XmlFile::line(std::ptrdiff_t offset) const {
  const auto before =
      std::ranges::lower_bound(breaks_, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
  return 1 + static_cast<int>(before - breaks_.begin());
}

}  // namespace engine
