/*
 * Replaces expressions in text by their values. `substitute` finds a pair of braces and gives its
 * content to an `Evaluator`, which computes while it parses, reads variables through the scope
 * chain and leaves operators and functions to `callFunction`. Values stay text throughout, so
 * arithmetic converts to numbers and back at each step and rounds to three decimals each time.
 */
#include "bake/art/expression.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "bake/art/functions.h"

namespace bake {
namespace {

/// Binary operators, loosest first. Each is also the name of a function.
const std::array<std::vector<std::string_view>, 5> kOperators{
    {{"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}}};

// Takes an unsigned char because `isalnum` is undefined for negative values. The point and hash
// let "0.5" and "#ff8800" read as single words.
bool isWordCharacter(unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; }

/// Evaluates one expression while reading it, by recursive descent.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Scope& scope) : text_(text), rest_(text), scope_(scope) {}

  std::string evaluate() {
    std::string value = binary();
    // Anything left over is an error, as in "1 2".
    if (!rest_.empty()) fail();
    return value;
  }

 private:
  std::string binary(size_t level = 0) {
    // Past the tightest operators only single operands remain.
    if (level == kOperators.size()) return operand();
    std::string value = binary(level + 1);
    for (auto name = acceptOperator(level); !name.empty(); name = acceptOperator(level)) {
      // Folding to the left makes "7 - 2 - 1" equal 4. Both sides are evaluated before the call,
      // so "||" and "&&" do not shield an unknown variable on their right.
      value = callFunction(name, {value, binary(level + 1)});
    }
    return value;
  }

  std::string operand() {
    // Binds tighter than every binary operator.
    if (accept("-")) return toText(-toNumber(operand()));
    if (accept("(")) return closedBy(")", binary());
    // Spaces after the opening quote are kept, since only `accept` skips them. A quote cannot be
    // escaped.
    if (accept("'")) return closedBy("'", take([](char c) { return c != '\''; }));
    std::string word = take(isWordCharacter);
    if (word.empty()) fail();
    // A word that does not start with a letter is a literal, such as "12" or "#fff".
    if (!std::isalpha(static_cast<unsigned char>(word[0]))) return word;
    if (!accept("(")) return scope_.lookUp(word);
    // A call needs at least one argument, as `binary` fails on an empty operand.
    Arguments arguments{binary()};
    while (accept(",")) arguments.push_back(binary());
    return closedBy(")", callFunction(word, arguments));
  }

  std::string_view acceptOperator(size_t level) {
    // The longer names come first in their level; otherwise "<" would match the start of "<=" and
    // leave "=" behind.
    for (const std::string_view name : kOperators[level]) {
      if (accept(name)) return name;
    }
    return {};
  }

  // Skips leading spaces even if the token does not match, which is how trailing spaces in an
  // expression are consumed.
  bool accept(std::string_view token) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  template <class Predicate>
  std::string take(Predicate belongs) {
    std::string taken;
    for (; !rest_.empty() && belongs(rest_[0]); rest_.remove_prefix(1)) taken += rest_[0];
    return taken;
  }

  std::string closedBy(std::string_view token, std::string value) {
    if (!accept(token)) fail();
    return value;
  }

  [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("cannot read {{{}}}", text_)); }

  std::string_view text_;
  std::string_view rest_;
  const Scope& scope_;
};

}  // namespace

// The nearest scope wins. The reference points into that scope's map, so it lasts only as long as
// the entry.
const std::string& Scope::lookUp(std::string_view name) const {
  for (const Scope* scope = this; scope; scope = scope->outer) {
    if (const auto found = scope->variables.find(name); found != scope->variables.end()) return found->second;
  }
  throw std::runtime_error(fmt::format("unknown variable '{}'", name));
}

std::string substitute(std::string_view text, const Scope& scope) {
  std::string result(text);
  // The first closing brace and the last opening one before it form an innermost pair. With i = 2,
  // "{a{i}}" becomes "{a2}" and then the value of a2.
  for (size_t close = result.find('}'); close != result.npos; close = result.find('}')) {
    const size_t open = result.rfind('{', close);
    if (open == result.npos) break;
    const std::string expression = result.substr(open + 1, close - open - 1);
    result.replace(open, close - open + 1, Evaluator(expression, scope).evaluate());
  }
  if (result.find_first_of("{}") != result.npos) {
    throw std::runtime_error(fmt::format("unpaired brace in '{}'", text));
  }
  return result;
}

double toNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Trailing text is refused, so "12px" is not a number.
  if (error != std::errc{} || end != text.end()) {
    throw std::runtime_error(fmt::format("'{}' is not a number", text));
  }
  return number;
}

std::string toText(double number) {
  // Division by zero ends here, as infinity or NaN.
  if (!std::isfinite(number)) throw std::runtime_error("the result is not a finite number");
  return fmt::format("{}", std::round(number * 1000) / 1000 + 0.0);  // Adding 0 turns -0 into 0.
}

}  // namespace bake
