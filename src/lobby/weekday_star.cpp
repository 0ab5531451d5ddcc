/*
 * Turns a weekday code into the star's picture, sound, spark colour and hints, all from one table.
 * StarChangeSc applies them when it is created, and again when the lobby's recvTime sees a new
 * day. For code 0 that means star2, sfx_star2 and hint row 3.
 */
#include "lobby/weekday_star.h"

#include "core/data/tables/date_time.h"
#include "core/data/user_data.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"

namespace game {
namespace {

struct Star {
  int number;   ///< Of its picture and its sound.
  int hintRow;  ///< The `idx` of its own hints.
  Color sparks;
};

/// By weekday code.
constexpr std::array<Star, 7> kStars{{
    {2, 3, rgb(142, 247, 250)},
    {1, 2, rgb(132, 144, 201)},
    {3, 4, rgb(247, 208, 232)},
    {5, 6, rgb(183, 250, 232)},
    {4, 5, rgb(214, 153, 249)},
    {7, 8, rgb(239, 132, 111)},
    {6, 7, rgb(241, 164, 74)},
}};

// Rows that are offered on every day, beside the star's own.
constexpr int kEverydayHintRows[] = {1, 9, 10, 11};

// The check keeps a bad code from indexing past the table; callers must expect a null pointer.
const Star* starOf(int weekday) { return isWeekday(weekday) ? &kStars[weekday] : nullptr; }

}  // namespace

std::vector<int> starHints(const Tables& tables, int weekday) {
  const Star* star = starOf(weekday);
  const int todaysRow = star ? star->hintRow : 0;
  std::vector<int> hints;
  for (const auto& row : tables.tB_FLOATING_TEXTC.TB_FLOATING_TEXT) {
    if (row.idx == todaysRow || std::ranges::count(kEverydayHintRows, row.idx)) hints.push_back(row.text);
  }
  return hints;
}

void showWeekdayStar(Image& picture, int weekday) {
  if (const Star* star = starOf(weekday))
    picture.setSprite(fmt::format("PatchRes/Ui/star/star{}", star->number));
}

void StarChangeSc::onCreate() {
  // Lets the lobby reach this star: recvTime calls SetToday through this pointer.
  mainCanvasSc->starChangeSc = this;
  // Must be set before SetToday, which draws into it.
  TodayStar = object().get<Image>();
  SetToday();
}

void StarChangeSc::SetToday() {
  showWeekdayStar(*TodayStar, userData->Get_Week());
  // With a code that is no weekday, sparks and sound stay as they were, like the picture.
  if (const Star* star = starOf(userData->Get_Week())) {
    particle->color = star->sparks;
    starsound = fmt::format("sfx_star{}", star->number);
  }
  releaseUnusedResources();
}

void StarChangeSc::OnSound() { sound->SFXChange(starsound); }

COMPONENT(StarChangeSc) { FIELD(particle); }

}  // namespace game
