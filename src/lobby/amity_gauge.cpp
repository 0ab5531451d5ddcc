/*
 * Looks up how many points a level takes and shows the progress towards it as a gauge and a
 * percentage. A missing curve row counts as 0 needed, which gives an empty gauge instead of a
 * division by zero.
 */
#include "lobby/amity_gauge.h"

#include "core/data/user_data.h"

namespace game {

int experienceNeeded(const Tables& tables, int level) {
  const auto* row = firstMatch(tables.tB_LEVELUP_AMITYC.TB_LEVELUP_AMITY,
                               [level](auto& row) { return row.level == level; });
  return row ? row->amity : 0;
}

int amityNeeded(const Tables& tables, int level) {
  const auto* row = firstMatch(tables.tB_LEVELUP_AMITYC.TB_LEVELUP_AMITY,
                               [level](auto& row) { return row.kind == kAmityCurve && row.level == level; });
  return row ? row->amity : 0;
}

float progress(int amount, int needed) {
  // Clamping keeps the result within 0 to 1: 150 of 100 gives 1, and -5 gives 0.
  return needed > 0 ? static_cast<float>(std::clamp(amount, 0, needed)) / needed : 0;
}

void showProgress(Image& gauge, Text& percent, int amount, int needed) {
  gauge.setFillAmount(progress(amount, needed));
  // In whole numbers, since a float's 0.53 would be cut to 52%.
  percent.setText(fmt::format("{}%", needed > 0 ? std::clamp(amount, 0, needed) * 100LL / needed : 0));
}

void Amity::func(int charidx) {
  constexpr int kFirstId = 100;
  // Ids start at 100, so 3 is a slot and 103 a character.
  nowchar = charidx < kFirstId ? characterInSlot(charidx) : charidx;
  const int level = userData->Get_CharLevel(nowchar);
  Leveltext->setNumber(level);
  // The top level skips the curve and shows an empty bar beside "100%".
  if (level == kTopAmityLevel) {
    amityV->setFillAmount(0);
    Percenttxt->setText("100%");
  } else {
    showProgress(*amityV, *Percenttxt, userData->getCharExp(nowchar), amityNeeded(*userData, level));
  }
}

COMPONENT(Amity) {
  FIELD(amityV);
  FIELD(Leveltext);
  FIELD(Percenttxt);
}

}  // namespace game
