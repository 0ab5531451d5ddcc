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

  const std::array<uint8_t, 4>& at(int x, int y) const { return pixels[y * width + x]; }
};

Png readPng(const fs::path& file) {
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
  return fmt::format(R"(<Picture path="{}" size="{},{}"><path d="M0 0h{}v{}H0z" fill="#f00"/>)"
                     R"(<path d="M{} 0h{}v{}H{}z" fill="#00f"/></Picture>)",
                     path, width, height, width / 2, height, width / 2, width - width / 2, height, width / 2);
}

TEST_F(Bake, PacksTheSmallPicturesOfAPackedSheetByFolder) {
  put("art/packed.xml", "<Sheet packed=\"true\">" + picture("Ui/a", 10, 6) + picture("Ui/b", 4, 20) +
                            picture("Ui/Icon/c", 8, 8) + picture("Ui/big", 513, 8) + "</Sheet>");
  put("art/loose.xml", "<Sheet>" + picture("Ui/d", 8, 8) + "</Sheet>");
  ASSERT_EQ(error(), "");

  const struct {
    std::string path;
    bool loose;
    std::string entry;
  } cases[]{
      {"Ui/a", false, R"("Ui/a": {"page": "Atlas/Ui/1", "at": [2, 26], "size": [10, 6]})"},
      {"Ui/b", false, R"("Ui/b": {"page": "Atlas/Ui/1", "at": [2, 2], "size": [4, 20]})"},
      {"Ui/Icon/c", false, R"("Ui/Icon/c": {"page": "Atlas/Ui/Icon/1", "at": [2, 2], "size": [8, 8]})"},
      {"Ui/big", true, ""},
      {"Ui/d", true, ""},
  };
  const std::string index = readFile(tree / "Atlas/index.json");
  for (const auto& [path, loose, entry] : cases) {
    EXPECT_EQ(fs::exists(tree / (path + ".png")), loose) << path;
    if (!loose) EXPECT_THAT(index, HasSubstr(entry));
  }

  // Each edge is repeated twice outwards, corners too, and nothing else touches the picture.
  const Png page = readPng(tree / "Atlas/Ui/1.png");
  const std::array<uint8_t, 4> red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clear{};
  const std::tuple<int, int, std::array<uint8_t, 4>> pixels[]{
      {0, 0, red},   {7, 0, blue},    {3, 12, red}, {4, 12, blue}, {0, 23, red},   {7, 23, blue},
      {8, 0, clear}, {10, 10, clear}, {0, 24, red}, {1, 28, red},  {13, 33, blue},
  };
  EXPECT_EQ(page.width, 14u);
  EXPECT_EQ(page.height, 34u);
  for (const auto& [x, y, colour] : pixels) EXPECT_EQ(page.at(x, y), colour) << x << "," << y;
}

TEST_F(Bake, RemakesOnlyThePagesOfAChangedSheetAndDropsLooseCopies) {
  putSheet(picture("Ui/a", 8, 8) + picture("Lobby/b", 8, 8));
  EXPECT_EQ(bake().made, 2);

  put("art/a.xml", "<Sheet packed=\"true\">" + picture("Ui/a", 8, 8) + picture("Lobby/b", 8, 8) + "</Sheet>");
  const Report packed = bake();
  EXPECT_EQ(packed.made, 3) << "two pages and the index";
  EXPECT_EQ(packed.removed, 2);
  EXPECT_EQ(bake().made, 0);

  put("art/a.xml", "<Sheet packed=\"true\">" + picture("Ui/a", 8, 6) + picture("Lobby/b", 8, 8) + "</Sheet>");
  EXPECT_EQ(bake().made, 2) << "one page and the index";
}

TEST_F(Bake, RefusesTwoPicturesAtOnePathWhetherPackedOrNot) {
  put("art/a.xml", "<Sheet packed=\"true\">" + picture("Ui/a", 8, 8) + "</Sheet>");
  put("art/b.xml", "<Sheet>" + picture("UI/A", 8, 8) + "</Sheet>");
  EXPECT_THAT(error(), testing::AllOf(HasSubstr("b.xml:1"), HasSubstr("also made by"), HasSubstr("a.xml:1")));
}

}  // namespace
}  // namespace bake
