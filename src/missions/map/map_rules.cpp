#include "missions/map/map_rules.h"

#include "core/shell/rewards/reward_icon.h"

namespace game {
namespace {

/// Only a price in gold is compared; the server has the last word on any other.
bool canPay(const UserData& record, const AreaRow& area) {
  if (area.item_type != kCurrencyReward || area.item_id != kGold) {
    if (area.item_type != kCurrencyReward || area.value != 0)
      logDebug("Alert : Do not Setting this Condition!");
    return true;
  }
  if (record.Get_Gold() >= area.value) return true;
  logDebug("Alert : insufficient gold!");
  return false;
}

std::array<bool, 2> charactersReady(const UserData& record, const AreaRow& area) {
  const std::array ids{area.character1, area.character2}, levels{area.character1_lv, area.character2_lv};
  std::array ready{true, true};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == 0 || record.Get_CharLevel(ids[i]) >= levels[i]) continue;
    logDebug("Alert : insufficient Character{} Level!", i + 1);
    ready[i] = false;
  }

  // Of two characters who join late, only the earlier one need have joined.
  for (int slot = kFirstLockedSlot; slot < kSlotCount; ++slot) {
    const auto required = std::ranges::find(ids, characterInSlot(slot));
    if (required == ids.end()) continue;
    if (!isSlotOpen(slot, record.Get_UserLevel())) {
      logDebug("Alert : insufficient User Level! Need Level : {}", slotOpeningLevel(slot));
      ready[required - ids.begin()] = false;
    }
    break;
  }
  return ready;
}

bool previousAreaDone(const UserData& record, const AreaRow& area) {
  const bool isFirst = &area == record.tB_MAPC.TB_MAP.data();
  if (area.condition == 0 || isFirst || record.getBattleChapLevelOpen(std::prev(&area)->lv_max)) return true;
  logDebug("Alert : insufficient {} Level : {}", area.lv_max,
           record.getBattleChapLevelOpen(area.lv_max) ? "True" : "False");
  return false;
}

}  // namespace

bool isLevelOpen(const UserData& record, int level) {
  return level == 1 || record.getBattleChapLevelOpen(level - 1);
}

int furthestLevel(const UserData& record, const AreaRow& area) {
  int level = area.lv_min;
  while (level < area.lv_max && isLevelOpen(record, level) && isLevelOpen(record, level + 1)) ++level;
  return level;
}

const TB_MAP_CONTRIBUTEC::Array* contributionMedal(const Tables& tables, int area, int clearCount) {
  if (clearCount < 1) return nullptr;
  const int key = area > kAreasPerPage ? area - kAreasPerPage : area;
  return lastMatch(tables.tB_MAP_CONTRIBUTEC.TB_MAP_CONTRIBUTE,
                   [&](auto& row) { return row.area == key && row.map_cont <= clearCount; });
}

AreaConditions areaConditions(const UserData& record, const AreaRow& area) {
  return {canPay(record, area), charactersReady(record, area), previousAreaDone(record, area)};
}

void takeMapProgress(const Request::CReqUserMapList& data) {
  if (data.RESULT != 0) return logDebug("Alert : Result error = {}", data.RESULT);
  playerRecord().BattleData(data);
}

}  // namespace game
