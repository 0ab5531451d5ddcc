#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// Strings and numbers by key, kept in one JSON file. Every change is on disk when the call returns.
class Settings {
 public:
  /// A file that cannot be understood is set aside under another name, and the store starts empty.
  explicit Settings(std::filesystem::path file);

  bool has(std::string_view key) const { return values_.contains(key); }
  /// `fallback` when the key is missing or holds the other type.
  std::string getString(std::string_view key, std::string fallback = "") const;
  float getFloat(std::string_view key, float fallback = 0) const;

  void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
  void setFloat(std::string_view key, float value);
  void remove(std::string_view key);
  void deleteAll();

 private:
  using Value = std::variant<std::string, float>;

  bool load();
  void setAside();
  void set(std::string_view key, Value value);
  void save() const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool writable_ = true;
};

}  // namespace platform
