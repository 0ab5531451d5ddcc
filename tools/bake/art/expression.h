#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// Variables, with those of the enclosing scope behind them. Every value is text.
struct Scope {
  const Scope* outer = nullptr;
  std::map<std::string, std::string, std::less<>> variables;

  const std::string& lookUp(std::string_view name) const;
};

/// `text` with each `{expression}` replaced by its value, innermost first.
std::string substitute(std::string_view text, const Scope& scope);

/// Throws unless the whole of `text` is a number.
double toNumber(std::string_view text);
/// To three decimals at most; whole numbers have no point.
std::string toText(double number);

}  // namespace bake
