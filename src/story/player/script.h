#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/tables/rows.h"

namespace game {

struct Tables;

using ScriptRow = TB_UserData_StoryDataC::Array;

inline constexpr int kStageSlots = 3;

/// What a row says about one slot of the stage.
struct Cue {
  int actor, face, emotion;
};
std::array<Cue, kStageSlots> cuesOf(const ScriptRow& row);

/// Whether the actor has a skeleton; any other is a flat picture.
constexpr bool isSkeletalActor(int actor) { return actor >= 3001 && actor <= 3013 && actor != 3003; }

/// One story's rows, picked once from the table that its number names, so that no step searches that table.
class Script {
 public:
  Script() = default;
  Script(const Tables& tables, int story);

  /// In table order.
  const std::vector<const ScriptRow*>& rows() const { return rows_; }
  /// The first row of that sequence number, or null.
  const ScriptRow* row(int sequence) const;
  /// The words of a row; empty if the text table lacks them.
  std::string line(const ScriptRow& row) const;

 private:
  const Tables* tables_ = nullptr;
  int volume_ = 0;  ///< Which of the three pairs of tables.
  std::vector<const ScriptRow*> rows_;
};

}  // namespace game
