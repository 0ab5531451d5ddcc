#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Arguments = std::vector<std::string>;

/// Calls a function or operator of the sheets' expressions.
std::string callFunction(std::string_view name, const Arguments& arguments);

/// Empty text and "0" are false.
inline bool isTrue(std::string_view value) { return !value.empty() && value != "0"; }

}  // namespace bake
