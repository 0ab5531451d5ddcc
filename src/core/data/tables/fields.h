#pragma once

/// Declares the fields of a plain record, and `eachField`, through which the JSON decoder finds them:
///
///     struct UserMapInfo {
///       FIELDS(map_idx, (std::vector<int>, clear_level), clear_count);
///     };
///
/// A bare name is an int; any other field is written `(type, name)`. Every field starts at zero or empty.
#define FIELDS(...)                                                                            \
  FIELDS_EACH(FIELDS_DECLARE, __VA_ARGS__)                                                     \
  static void eachField(auto& record, auto&& visit) { FIELDS_EACH(FIELDS_VISIT, __VA_ARGS__) } \
  static_assert(true)

#define FIELDS_DECLARE(type, name) type name{};
#define FIELDS_VISIT(type, name) visit(#name, record.name);

// FIELDS_TYPED expands only in front of a parenthesis, and then pushes the default type out of the way.
#define FIELDS_TYPED(type, name) , type, name
#define FIELDS_PICK(op, unused, type, name, ...) op(type, name)
#define FIELDS_SPLIT(...) FIELDS_PICK(__VA_ARGS__)
#define FIELDS_ONE(op, field) FIELDS_SPLIT(op, FIELDS_TYPED field, int, field)

// Up to 32 fields. A recursive macro would be shorter, and several times slower to preprocess.
#define FIELDS_EACH(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_31(op, __VA_ARGS__))
#define FIELDS_31(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_30(op, __VA_ARGS__))
#define FIELDS_30(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_29(op, __VA_ARGS__))
#define FIELDS_29(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_28(op, __VA_ARGS__))
#define FIELDS_28(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_27(op, __VA_ARGS__))
#define FIELDS_27(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_26(op, __VA_ARGS__))
#define FIELDS_26(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_25(op, __VA_ARGS__))
#define FIELDS_25(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_24(op, __VA_ARGS__))
#define FIELDS_24(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_23(op, __VA_ARGS__))
#define FIELDS_23(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_22(op, __VA_ARGS__))
#define FIELDS_22(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_21(op, __VA_ARGS__))
#define FIELDS_21(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_20(op, __VA_ARGS__))
#define FIELDS_20(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_19(op, __VA_ARGS__))
#define FIELDS_19(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_18(op, __VA_ARGS__))
#define FIELDS_18(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_17(op, __VA_ARGS__))
#define FIELDS_17(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_16(op, __VA_ARGS__))
#define FIELDS_16(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_15(op, __VA_ARGS__))
#define FIELDS_15(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_14(op, __VA_ARGS__))
#define FIELDS_14(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_13(op, __VA_ARGS__))
#define FIELDS_13(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_12(op, __VA_ARGS__))
#define FIELDS_12(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_11(op, __VA_ARGS__))
#define FIELDS_11(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_10(op, __VA_ARGS__))
#define FIELDS_10(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_9(op, __VA_ARGS__))
#define FIELDS_9(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_8(op, __VA_ARGS__))
#define FIELDS_8(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_7(op, __VA_ARGS__))
#define FIELDS_7(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_6(op, __VA_ARGS__))
#define FIELDS_6(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_5(op, __VA_ARGS__))
#define FIELDS_5(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_4(op, __VA_ARGS__))
#define FIELDS_4(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_3(op, __VA_ARGS__))
#define FIELDS_3(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_2(op, __VA_ARGS__))
#define FIELDS_2(op, field, ...) FIELDS_ONE(op, field) __VA_OPT__(FIELDS_1(op, __VA_ARGS__))
#define FIELDS_1(op, field) FIELDS_ONE(op, field)
