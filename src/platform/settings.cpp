/*
 * Reads a flat JSON object of strings and numbers into a map once, at construction, and writes the
 * whole map back when a change alters it. A file that can be neither understood nor moved away
 * turns writing off, after which changes live in memory only.
 */
#include "platform/settings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

// Does not throw: a path that cannot be examined counts as absent.
bool present(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(file, ignored);
}

// Nothing is converted: a key that holds the string "5" gives the fallback when read as a float.
template <class T>
T valueOr(const auto& values, std::string_view key, T fallback) {
  const auto entry = values.find(key);
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
  if (present(file_) && !load()) setAside();
}

std::string Settings::getString(std::string_view key, std::string fallback) const {
  return valueOr(values_, key, std::move(fallback));
}

float Settings::getFloat(std::string_view key, float fallback) const {
  return valueOr(values_, key, fallback);
}

// JSON cannot hold NaN or infinity, and one of them would cost the whole file at the next start.
void Settings::setFloat(std::string_view key, float value) { set(key, std::isfinite(value) ? value : 0.f); }

void Settings::remove(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) save();
}

void Settings::deleteAll() {
  values_.clear();
  save();
}

// An unreadable file is parsed as empty text, which is no object, so it fails too. A single
// boolean, null, array or nested object rejects the whole file; `setAside` then clears the entries
// already taken in.
bool Settings::load() {
  const auto document =
      nlohmann::json::parse(readFile(file_).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number()) {
      values_[key] = value.get<float>();
    } else {
      return false;
    }
  }
  return true;
}

void Settings::setAside() {
  values_.clear();
  std::string aside = file_.string() + ".unreadable";
  // Takes the first free name, `.unreadable`, then `.unreadable2`, `.unreadable3`, so that no
  // earlier copy is overwritten.
  for (int copy = 2; present(aside); ++copy) aside = fmt::format("{}.unreadable{}", file_.string(), copy);

  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  // Where the move failed, the next save would replace the only copy of the old contents.
  writable_ = !error;
  if (writable_) {
    logWarning("The settings cannot be read; the file is kept as {}", aside);
  } else {
    logError("{} can be neither read nor moved ({}); settings will not be saved", file_.string(),
             error.message());
  }
}

void Settings::set(std::string_view key, Value value) {
  const auto [entry, added] = values_.try_emplace(std::string(key), value);
  // Setting an equal value again costs no write, but a new key is saved.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  save();
}

void Settings::save() const {
  if (!writable_) return;
  auto document = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  replaceFile(file_, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace platform
