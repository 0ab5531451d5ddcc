#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "core/data/tables/scan.h"

namespace game {

/// A moment on the server's wall clock; neither the tables nor the replies name a time zone.
using DateTime = std::chrono::local_seconds;

/// Nothing if there is no such date or time of day.
std::optional<DateTime> makeDateTime(int year, int month, int day, int hour, int minute, int second);

/// Reads "YYYY-MM-DD HH:MM:SS", also with "/" for "-", with "T" for the space, or without the seconds.
std::optional<DateTime> parseDateTime(std::string_view text);

/// 17 for "17:30"; 0 for what does not begin with a number.
int hourOf(std::string_view timeOfDay);

/// Whether the server's clock can report this weekday code.
constexpr bool isWeekday(int code) { return code >= 0 && code <= 6; }

/// Whether `now` lies between two date texts, both ends included. What cannot be read matches no time.
bool inPeriod(std::optional<DateTime> now, std::string_view start, std::string_view end);

/// The first row whose `start` and `end` columns enclose `now`.
template <class Row>
const Row* firstRunning(const std::vector<Row>& rows, std::optional<DateTime> now) {
  return firstMatch(rows, [now](const Row& row) { return inPeriod(now, row.start, row.end); });
}

}  // namespace game
