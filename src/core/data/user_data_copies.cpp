/*
 * Copies parts of server replies into the player record, for the reply handlers and login fills to
 * share. Values pass through the record's setters where it has them, so a status copy also redraws
 * the lobby. Cards, amity and costumes are matched by id, the album by position. No copy adds
 * entries, so the arrays must have been filled beforehand.
 */
#include "core/data/album_marks.h"
#include "core/data/user_data.h"

namespace game {

using namespace Request;

void UserData::copyStatus(const Data::UserInfo& status, StatusParts parts) {
  setaetherRegentAmt(status.aetherRegentAmt);
  setaetherRegentTime(status.aetherRegentTime);
  setaetherRemainTime(status.aetherRemainTime);
  setUserexp(status.exp);
  setmaxaether(status.maxaether);
  setUsermp(status.mp);
  Set_Gold(status.gold);
  if (parts.ther) Set_thir(status.ther);
  Set_ethir(status.curaether);
  Set_UserLevel(status.level);
  if (parts.name) Set_UserNick(status.name);
  if (parts.skipTickets) setSkipCoupon(status.skip);
}

void UserData::copyStatus(const One<Data::UserInfo>& status, StatusParts parts) {
  if (status) copyStatus(*status, parts);
}

void UserData::copyStatus(const List<Data::UserInfo>& list, StatusParts parts) {
  // An empty list changes nothing; with several entries the last one stands.
  for (const auto& status : list) copyStatus(status, parts);
}

void UserData::copyCards(const List<Data::UserCard>& cards, CardCopy extent) {
  for (const auto& card : cards) {
    // The comparisons rely on the order of the enumerators: `kAlsoOwned` passes this test but not
    // the next, so the stored copy number stays.
    if (extent >= CardCopy::kAlsoOwned) Set_Cardget(card.cardidx, true);
    if (extent >= CardCopy::kAlsoCopyNumber) Set_Carddefidx(card.cardidx, card.idx);
    Set_CardCount(card.cardidx, card.cardcount);
    Set_CardLevel(card.cardidx, card.cardlevel);
  }
}

void UserData::copyAlbum(const List<Data::UserAlbum>& entries) {
  // Entries are paired by position, so the reply must keep the order of the album's fill. The
  // shorter of the two lengths ends the loop, and surplus entries on either side are left alone.
  for (std::size_t i = 0; i < std::min(entries.size(), userData_Album.idx.size()); ++i) {
    markAlbumEntry(userData_Album, i, entries[i].openflag);
  }
}

void UserData::copyCostumes(const List<Data::UserCostume>& costumes) {
  for (const auto& costume : costumes) {
    for (UserData_Costume& slot : List_UserData_Costume) {
      for (std::size_t i = 0; i < slot.idx.size(); ++i) {
        if (slot.idx[i] != costume.costumeidx) continue;
        logDebug("List_UserData_Costume idx : {} , costumeidx : {}", slot.idx[i], costume.costumeidx);
        slot.slotGet[i] = true;
        // Any state but 1 takes the costume off. Costumes that the reply doesn't list keep their
        // marks.
        slot.slotEquip[i] = costume.equipstate == 1;
        slot.amount[i] = costume.amount;
      }
    }
  }
}

void UserData::copyAmity(const Data::UserCharacter& character) {
  setCharExp(character.character_id, character.amity_amt);
  Set_Charlevel(character.character_id, character.amity_lv);
}

bool UserData::copyClock(const CReqServerTime& time) {
  // Tested before the first write, so a refused reply can't leave a mixture of old and new fields.
  if (!makeDateTime(time.year, time.month, time.day, time.hour, time.minute, time.second)) return false;
  Set_Week(time.weekday_code);
  Set_Time(time.hour);
  Set_Mon(time.month);
  Set_Year(time.year);
  Set_Day(time.day);
  Set_Min(time.minute);
  Set_Sec(time.second);
  return true;
}

}  // namespace game
