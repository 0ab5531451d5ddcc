#include "lobby/amity_gauge.h"

#include "core/data/user_data.h"

namespace game {
namespace {

/// The `kind` of the curve rows that are for amity levels.
constexpr int kAmityCurve = 1;

}  // namespace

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

void showProgress(Image& gauge, Text& percent, int amount, int needed) {
  const double reached = needed > 0 ? std::clamp(amount, 0, needed) : 0;
  const int whole = std::max(needed, 1);
  gauge.setFillAmount(reached / whole);
  percent.setText(fmt::format("{}%", static_cast<int>(reached * 100 / whole)));
}

void Amity::func(int charidx) {
  constexpr int kFirstId = 100;
  nowchar = charidx < kFirstId ? characterInSlot(charidx) : charidx;
  const int level = userData->Get_CharLevel(nowchar);
  Leveltext->setNumber(level);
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
