/*
 * Holds the functions and operators of expressions in one table, keyed by name. `callFunction`
 * finds the entry, checks the number of arguments and runs it. Arguments and results are text, so
 * small factories wrap numeric and colour functions in the conversions they need. Arguments arrive
 * already evaluated, which means that even "if" has both of its branches computed.
 */
#include "bake/art/functions.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>

#include "bake/art/colour.h"
#include "bake/art/expression.h"

namespace bake {
namespace {

// Marks a function whose argument count is not checked centrally.
constexpr size_t kAnyCount = 0;
constexpr double kDegree = std::numbers::pi / 180;
/// Shadows lean to violet, which keeps them from looking muddy.
constexpr auto kShadow = "#1a1033";

struct Function {
  // Checked before the call, so functions with a fixed count index their arguments directly.
  size_t argumentCount;
  std::function<std::string(const Arguments&)> call;
};

Function unary(double (*function)(double)) {
  return {1, [=](const Arguments& a) { return toText(function(toNumber(a[0]))); }};
}

// Comparisons fit as well: their bool becomes 1 or 0 as a double, and so the text "1" or "0" that
// `isTrue` understands.
Function binary(const std::function<double(double, double)>& function) {
  return {2, [=](const Arguments& a) { return toText(function(toNumber(a[0]), toNumber(a[1]))); }};
}

// The caller gives the colour and the share; the colour to move towards is fixed here. Only the
// pointer is captured, so it must be a literal or live equally long.
Function towards(const char* colour) {
  return {2, [=](const Arguments& a) { return mixColours(a[0], colour, toNumber(a[1])); }};
}

Function gradient(const char* kind) {
  return {kAnyCount, [=](const Arguments& a) { return gradientPaint(kind, a); }};
}

/// The same arguments give the same number on every machine.
std::string random(const Arguments& arguments) {
  std::vector<int> seeds;
  for (const std::string& argument : arguments) {
    seeds.insert(seeds.end(), argument.begin(), argument.end());
    // A zero ends each argument, so that "ab", "c" and "a", "bc" give different seeds.
    seeds.push_back(0);
  }
  std::array<uint32_t, 1> drawn{};
  // The standard fixes the algorithm of `seed_seq`, whereas the results of its distributions vary
  // between libraries. Hence the number is taken straight from the seeds.
  std::seed_seq(seeds.begin(), seeds.end()).generate(drawn.begin(), drawn.end());
  // Gives 0 to 0.999 in thousandths, just what the three decimals of `toText` can hold.
  return toText(drawn[0] % 1000 / 1000.0);
}

std::string pick(const Arguments& a) {
  // The sign and any fraction are dropped, so -1.5 picks like 1.
  const auto index = static_cast<size_t>(std::abs(toNumber(a[0])));
  if (a.size() < 2) throw std::runtime_error("pick needs something to pick from");
  // The index wraps around the choices: with 4 and three choices, 4 % 3 = 1 picks the second. The
  // check above also keeps the divisor from being zero.
  return a[1 + index % (a.size() - 1)];
}

// "==" and "!=" compare text, so "1.0" differs from "1", while "<" and its kin compare numbers.
// "||" returns one of its operands rather than "1", so it can supply a fallback for empty text.
// "pad" fills with zeros on the left: 7 at width 3 gives "007".
const std::map<std::string_view, Function> kFunctions{
    {"+", binary(std::plus{})},
    {"-", binary(std::minus{})},
    {"*", binary(std::multiplies{})},
    {"/", binary(std::divides{})},
    {"%", binary([](double a, double b) { return std::fmod(a, b); })},
    {"<", binary(std::less{})},
    {">", binary(std::greater{})},
    {"<=", binary(std::less_equal{})},
    {">=", binary(std::greater_equal{})},
    {"==", {2, [](const Arguments& a) { return toText(a[0] == a[1]); }}},
    {"!=", {2, [](const Arguments& a) { return toText(a[0] != a[1]); }}},
    {"&&", {2, [](const Arguments& a) { return toText(isTrue(a[0]) && isTrue(a[1])); }}},
    {"||", {2, [](const Arguments& a) { return isTrue(a[0]) ? a[0] : a[1]; }}},
    {"if", {3, [](const Arguments& a) { return isTrue(a[0]) ? a[1] : a[2]; }}},
    {"pick", {kAnyCount, pick}},
    {"min", binary([](double a, double b) { return std::min(a, b); })},
    {"max", binary([](double a, double b) { return std::max(a, b); })},
    {"floor", unary([](double x) { return std::floor(x); })},
    {"abs", unary([](double x) { return std::abs(x); })},
    {"sin", unary([](double x) { return std::sin(x * kDegree); })},
    {"cos", unary([](double x) { return std::cos(x * kDegree); })},
    {"rand", {kAnyCount, random}},
    {"pad", {2, [](const Arguments& a) { return fmt::format("{:0>{}}", a[0], int(toNumber(a[1]))); }}},
    {"mix", {3, [](const Arguments& a) { return mixColours(a[0], a[1], toNumber(a[2])); }}},
    {"lighten", towards("#ffffff")},
    {"darken", towards(kShadow)},
    {"alpha", {2, [](const Arguments& a) { return withAlpha(a[0], toNumber(a[1])); }}},
    {"down", gradient("down")},
    {"across", gradient("across")},
    {"radial", gradient("radial")},
};

}  // namespace

// Errors thrown here carry no place; the expander adds it.
std::string callFunction(std::string_view name, const Arguments& arguments) {
  const auto found = kFunctions.find(name);
  if (found == kFunctions.end()) throw std::runtime_error(fmt::format("unknown function '{}'", name));
  const auto& [argumentCount, call] = found->second;
  if (argumentCount != kAnyCount && argumentCount != arguments.size()) {
    throw std::runtime_error(fmt::format("{} takes {} arguments", name, argumentCount));
  }
  return call(arguments);
}

}  // namespace bake
