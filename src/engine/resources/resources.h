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

namespace engine {

enum class ResourceKind { kPicture, kSound, kVideo, kJson, kXml };

/// The resource tree. Paths carry no extension, ignore case and are looked up by kind. They are matched
/// against a list of the tree's files, so none can leave it.
class Resources {
 public:
  /// Throws `ContentError` when `root` is not a folder.
  explicit Resources(const std::filesystem::path& root);

  std::optional<std::filesystem::path> find(std::string_view path, ResourceKind kind) const;
  /// The paths of that kind that begin with `prefix`, in order.
  std::vector<std::string> list(std::string_view prefix, ResourceKind kind) const;
  /// The whole file; nothing, and no log line, when it is missing.
  std::optional<std::string> readText(std::string_view path, ResourceKind kind = ResourceKind::kJson) const;

  /// Loads a `T`, or shares the one already loaded. `T` names its `kKind` and is constructed from the file's
  /// path, throwing if it is corrupt. A missing or corrupt resource is one error line and gives null.
  template <class T>
  std::shared_ptr<T> load(std::string_view path) {
    const auto open = [](const std::filesystem::path& file) { return std::make_shared<T>(file); };
    return std::static_pointer_cast<T>(load(path, T::kKind, typeid(T), open));
  }

  /// Drops whatever only this cache still holds.
  void releaseUnused();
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

  std::map<std::pair<ResourceKind, std::string>, File> files_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded_;
};

}  // namespace engine
