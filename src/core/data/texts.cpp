/*
 * Looks interface texts up by id in a table held by the player record, puts them on labels and
 * formats countdowns. `uiText` and `setUiText` share a helper that logs a missing id, while
 * `findUiText` itself logs nothing.
 */
#include "core/data/texts.h"

#include "core/data/user_data.h"

namespace game {
namespace {

const std::string* expectUiText(int id) {
  const std::string* text = findUiText(id);
  if (!text) logWarning("There is no interface text {}", id);
  return text;
}

}  // namespace

const std::string* findUiText(int id) { return textById(playerRecord().tB_UISTRINGC.TB_UISTRING, id); }

std::string uiText(int id) {
  const std::string* text = expectUiText(id);
  return text ? *text : "";
}

void setUiText(const Ref<Text>& label, int id) {
  if (const std::string* text = expectUiText(id)) label->setText(*text);
}

std::string countdownText(float secondsLeft) {
  // The cast drops the fraction, so 0.9 seconds left already reads "00:00:00".
  const auto whole = static_cast<long long>(std::max(0.f, secondsLeft));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

COMPONENT(Caption) { field("text", &Caption::text, /*required=*/true); }

void Caption::onCreate() {
  Ref<Text> label = object().get<Text>();
  // Once a label is held the later children are passed over, so the object's own `Text` wins.
  for (const auto& child : object().childList()) {
    if (!label) label = child->get<Text>();
  }
  setUiText(label, text);
}

}  // namespace game
