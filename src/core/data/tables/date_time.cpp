/*
 * Turns date text into a DateTime and tests whether a moment lies within a period. parseDateTime
 * only splits the text into numbers; makeDateTime then decides whether they form a real date and
 * time, so both ways in obey the same ranges. inPeriod parses its two limits afresh on each call.
 */
#include "core/data/tables/date_time.h"

#include <array>
#include <charconv>

namespace game {
namespace {

bool within(int value, int first, int last) { return first <= value && value <= last; }

}  // namespace

std::optional<DateTime> makeDateTime(int year, int month, int day, int hour, int minute, int second) {
  namespace chrono = std::chrono;
  // The calendar types are narrow: month 257 would wrap round to January before ok() saw it.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Catches days that the month lacks: 30 February passes the range checks above but is rejected
  // here.
  if (!date.ok()) return std::nullopt;
  return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

std::optional<DateTime> parseDateTime(std::string_view text) {
  constexpr std::array<std::string_view, 6> kSeparatorAfter{"-/", "-/", " T", ":", ":", ""};
  constexpr std::size_t kMinute = 4;

  std::array<int, 6> parts{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parts[i]);
    if (error != std::errc()) break;
    text.remove_prefix(end - text.data());
    // The text may end after the minute: "2024-05-01 17:30" leaves the seconds at 0.
    if (text.empty() && i >= kMinute) {
      return makeDateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    }
    // Empty text matches no separator, so a text cut short stops here, before a character is
    // removed.
    if (text.find_first_of(kSeparatorAfter[i]) != 0) break;
    text.remove_prefix(1);
  }
  return std::nullopt;
}

int hourOf(std::string_view timeOfDay) {
  int hour = 0;
  std::from_chars(timeOfDay.data(), timeOfDay.data() + timeOfDay.size(), hour);
  return hour;
}

bool inPeriod(std::optional<DateTime> now, std::string_view start, std::string_view end) {
  const auto first = parseDateTime(start);
  const auto last = parseDateTime(end);
  return now && first && last && *first <= *now && *now <= *last;
}

}  // namespace game
