/*
 * Checks how pictures are gathered onto atlas pages, down to single pixels. Sheets built by
 * picture() and page() are baked, then the JSON index, the loose files and the decoded PNG are
 * compared with positions worked out by hand. Two-coloured pictures show which edge a border pixel
 * was copied from.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include "bake/bake_fixture.h"

namespace bake {
namespace {

using testing::HasSubstr;

struct Png {
  png_uint_32 width = 0, height = 0;
  std::vector<std::array<uint8_t, 4>> pixels;

  // Pixels are stored row by row from the top. The index is not checked, so x and y must lie
  // inside the picture.
  const std::array<uint8_t, 4>& at(int x, int y) const { return pixels[y * width + x]; }
};

// Decodes in libpng's two steps: the first reads the header and gives the size for the buffer, the
// second fills it. Asking for RGBA in between converts whatever format the file has to four bytes
// a pixel.
Png readPng(const fs::path& file) {
  // libpng requires the version to be set and the other fields to be zero, which this initialiser
  // does.
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error(image.message);
  image.format = PNG_FORMAT_RGBA;
  Png png{image.width, image.height, std::vector<std::array<uint8_t, 4>>(image.width * image.height)};
  if (!png_image_finish_read(&image, nullptr, png.pixels.data(), 0, nullptr))
    throw std::runtime_error(image.message);
  return png;
}

/// A picture of `size` with a red left half and a blue right half.
std::string picture(const std::string& path, int width, int height) {
  // The right half takes width - width / 2, so an odd width is covered too: 513 splits into 256
  // and 257.
  return fmt::format(R"(<Picture path="{}" size="{},{}"><path d="M0 0h{}v{}H0z" fill="#f00"/>)"
                     R"(<path d="M{} 0h{}v{}H{}z" fill="#00f"/></Picture>)",
                     path, width, height, width / 2, height, width / 2, width - width / 2, height, width / 2);
}

std::string page(const std::string& name, const std::string& pictures) {
  return fmt::format(R"(<Page name="{}" pictures="{}"/>)", name, pictures);
}

TEST_F(Bake, PutsThePicturesOfAPageOnItAndLeavesTheRestLoose) {
  put("art/a.xml", "<Sheet>" + picture("Ui/a", 10, 6) + picture("Ui/b", 4, 20) + picture("Ui/Icon/c", 8, 8) +
                       picture("Ui/d", 8, 8) + "</Sheet>");
  // "ui/A" must find Ui/a, and the index must keep the picture's own spelling.
  put("art/pages.xml", "<Sheet>" + page("Home", "ui/A Ui/b") + page("Mail", "Ui/Icon/c") + "</Sheet>");
  ASSERT_EQ(error(), "");

  const struct {
    std::string path;
    std::string entry;  ///< Empty for a file of its own.
  } cases[]{
      {"Ui/a", R"("Ui/a": {"page": "Atlas/Home/1", "at": [2, 26], "size": [10, 6]})"},
      {"Ui/b", R"("Ui/b": {"page": "Atlas/Home/1", "at": [2, 2], "size": [4, 20]})"},
      {"Ui/Icon/c", R"("Ui/Icon/c": {"page": "Atlas/Mail/1", "at": [2, 2], "size": [8, 8]})"},
      {"Ui/d", ""},
  };
  const std::string index = readFile(tree / "Atlas/index.json");
  for (const auto& [path, entry] : cases) {
    // A picture is either on a page or a file of its own, not both.
    EXPECT_EQ(fs::exists(tree / (path + ".png")), entry.empty()) << path;
    if (!entry.empty()) {
      EXPECT_THAT(index, HasSubstr(entry));
    }
  }

  // Each edge is repeated twice outwards, corners too, and nothing else touches the picture.
  const Png home = readPng(tree / "Atlas/Home/1.png");
  // Ui/b covers x 2 to 5 and y 2 to 21, so with its border it ends at 7,23. Ui/a's border starts
  // at y 24, which puts the picture at 24 + 2 = 26. The page is 2 + 10 + 2 = 14 wide and 26 + 6 +
  // 2 = 34 high.
  const std::array<uint8_t, 4> red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clear{};
  const std::tuple<int, int, std::array<uint8_t, 4>> pixels[]{
      {0, 0, red},   {7, 0, blue},    {3, 12, red}, {4, 12, blue}, {0, 23, red},   {7, 23, blue},
      {8, 0, clear}, {10, 10, clear}, {0, 24, red}, {1, 28, red},  {13, 33, blue},
  };
  EXPECT_EQ(home.width, 14u) << "the narrower of the two ways to shelve them";
  EXPECT_EQ(home.height, 34u);
  for (const auto& [x, y, colour] : pixels) EXPECT_EQ(home.at(x, y), colour) << x << "," << y;
}

TEST_F(Bake, RemakesOnlyTheChangedPageAndDropsLooseCopies) {
  putSheet(picture("Ui/a", 8, 8) + picture("Lobby/b", 8, 8));
  EXPECT_EQ(bake().made, 2);

  put("art/pages.xml", "<Sheet>" + page("One", "Ui/a") + page("Two", "Lobby/b") + "</Sheet>");
  // The two pictures move onto pages, so their loose files from the first run are the two removed.
  const Report paged = bake();
  EXPECT_EQ(paged.made, 3) << "two pages and the index";
  EXPECT_EQ(paged.removed, 2);
  EXPECT_EQ(bake().made, 0);

  // The new height changes page One and the size in the index, while page Two must be left alone.
  putSheet(picture("Ui/a", 8, 6) + picture("Lobby/b", 8, 8));
  EXPECT_EQ(bake().made, 2) << "one page and the index";
}

TEST_F(Bake, RefusesAPageThatCannotHoldItsPictures) {
  // These pictures stay in place while a.xml is rewritten for each case. Ui/big is one pixel over
  // the limit.
  put("art/b.xml", "<Sheet>" + picture("Ui/a", 8, 8) + picture("Ui/big", 513, 8) + "</Sheet>");
  const std::pair<std::string, std::string> cases[]{
      {picture("UI/A", 8, 8), "Ui/a is also made by"},
      {page("P", "Ui/none"), "Ui/none is no picture"},
      {page("P", "Ui/a") + page("Q", "Ui/a"), "Ui/a is on page P already"},
      {page("P", "Ui/big"), "Ui/big is larger than 512 pixels a side"},
      {R"(<Page pictures="Ui/a"/>)", "a page needs a name"},
  };
  for (const auto& [source, expected] : cases) {
    putSheet(source);
    EXPECT_THAT(error(), testing::AllOf(HasSubstr("a.xml:2"), HasSubstr(expected)));
  }
}

}  // namespace
}  // namespace bake
