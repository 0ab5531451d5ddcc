#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/resources/resources.h"
#include "engine/transform.h"

namespace pugi {
class xml_node;
}

namespace engine {

/// A skeleton file, shared by all figures that show it. The file is in a drawing's coordinates (y down);
/// everything here is in pixels around the figure's origin, y up.
class SkeletonData {
 public:
  static constexpr ResourceKind kKind = ResourceKind::kXml;
  static constexpr std::string_view kDefaultSkin = "default";

  struct Attachment {
    Rect area;    ///< Where it lies on the figure at rest.
    Rect region;  ///< Its pixels in the atlas, from the top left corner.
  };
  /// One picture of a posed figure.
  struct Piece : Attachment {
    Transform transform;
  };

  /// Throws `ContentError`.
  explicit SkeletonData(const std::filesystem::path& file);

  /// The resource path of the picture that holds all attachments.
  const std::string& atlas() const { return atlas_; }
  bool hasSkin(std::string_view name) const { return skins_.contains(name); }
  bool hasAnimation(std::string_view name) const { return animations_.contains(name); }

  /// The pieces to draw, from the back. An unknown animation gives the figure at rest.
  std::vector<Piece> pose(std::string_view skin, std::string_view animation, float time, bool loop) const;

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  /// How far a bone is from rest, in the file's coordinates.
  struct Motion {
    float x = 0, y = 0, rotate = 0, scaleX = 1, scaleY = 1;
  };
  struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  ///< Always an earlier bone.
    Vec2 pivot;
  };
  struct Slot {
    std::string name;
    std::size_t bone;
    std::string shows;
  };
  /// The attachments of each slot.
  using Skin = std::vector<ByName<Attachment>>;
  struct BoneTrack {
    std::size_t bone;
    float Motion::*property;
    Curve curve;
  };
  struct Animation {
    float duration = 1;
    std::vector<BoneTrack> boneTracks;
    std::map<std::size_t, Sequence> slotTracks;
  };

  void readElement(pugi::xml_node node);
  Vec2 readPoint(pugi::xml_node node, const char* attribute) const;
  Skin readSkin(pugi::xml_node node) const;
  Animation readAnimation(pugi::xml_node node) const;

  std::vector<Transform> poseBones(const Animation& animation, float time) const;
  /// What `skin` lacks comes from the default skin. Null when neither has it.
  const Attachment* findAttachment(std::string_view skin, std::size_t slot, std::string_view name) const;

  std::string atlas_;
  Vec2 origin_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  ByName<Skin> skins_;
  ByName<Animation> animations_;
};

}  // namespace engine
