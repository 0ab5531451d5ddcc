#pragma once

#include "core/game.h"

namespace game {

// The interface texts that many popups share.
inline constexpr int kTextOk = 80005;
inline constexpr int kTextCancel = 80006;
inline constexpr int kTextNotice = 80007;
inline constexpr int kTextNoEvent = 80004;
inline constexpr int kTextReceived = 80120;
inline constexpr int kTextRewardRefused = 900000032;

/// The interface text `id`, or null: for a caller that has a use for its absence.
const std::string* findUiText(int id);

/// The interface text `id`. An id without a row is logged as a warning, and gives "".
std::string uiText(int id);

/// Shows the interface text `id`. An id without a row is logged as a warning, and leaves `label` as it is.
void setUiText(const Ref<Text>& label, int id);

/// "02:01:05" for 7265.4 seconds. The hours are not capped; a time that has run out reads "00:00:00".
std::string countdownText(float secondsLeft);

/// Gives the `Text` beside it, or else the first among its children, a fixed interface text when first shown:
/// `<Caption text="80005"/>`.
class Caption : public Component {
 public:
  int text = 0;

 protected:
  void onCreate() override;
};

}  // namespace game
