/*
 * Loads what the resource tree holds: scenes, templates, animations, skeletons and videos, and
 * asks for a glyph for the texts of the tables. The fixture first sorts the XML files by their
 * root element, and the tests then work through those groups. Many checks have no assertion of
 * their own, because a logged problem fails the test at its end.
 */
#include <set>

#include "content/content_test.h"
#include "core/data/texts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/resources/xml_file.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/builder.h"

namespace game {
namespace {

using engine::ResourceKind;

class ContentFiles : public Content {
 protected:
  // The kind comes from the content, not the folder: a root with an atlas attribute counts as
  // "Atlas", another goes by its tag name. Include sources are compared with paths letter for
  // letter later on.
  ContentFiles() {
    for (const std::string& path : resources.list("", ResourceKind::kXml)) {
      const engine::XmlFile file(*resources.find(path, ResourceKind::kXml));
      const pugi::xml_node root = file.root();
      pathsByKind[root.attribute("atlas") ? "Atlas" : root.name()].push_back(path);
      for (const pugi::xpath_node& include : root.select_nodes("//Include")) {
        included.insert(include.node().attribute("src").value());
      }
    }
  }

  /// What the builder leaves unchecked until it is shown.
  void checkLateReferences(const Object& object) {
    if (const auto* text = object.find<Text>()) expectGlyphs(text->text());
    // The result is dropped on purpose: the lookup is made for what it logs or throws when the
    // text is missing.
    if (const auto* caption = object.find<Caption>()) uiText(caption->text);
    for (const Ref<Object>& child : object.children()) checkLateReferences(*child);
  }

  engine::Resources& resources = world().resources();
  std::map<std::string, std::vector<std::string>> pathsByKind;
  std::set<std::string> included;
};

TEST_F(ContentFiles, EverySceneAndTemplateLoads) {
  // Animations and atlases have a test of their own below, and styles are not built into objects.
  // What is left is built, whatever its tag.
  for (const char* other : {"Animation", "Atlas", "Styles"}) pathsByKind.erase(other);
  // Without this an empty tree would pass, as the loop would have nothing to do.
  ASSERT_TRUE(pathsByKind.contains("Scene"));
  engine::Blueprints blueprints(resources);
  for (const auto& [kind, paths] : pathsByKind) {
    for (const std::string& path : paths) {
      // It may lean on the variables and objects of the file that includes it, and is built as part of that.
      if (included.contains(path)) continue;
      SCOPED_TRACE(path);
      EXPECT_NO_THROW(checkLateReferences(*engine::build(blueprints.get(path))));
    }
  }
}

TEST_F(ContentFiles, EveryAnimationAndSkeletonLoads) {
  auto& animator = create<Animator>("Animator", /*active=*/false);
  // at() throws if there is no such file, so an empty group fails too.
  for (const std::string& path : pathsByKind.at("Animation")) animator.setController(path);
  auto& skeleton = create<SkeletonAnimation>("Skeleton", /*active=*/false);
  for (const std::string& path : pathsByKind.at("Atlas")) skeleton.setData(path);
}

TEST_F(ContentFiles, EveryVideoOpensAndEveryClipNamedIsOne) {
  std::vector<std::string> clips = resources.list("", ResourceKind::kVideo);
  for (const std::string& path : resources.list("", ResourceKind::kXml)) {
    const engine::XmlFile file(*resources.find(path, ResourceKind::kXml));
    // The XPath selects attributes, hence attribute() and not node(). These names join the video
    // files found above, so a clip named in XML but absent from the tree is tried as well.
    for (const pugi::xpath_node& clip : file.root().select_nodes("//Video/@clip")) {
      clips.emplace_back(clip.attribute().value());
    }
  }
  auto& video = create<VideoPlayer>("Video", /*active=*/false);
  for (const std::string& clip : clips) {
    video.setClip(clip);
    video.prepare();
  }
}

// Uses the plain fixture, as it needs the tables but not the scan of the XML files.
TEST_F(Content, EveryCharacterOfEveryTableHasAGlyph) {
  for (const auto& [key, rows] : tablesByKey()) {
    for (const Row& row : rows) {
      for (const char* column : {"jap", "text"}) {
        if (row.contains(column)) expectGlyphs(row.at(column));
      }
    }
  }
}

}  // namespace
}  // namespace game
