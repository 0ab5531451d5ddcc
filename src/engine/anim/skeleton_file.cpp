/*
 * Reads a skeleton's XML into the tables that posing uses. The constructor takes the root first
 * and then bones, slots, skins and animations, whatever their order in the file, because each kind
 * refers to those before it. Names of bones and slots are resolved to positions in their vectors
 * as they are read, so an unknown name fails at loading. The readers throw plain content errors,
 * and the constructor reports them with the node concerned.
 */
#include <algorithm>

#include "engine/anim/skeleton_data.h"
#include "engine/resources/xml_file.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Only a missing attribute is an error here; one that is present but empty passes.
std::string required(pugi::xml_node node, const char* attribute) {
  if (!node.attribute(attribute)) throw ContentError(fmt::format("<{}> lacks '{}'", node.name(), attribute));
  return node.attribute(attribute).value();
}

/// The position of the bone or slot that `attribute` names.
template <class Named>
std::size_t indexIn(const std::vector<Named>& items, pugi::xml_node node, const char* attribute) {
  const std::string name = required(node, attribute);
  // If two items share a name, the first is meant.
  const auto found = std::ranges::find(items, name, &Named::name);
  if (found == items.end()) throw ContentError(fmt::format("unknown {} '{}'", attribute, name));
  return found - items.begin();
}

}  // namespace

SkeletonData::SkeletonData(const std::filesystem::path& file) {
  const XmlFile xml(file);
  const auto read = [&](pugi::xml_node node) {
    try {
      readElement(node);
    } catch (const ContentError& error) {
      xml.fail(node, error.what());
    }
  };
  // The root sets origin_, which every later readPoint subtracts.
  read(xml.root());
  for (const char* element : {"Bone", "Slot", "Skin", "Animation"}) {
    for (const pugi::xml_node node : xml.root().children(element)) read(node);
  }
}

void SkeletonData::readElement(pugi::xml_node node) {
  const std::string_view element = node.name();
  if (element == "Bone") {
    Bone bone{required(node, "name"), std::nullopt, readPoint(node, "pivot")};
    // The bone is not in the list yet, so a parent must stand earlier in the file and no bone can
    // be its own parent. poseBones relies on this to work in one pass.
    if (node.attribute("parent")) bone.parent = indexIn(bones_, node, "parent");
    bones_.push_back(std::move(bone));
  } else if (element == "Slot") {
    slots_.push_back(
        {required(node, "name"), indexIn(bones_, node, "bone"), node.attribute("shows").value()});
  } else if (element == "Skin") {
    skins_[required(node, "name")] = readSkin(node);
  } else if (element == "Animation") {
    animations_[required(node, "name")] = readAnimation(node);
  } else {
    // The root, whatever its name: the constructor passes nothing else besides the four kinds
    // above.
    atlas_ = required(node, "atlas");
    origin_ = parsed<Vec2>(required(node, "origin"));
  }
}

Vec2 SkeletonData::readPoint(pugi::xml_node node, const char* attribute) const {
  // Moves the origin to 0 and turns y upwards: with the origin at 100,200 the point 110,150
  // becomes 10,50.
  return (parsed<Vec2>(required(node, attribute)) - origin_) * Vec2{1, -1};
}

SkeletonData::Skin SkeletonData::readSkin(pugi::xml_node node) const {
  // One entry for each slot, even those without attachments, as findAttachment indexes by slot
  // unchecked.
  Skin skin(slots_.size());
  for (const pugi::xml_node attachment : node.children("Attachment")) {
    const Vec2 topLeft = readPoint(attachment, "at");
    const Vec2 from = parsed<Vec2>(required(attachment, "from"));
    const Vec2 size = parsed<Vec2>(required(attachment, "size"));
    // With y up, the picture hangs below its top left corner: at 10,50 with size 20,30 it fills
    // 10,20 to 30,50. The region keeps the atlas's own y, which runs down.
    skin[indexIn(slots_, attachment, "slot")][required(attachment, "name")] = {
        .area = {topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}}, .region = {from, from + size}};
  }
  return skin;
}

SkeletonData::Animation SkeletonData::readAnimation(pugi::xml_node node) const {
  static constexpr std::pair<const char*, float Motion::*> kProperties[]{{"x", &Motion::x},
                                                                         {"y", &Motion::y},
                                                                         {"rotate", &Motion::rotate},
                                                                         {"scaleX", &Motion::scaleX},
                                                                         {"scaleY", &Motion::scaleY}};
  Animation animation{parsed<float>(required(node, "duration"))};
  // Also turns away NaN; pose() takes the time modulo this.
  if (!(animation.duration > 0)) throw ContentError("an animation's duration must be above 0");
  for (const pugi::xml_node key : node.children("Key")) {
    if (key.attribute("slot")) {
      // Since emplace keeps what is there, a second Key for the same slot has no effect.
      animation.slotTracks.emplace(indexIn(slots_, key, "slot"), required(key, "shows"));
      continue;
    }
    const std::size_t bone = indexIn(bones_, key, "bone");
    for (const auto& [name, property] : kProperties) {
      // One Key element may move several properties; each attribute present becomes a track of its
      // own.
      if (const auto keys = key.attribute(name)) {
        animation.boneTracks.push_back({bone, property, Curve(keys.value(), "smooth")});
      }
    }
  }
  return animation;
}

}  // namespace engine
