/*
 * Puts on the faces that table rows name, on real instances of the figures. The rows are turned
 * into a figure path and an animation or expression; a missing one shows up as a false result or
 * as a logged error, which the base fixture turns into a failure when it is destroyed.
 */
#include "content/content_test.h"
#include "core/data/picture_paths.h"
#include "lobby/home/face.h"
#include "story/figure.h"
#include "story/player/script.h"

namespace game {
namespace {

/// Puts on every face that a row names. A skeleton logs an error for an animation or a skin that it lacks.
class ContentFaces : public Content {
 protected:
  // Instantiates a path once and reuses it for later rows. The map owns the instance, so the
  // reference stays good for the rest of the test.
  const Object& figure(const std::string& path) {
    Ref<Object>& instance = figures_[path];
    if (!instance) instance = instantiate(path, scenes.object());
    return *instance;
  }

  // Face 0 means that the row names no face. A character without a slot makes value() throw, which
  // fails the test.
  void showHomeFace(int character, int face) {
    if (face == 0) return;
    const int slot = slotOfCharacter(character).value();
    const Object& object = figure(fmt::format("PatchRes/PreFabs/CharSpineFabs/Char/{}/Face", slot));
    object.get<SkeletonAnimation>()->setAnimation(std::to_string(face));
  }

 private:
  std::map<std::string, Ref<Object>> figures_;
};

TEST_F(ContentFaces, OfStoriesAndKeywordTalksExist) {
  for (const auto* script :
       {&tables.tB_UserData_StoryData1.TB_STORY_DATA1, &tables.tB_UserData_StoryData2.TB_STORY_DATA2,
        &tables.tB_UserData_StoryData3.TB_STORY_DATA3}) {
    for (const ScriptRow& row : *script) {
      for (const Cue& cue : cuesOf(row)) {
        // Other actors are flat pictures without a skeleton to pose.
        if (!isSkeletalActor(cue.actor)) continue;
        EXPECT_TRUE(showExpression(figure(actorPath(cue.actor)), scriptExpression(cue.face)));
      }
    }
  }
  for (const auto& row : tables.tB_KEYWORD_DATAC.TB_KEYWORD_DATA) {
    EXPECT_TRUE(
        showExpression(figure(actorPath(speakerId(row.actor))), keywordExpression(row.face, row.actor)));
  }
}

TEST_F(ContentFaces, OfTheLobbyAndTheOfficeExist) {
  for (const auto& row : tables.tB_CHARACTER_RESPONDC.TB_CHARACTER_RESPOND) {
    // This table stores speaker ids, so the offset that speakerId adds is taken off again; the
    // costume table below holds plain character ids.
    showHomeFace(row.character - speakerId(0), faceOfSpeaker(row.character, row.face));
  }
  for (const auto& row : tables.tB_COSTUME_RESPONEC.TB_COSTUME_RESPONE)
    showHomeFace(row.character_idx, row.face);

  auto& librarian =
      *figure("PatchRes/PreFabs/CharSpineFabs/RD").child("RD_Body/RD_Face")->get<SkeletonAnimation>();
  // Unlike showHomeFace this skips nothing, so a 0 here needs an animation named "0".
  for (const auto& row : tables.tB_OFFICE_DIRECTC.TB_OFFICE_DIRECT)
    librarian.setAnimation(std::to_string(row.face));
}

}  // namespace
}  // namespace game
