/*
 * Decodes JSON straight into C++ objects whose layout is given as Shape data. decodeShape prepares
 * the text, starts the parser and hands the root value to a Reader, which descends along the
 * shapes and writes each value at its field's address. simdjson's On-Demand parser checks values
 * as they are reached, so an error can come up after earlier values have been stored. The text has
 * to outlive the walk, since the document refers to its buffer.
 */
#include "core/data/tables/json_decoder.h"

#include <simdjson.h>

#include <utility>

namespace game {
namespace {

namespace json = simdjson::ondemand;
using simdjson::error_code;
using simdjson::SUCCESS;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Walks one document along a shape.
class Reader {
 public:
  error_code read(json::value value, const Shape& shape, void* target) {
    switch (shape.kind) {
      case Shape::Kind::Int: return readInt(value, *static_cast<int*>(target));
      case Shape::Kind::Bool: return value.get_bool().get(*static_cast<bool*>(target));
      case Shape::Kind::Text: return readText(value, *static_cast<std::string*>(target));
      case Shape::Kind::Record: return readRecord(value, shape, target);
      case Shape::Kind::List: return readList(value, shape, target);
      // add() creates the value that read() then fills. For a null member readMember has already
      // returned, so the optional is left as it was.
      case Shape::Kind::Optional: return read(value, *shape.element, shape.add(target));
    }
    return simdjson::UNEXPECTED_ERROR;
  }

  /// The innermost member that could not be read, if the fault lay in one.
  std::string_view failedMember() const { return failedMember_; }

 private:
  static error_code readInt(json::value& value, int& target) {
    std::int64_t wide = 0;
    if (const auto error = value.get_int64().get(wide)) return error;
    // 2147483648 fits the 64-bit integer but not an int, so it is refused instead of wrapping
    // round.
    if (!std::in_range<int>(wide)) return simdjson::NUMBER_OUT_OF_RANGE;
    target = static_cast<int>(wide);
    return SUCCESS;
  }

  static error_code readText(json::value& value, std::string& target) {
    std::string_view text;
    if (const auto error = value.get_string().get(text)) return error;
    target = text;
    return SUCCESS;
  }

  error_code readList(json::value& value, const Shape& shape, void* list) {
    json::array array;
    if (const auto error = value.get_array().get(array)) return error;
    for (auto entry : array) {
      json::value element;
      if (const auto error = entry.get(element)) return error;
      // The element joins the list before it is read, so a failure can leave a half-filled last
      // one behind.
      if (const auto error = read(element, *shape.element, shape.add(list))) return error;
    }
    return SUCCESS;
  }

  error_code readRecord(json::value& value, const Shape& shape, void* record) {
    json::object object;
    if (const auto error = value.get_object().get(object)) return error;
    std::size_t expected = 0;
    for (auto entry : object) {
      json::field member;
      if (const auto error = std::move(entry).get(member)) return error;
      const Shape::Field* field = findField(shape.fields, member.key(), expected);
      if (!field) continue;
      if (const auto error = readMember(member.value(), *field, record)) {
        // An error passes outward through the nested records; only the innermost one finds the
        // name still empty.
        if (failedMember_.empty()) failedMember_ = field->name;
        return error;
      }
    }
    return SUCCESS;
  }

  error_code readMember(json::value& value, const Shape::Field& field, void* record) {
    bool isNull = false;
    if (const auto error = value.is_null().get(isNull); error || isNull) return error;
    void* target = static_cast<char*>(record) + field.offset;
    // Nearly every member is an int: spare it the recursive call.
    if (field.shape->kind == Shape::Kind::Int) return readInt(value, *static_cast<int*>(target));
    return read(value, *field.shape, target);
  }

  /// Members nearly always come in the order of the fields, so the search starts after the last hit.
  static const Shape::Field* findField(const std::vector<Shape::Field>& fields, json::raw_json_string key,
                                       std::size_t& expected) {
    // One round over the fields at most. With the fields idx, kind and level, a hit on idx makes
    // kind the next candidate; an unknown key tries all three and leaves the search where it
    // began.
    for (std::size_t tries = fields.size(); tries > 0; --tries) {
      if (expected == fields.size()) expected = 0;
      const Shape::Field& field = fields[expected++];
      if (key.unsafe_is_equal(field.name)) return &field;
    }
    return nullptr;
  }

  std::string_view failedMember_;
};

}  // namespace

// Deriving a type lets the header declare Parser without including simdjson.
struct JsonDecoder::Parser : json::parser {};

JsonDecoder::JsonDecoder() : parser_(std::make_unique<Parser>()) {}
JsonDecoder::~JsonDecoder() = default;

std::optional<std::string> JsonDecoder::decodeShape(std::string& text, const Shape& shape, void* target) {
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  // simdjson may read past the end of the text, so the buffer needs this spare room before
  // iterate() gets it.
  text.reserve(text.size() + simdjson::SIMDJSON_PADDING);

  Reader reader;
  json::document document;
  json::value root;
  error_code error = parser_->iterate(text.data(), text.size(), text.capacity()).get(document);
  if (!error) error = document.get_value().get(root);
  if (!error) error = reader.read(root, shape, target);
  // Reading stops at the end of the root value, so text left over behind it is looked for here.
  if (!error && document.current_location().error() != simdjson::OUT_OF_BOUNDS) {
    error = simdjson::TRAILING_CONTENT;
  }
  if (!error) return std::nullopt;

  const std::string why = simdjson::error_message(error);
  return reader.failedMember().empty() ? why : '"' + std::string(reader.failedMember()) + "\": " + why;
}

}  // namespace game
