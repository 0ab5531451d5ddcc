/*
 * Runs the whole bake on small content folders and checks what lands in the resource tree. The
 * tests put source text, take the counts from bake() or the first complaint from error(), then
 * read the outputs back. Some bake the same folders repeatedly, since what an earlier run left
 * behind decides what the next one makes or removes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/bake_fixture.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST_F(Bake, MakesOnlyWhatChangedAndRemovesOnlyItsOwnOrphans) {
  put("scenes/Title.xml", "<Scene/>");
  put("templates/Popups/Mail.xml", "<Panel/>");
  EXPECT_EQ(bake().made, 2);
  EXPECT_EQ(bake().made, 0);

  put("scenes/Title.xml", "<Scene></Scene>");
  EXPECT_EQ(bake().made, 1);
  EXPECT_EQ(readFile(tree / "Scenes/Title.xml"), "<Scene></Scene>");
  // The source is unchanged here, so the missing output alone must bring the job back.
  fs::remove(tree / "Scenes/Title.xml");
  EXPECT_EQ(bake().made, 1);

  // No job made this file, so it must outlive the clean-up that takes the orphaned Mail.xml.
  writeFile(tree / "own.png", "");
  fs::remove(content / "templates/Popups/Mail.xml");
  EXPECT_EQ(bake().removed, 1);
  EXPECT_FALSE(fs::exists(tree / "Popups/Mail.xml"));
  EXPECT_TRUE(fs::exists(tree / "own.png"));
}

TEST_F(Bake, JoinsATablesFilesAndKeepsRefusingAClash) {
  put("tables/TB_X/b.json", R"([{"idx": 1}])");
  // Written second but joined first: files go in name order. The two rows with idx 2 share a file
  // and are no clash.
  put("tables/TB_X/a.json", R"([{"jap": "栞", "idx": 2}, {"idx": 2}])");
  EXPECT_EQ(error(), "");
  EXPECT_EQ(readFile(tree / "PatchRes/Json/TB_X.json"),
            "[\n{\"jap\":\"栞\",\"idx\":2},\n{\"idx\":2},\n{\"idx\":1}\n]\n");

  put("tables/TB_X/c.json", R"([{"idx": 1}])");
  // The second run sees the same sources and must fail again, so a refused table may not count as
  // made.
  for (int run = 0; run < 2; ++run) EXPECT_THAT(error(), AllOf(HasSubstr("b.json"), HasSubstr("c.json")));
}

TEST_F(Bake, ExpandsSheets) {
  put("art/shared.xml", R"x(<Sheet>
    <Palette red="#ff0000"/>
    <Table name="rows" twice="{n*2}"><Row n="1"/><Row n="2" twice="x"/><Row n="3"/></Table>
    <Part name="wrap" mark="-">{mark}<Children/>{mark}</Part>
  </Sheet>)x");
  // In the For over rows, row 2 keeps its own twice, "x", while row 3 takes the table's {n*2}, 6.
  // In the last case the inner mark "*" ends with the inner Use, so the outer part still closes
  // with its default "-".
  const std::pair<std::string, std::string> cases[]{
      {"{1 + 2*3 - -1} {(1+2)/4} {pad(7, 4)} {1 == 1 &amp;&amp; 2 > 3}", "8 0.75 0007 0"},
      {"{mix(red, #00f, .5)} {alpha(lighten(red, 1), 0)}", "#800080 #ffffff00"},
      {R"(<Let n="2" v2="b"/>{v{n}})", "b"},
      {R"(<For each="rows" where="{n != 1}">{index}{twice},</For>)", "1x,26,"},
      {R"(<For i="-1..1" c="a b c"><If test="{i}">{c}</If></For>)", "ac"},
      {R"(<Use part="wrap"><Use part="wrap" mark="*">a</Use></Use>)", "-*a*-"},
  };
  for (const auto& [source, expected] : cases) {
    putSheet(R"(<Xml path="out"><a>)" + source + "</a></Xml>");
    ASSERT_EQ(error(), "") << source;
    EXPECT_EQ(readFile(tree / "out.xml"), "<a>" + expected + "</a>\n");
  }
}

TEST_F(Bake, NamesTheLineOfABadSheet) {
  const std::pair<std::string, std::string> cases[]{
      {R"(<Xml path="{nothing}"/>)", "unknown variable 'nothing'"},
      {R"(<Xml path="{1 +}"/>)", "cannot read {1 +}"},
      {R"(<Use part="nothing"/>)", "unknown Part 'nothing'"},
      {R"(<Part name="p"><Use part="p"/></Part><Use part="p"/>)", "without end"},
      {R"(<Picture path="p" size="0,4"/>)", "size must be"},
      {R"(<Xml path="a/../../b"/>)", "outside the resource tree"},
      {R"(<Xml path="same"/><Xml path="SAME"/>)", "also made by"},
      {"<Xml>", "mismatch"},
  };
  for (const auto& [source, expected] : cases) {
    putSheet(source);
    EXPECT_THAT(error(), AllOf(HasSubstr("a.xml:2"), HasSubstr(expected)));
  }
}

// The taller drawing is packed first, at 2,2. It is 8 wide, so after a gap of 2 the low one starts
// at 2 + 8 + 2 = 12. The "at" values stay relative to the origin, not to the crop.
TEST_F(Bake, CropsASkeletonsDrawingsToTheirInk) {
  putSheet(R"(<Skeleton path="s" view="-50 -50 200 200" origin="0,0"><Skin name="default">
    <Attachment name="low"><rect x="-20" y="30" width="10" height="5"/></Attachment>
    <Attachment name="tall"><rect x="40" y="0" width="8" height="60"/></Attachment>
  </Skin></Skeleton>)");
  EXPECT_EQ(error(), "");
  EXPECT_THAT(readFile(tree / "s.xml"), AllOf(HasSubstr(R"(name="low" at="-20,30" from="12,2" size="10,5")"),
                                              HasSubstr(R"(name="tall" at="40,0" from="2,2" size="8,60")")));
  EXPECT_THAT(readFile(tree / "s.png"), HasSubstr("PNG"));
}

}  // namespace
}  // namespace bake
