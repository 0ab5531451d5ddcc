#pragma once

#include "core/game.h"

// What the player is told when talking to the server goes wrong.

namespace game {

inline constexpr int kStatusMaintenance = 999;

/// Whether `status` is one of the four HTTP codes by which the server turns the client away.
bool isAlertStatus(int status);
void raiseStatusAlert(int status);

/// Says that no reply came, and leads back to the title. Returns the alert's object.
Ref<Object> raiseConnectionAlert();

/// Says that something did not work, and why if `reason` is given, and leaves the popup hub's busy flag as it
/// was.
void raiseRefusalAlert(const std::string& reason = {});

}  // namespace game
