#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The non-empty pieces of `text` between any of the separators.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

/// Replaces every `mark`, which must not be empty. What is put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view mark, std::string_view replacement);

}  // namespace engine
