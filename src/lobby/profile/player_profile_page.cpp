/*
 * Fills the player's page from the stored record and shows it once all labels are set. It asks the
 * server for nothing itself, so the figures are those the record holds at that moment.
 */
#include "lobby/profile/player_profile_page.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "lobby/amity_gauge.h"
#include "missions/battle/party.h"

namespace game {
namespace {

constexpr int kTitle = 80146;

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
  // The top level shows "MAX" in place of the experience; below it the text reads like "(30/100)".
  Exp->setText(level == kTopUserLevel
                   ? "MAX"
                   : fmt::format("({}/{})", record.getUserexp(), experienceNeeded(record, level)));
  NameV->setText(record.Get_UserNick());
  // Hit points and power are both worked out from this one party, which is built without a
  // teammate.
  const Party party = partyOf(record, kNoTeammate);
  HpV->setNumber(hitPointsOf(party));
  PowerV->setNumber(powerOf(party));
  SkipCouponV->setNumber(record.getSkipCouopn());
  Mpv->setNumber(record.getUsermp());
  setActive(true);
}

}  // namespace game
