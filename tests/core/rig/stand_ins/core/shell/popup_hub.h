#pragma once

#include "core/game.h"

namespace game {

/// Stands in for the popup hub: keeps each alert's text and button type, and gives it a bare object.
class PopupManager : public Component {
 public:
  void Func_Alt(const std::string& value, int type) {
    PopupOn = true;
    alerts.emplace_back(value, type);
    findObject("ServerMessgeBox")->child("Canvas")->createChild("Alert");
  }

  bool PopupOn = false;
  std::vector<std::pair<std::string, int>> alerts;
};

}  // namespace game
