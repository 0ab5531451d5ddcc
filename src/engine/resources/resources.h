#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/basics.h"

namespace engine {

enum class ResourceKind { kPicture, kSound, kVideo, kJson, kXml };

/// The resource tree. Paths carry no extension, ignore case and are looked up by kind. They are matched
/// against a list of the tree's files, so none can leave it. A picture without a file of its own may lie on a
/// page that holds many, as the index that the bake writes says.
class Resources {
 public:
  /// Where a packed picture lies on its page, in the page's pixels.
  struct Region {
    std::string path;  ///< As the index spells it.
    std::string page;  ///< A picture's path.
    Vec2 at;
    Vec2 size;
  };

  /// Throws `ContentError` when `root` is not a folder or its index of packed pictures is unreadable.
  explicit Resources(const std::filesystem::path& root);

  /// The file that holds it: for a packed picture, its page.
  std::optional<std::filesystem::path> find(std::string_view path, ResourceKind kind) const;
  /// Only for a picture that has no file of its own.
  const Region* region(std::string_view path) const;
  /// The paths of that kind that begin with `prefix`, in order.
  std::vector<std::string> list(std::string_view prefix, ResourceKind kind) const;
  /// The whole file; nothing, and no log line, when it is missing.
  std::optional<std::string> readText(std::string_view path, ResourceKind kind = ResourceKind::kJson) const;

  /// Loads a `T`, or shares the one already loaded. `T` names its `kKind` and is constructed from the file's
  /// path (or by `open`), throwing if it is corrupt. A missing or corrupt resource is one error line and
  /// gives null.
  template <class T>
  std::shared_ptr<T> load(std::string_view path) {
    return load<T>(path, [](const std::filesystem::path& file) { return std::make_shared<T>(file); });
  }
  template <class T, class Open>
  std::shared_ptr<T> load(std::string_view path, const Open& open) {
    return std::static_pointer_cast<T>(load(path, T::kKind, typeid(T), open));
  }

  /// Drops whatever only this cache still holds.
  void releaseUnused();
  /// Calls `visit` with each loaded resource of type `T`.
  template <class T, class Visit>
  void forEachLoaded(const Visit& visit) const {
    for (const auto& [key, resource] : loaded_) {
      if (key.first == typeid(T) && resource) visit(*static_cast<T*>(resource.get()));
    }
  }
  /// How many resources of type `T` are in memory.
  template <class T>
  int loadedCount() const {
    return loadedCount(typeid(T));
  }

 private:
  using Opener = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
  struct File {
    std::string path;
    std::string location;
  };

  std::shared_ptr<void> load(std::string_view path, ResourceKind kind, std::type_index type,
                             const Opener& open);
  int loadedCount(std::type_index type) const;

  void readIndex();

  std::map<std::pair<ResourceKind, std::string>, File> files_;
  std::map<std::string, Region> regions_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded_;
};

}  // namespace engine
