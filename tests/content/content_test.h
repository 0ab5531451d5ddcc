#pragma once

#include <map>

#include "core/data/user_data.h"
#include "core/shell/scene_data.h"
#include "support/bare_game.h"

namespace game {

/// The baked resource tree with its tables loaded. Any logged warning or error fails the test.
class Content : public BareGame {
 protected:
  /// Each column's value by its name; "" stands for 0 as well.
  using Row = std::map<std::string, std::string>;

  ~Content() override { EXPECT_THAT(problems, testing::IsEmpty()); }

  /// Every table by its key, for checks that are themselves a table.
  std::map<std::string, std::vector<Row>> tablesByKey() const;
  void expectGlyphs(const std::string& text);

  SceneData& scenes = create<SceneData>("SceneData", /*active=*/false);
  const UserData& tables = create<UserData>("UserData");

 private:
  Text& label_ = create<Text>("Label", /*active=*/false);
};

}  // namespace game
