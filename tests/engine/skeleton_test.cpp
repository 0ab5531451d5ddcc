/*
 * Checks how a skeleton is posed, on files made from short XML bodies. skeletonOf wraps a body in
 * the root element, writes it out and parses it at once. The tests then ask pose() for pieces by
 * skin, animation, time and looping, or expect the parse itself to throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/skeleton_data.h"
#include "engine/scene/fields.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

SkeletonData skeletonOf(std::string_view body) {
  const std::string text = fmt::format("<Skeleton atlas='a' origin='100,200'>\n{}</Skeleton>", body);
  return SkeletonData(test::TemporaryFolder().write("skeleton.xml", text));
}

// A stick that stands on the origin, with an eye at its top. Attachments are told apart by their `from`.
constexpr auto kStick = R"(
  <Bone name="root" pivot="100,200"/>
  <Bone name="head" parent="root" pivot="100,100"/>
  <Slot name="eye" bone="head" shows="open"/>
  <Skin name="default">
    <Attachment slot="eye" name="open" at="100,80" from="1,0" size="10,20"/>
    <Attachment slot="eye" name="shut" at="100,80" from="2,0" size="10,20"/>
  </Skin>
  <Skin name="light"><Attachment slot="eye" name="open" at="100,80" from="3,0" size="10,20"/></Skin>
  <Animation name="bow" duration="4">
    <Key bone="root" rotate="0:0 2:90"/>
    <Key bone="head" y="0:0 2:-10"/>
    <Key slot="eye" shows="0:open 1:shut 3:nothing"/>
  </Animation>)";

TEST(Skeleton, ABoneCarriesItsChildren) {
  const SkeletonData stick = skeletonOf(kStick);
  // The file's y runs down and the pose's runs up from the origin: left is 100 - 100 = 0, top is
  // 200 - 80 = 120, and bottom is 20 below that.
  const auto atRest = stick.pose("default", "", 2, true).at(0);
  EXPECT_EQ(atRest.area, (Rect{{0, 100}, {10, 120}}));
  EXPECT_EQ(atRest.transform(atRest.area.min), (Vec2{0, 100}));

  // Stretched by 10, then tipped over to the right.
  const auto bowed = stick.pose("default", "bow", 2, true).at(0);
  // The head's y of -10 lifts the corner from (0, 100) to (0, 110), and the root's 90 degrees then
  // lay it at (110, 0).
  EXPECT_NEAR(bowed.transform(bowed.area.min).x, 110, 0.01);
  EXPECT_NEAR(bowed.transform(bowed.area.min).y, 0, 0.01);
}

TEST(Skeleton, SkinAndTimeChooseTheAttachment) {
  const SkeletonData stick = skeletonOf(kStick);
  // At 1.5 the light skin has no "shut", so the default skin's is shown. In an animation of 4,
  // time 4.5 wraps to 0.5 when looping and otherwise stays at the end, where nothing is shown.
  const struct {
    const char* skin;
    float time;
    bool loop;
    float shown;
  } cases[]{{"default", 0, true, 1}, {"light", 0, true, 3},     {"light", 1.5, true, 2},
            {"light", 3.5, true, 0}, {"default", 4.5, true, 1}, {"default", 4.5, false, 0}};
  for (const auto& [skin, time, loop, shown] : cases) {
    const auto pieces = stick.pose(skin, "bow", time, loop);
    // No attachment has a `from` that starts with 0, so 0 can stand for an empty pose.
    EXPECT_EQ(pieces.empty() ? 0 : pieces[0].region.min.x, shown) << skin << " at " << time;
  }
}

TEST(Skeleton, ABrokenFileNamesItsLine) {
  for (const char* broken : {R"(<Bone name="a" parent="a" pivot="0,0"/>)", R"(<Slot name="s" bone="none"/>)",
                             R"(<Animation name="a" duration="0"/>)"}) {
    EXPECT_THAT([&] { skeletonOf(broken); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(".xml:2")));
  }
}

}  // namespace
}  // namespace engine
