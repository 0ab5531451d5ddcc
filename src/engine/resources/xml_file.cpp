#include "engine/resources/xml_file.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "engine/scene/fields.h"
#include "platform/files.h"

namespace engine {

XmlFile::XmlFile(const std::filesystem::path& file)
    : name_(file.string()), text_(platform::readFile(file).value_or("")) {
  const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
  if (!result) throw ContentError(fmt::format("{}: {}", where(result.offset), result.description()));
}

void XmlFile::fail(pugi::xml_node element, std::string_view problem) const {
  throw ContentError(fmt::format("{}: {}", where(element), problem));
}

std::string XmlFile::where(std::ptrdiff_t offset) const {
  return fmt::format("{}:{}", name_, 1 + std::ranges::count(std::string_view(text_).substr(0, offset), '\n'));
}

}  // namespace engine
