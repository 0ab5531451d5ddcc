#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/data/tables/shape.h"

namespace game {

/// Fills records declared with FIELDS from JSON, member by name, without building a tree in between.
///
/// Unknown members are skipped; an absent or null member leaves its field as it is. Broken JSON, a member of
/// the wrong type or an integer outside 32 bits rejects the whole text.
class JsonDecoder {
 public:
  JsonDecoder();
  ~JsonDecoder();

  /// Decodes into a record or a list. Returns why the text was rejected; `target` is then partly filled.
  template <class T>
  [[nodiscard]] std::optional<std::string> decode(std::string text, T& target) {
    return decodeShape(text, shapeOf<T>(), &target);
  }

 private:
  struct Parser;

  std::optional<std::string> decodeShape(std::string& text, const Shape& shape, void* target);

  std::unique_ptr<Parser> parser_;  // Keeps its buffers from one text to the next.
};

}  // namespace game
