/*
 * Sets the opacity of a sprite from the device's clock. onCreate picks the state for the hour;
 * after that onFrame calls LightChange when the minute differs from the last one handled, and only
 * during the hours 5 and 18.
 */
#include "lobby/scenery/evening.h"

#include "platform/device.h"

namespace game {
namespace {

constexpr int kDawn = 5, kDusk = 18;
constexpr float kFull = 255, kAlphaPerMinute = kFull / 60;

struct WallClock {
  int hour, minute;
};

WallClock wallClock() {
  const auto now = device().localTime();
  // Taking away the start of the day leaves the time since midnight, which hh_mm_ss splits up.
  const std::chrono::hh_mm_ss time{now - std::chrono::floor<std::chrono::days>(now)};
  return {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count())};
}

bool isTwilight(int hour) { return hour == kDawn || hour == kDusk; }

}  // namespace

void EveningSc::onCreate() {
  DayImage = object().get<SpriteRenderer>();
  Today_H = wallClock().hour;
  if (isTwilight(Today_H)) return LightChange(Today_H);
  const bool day = Today_H > kDawn && Today_H < kDusk;
  DayImage->color = {1, 1, 225 / kFull, day ? 0.f : 1.f};
}

void EveningSc::onFrame() {
  const auto [hour, minute] = wallClock();
  if (isTwilight(hour) && minute != Today_M) LightChange(Today_H);
}

void EveningSc::LightChange(int a) {
  Today_M = wallClock().minute;
  // At minute 30, 30 * 4.25 = 127.5 is cut to 127, a share of about 0.498. Dusk uses it as alpha
  // and darkens; dawn uses the rest, about 0.502, and clears.
  const float share = std::floor(Today_M * kAlphaPerMinute) / kFull;
  if (isTwilight(a)) DayImage->color = {1, 1, 1, a == kDusk ? share : 1 - share};
}

COMPONENT(EveningSc) {}

}  // namespace game
