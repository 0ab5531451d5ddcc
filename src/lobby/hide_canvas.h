#pragma once

#include "lobby/hidable_interface.h"

namespace game {

/// A canvas that fades its elements out on a button, and hides itself once they are back.
class Canvas_Hide : public HidableInterface {
 public:
  void Func_Hide() { WantState = !WantState; }

 private:
  void onCreate() override;
  void onFrame() override;
};

}  // namespace game
