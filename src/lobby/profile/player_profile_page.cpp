#include "lobby/profile/player_profile_page.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "lobby/amity_gauge.h"

namespace game {
namespace {

constexpr int kTitle = 80146;

struct Strength {
  int hp, power;
};

/// From the user level, the amity of the open characters and the battle cards owned.
Strength strengthOf(const UserData& record) {
  constexpr int kBaseHp = 1000, kHpPerLevel = 100, kPowerPerAmityLevel = 50;
  const int level = record.Get_UserLevel();
  Strength total{kBaseHp + kHpPerLevel * level, 0};
  for (int slot = 0; slot < kSlotCount && isSlotOpen(slot, level); ++slot) {
    total.power += kPowerPerAmityLevel * record.Get_CharLevel(characterInSlot(slot));
  }
  for (const auto& card : record.tB_CARD_CHARACTERC.TB_CARD_CHARACTER) {
    if (!record.Get_Cardget(card.idx) || record.Get_CardLevel(card.idx) != card.level) continue;
    total.hp += card.hp;
    total.power += card.power;
  }
  return total;
}

}  // namespace

COMPONENT(Popup_UserInfo) {
  FIELD(Title);
  FIELD(Level);
  FIELD(Exp);
  FIELD(NameV);
  FIELD(HpV);
  FIELD(PowerV);
  FIELD(SkipCouponV);
  FIELD(Mpv);
}

void Popup_UserInfo::setUserInfo() {
  const UserData& record = *userData;
  const int level = record.Get_UserLevel();
  setUiText(Title, kTitle);
  Level->setText(fmt::format("LV.{}", level));
  Exp->setText(level == kTopUserLevel ? "MAX" : fmt::format("({}/{})", record.getUserexp(), experienceNeeded(record, level)));
  NameV->setText(record.Get_UserNick());
  const auto [hp, power] = strengthOf(record);
  HpV->setNumber(hp);
  PowerV->setNumber(power);
  SkipCouponV->setNumber(record.getSkipCouopn());
  Mpv->setNumber(record.getUsermp());
  setActive(true);
}

}  // namespace game
