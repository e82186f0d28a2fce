#pragma once
// JSON forms of the leaf field types. Maths types are arrays ([x, y, z]); a rotation may be
// written as Euler degrees [x, y, z] or as a quaternion [x, y, z, w]; a colour as [r, g, b, a] or
// "#RRGGBB[AA]"; an enum as its number or, when it has EnumNames, its name.
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/reflect.h"

namespace engine {

struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
struct Rect;

// The codec of one leaf type; further members (a number leaf's Finite) may follow.
#define ENGINE_DECLARE_LEAF(T, Name, ...)                      \
  template <>                                                  \
  struct LeafCodec<T> {                                        \
    static constexpr const char* kName = Name;                 \
    static void Write(const T& value, nlohmann::json& out);    \
    static void Read(const nlohmann::json& in, T& value);      \
    __VA_ARGS__                                                \
  };
// A leaf holding floating-point numbers, with the check that they are all finite.
#define ENGINE_DECLARE_NUMBER_LEAF(T, Name) ENGINE_DECLARE_LEAF(T, Name, static bool Finite(const T& value);)

ENGINE_DECLARE_LEAF(bool, "bool")
ENGINE_DECLARE_LEAF(int32_t, "int")
ENGINE_DECLARE_LEAF(uint32_t, "uint")
ENGINE_DECLARE_LEAF(int64_t, "long")
ENGINE_DECLARE_LEAF(uint64_t, "ulong")
ENGINE_DECLARE_NUMBER_LEAF(float, "float")
ENGINE_DECLARE_NUMBER_LEAF(double, "double")
ENGINE_DECLARE_LEAF(std::string, "string")
ENGINE_DECLARE_NUMBER_LEAF(Vector2, "Vector2")
ENGINE_DECLARE_NUMBER_LEAF(Vector3, "Vector3")
ENGINE_DECLARE_NUMBER_LEAF(Vector4, "Vector4")
ENGINE_DECLARE_NUMBER_LEAF(Quaternion, "Quaternion")
ENGINE_DECLARE_NUMBER_LEAF(Color, "Color")
ENGINE_DECLARE_NUMBER_LEAF(Rect, "Rect")

// Names of an enum's values, index = value; specialise to let content name them.
template <class E>
struct EnumNames {
  static std::span<const char* const> Get() { return {}; }
};

// Names of an enum whose values are not 0, 1, 2...: specialise EnumValues instead of EnumNames.
struct EnumValue {
  int64_t value;
  const char* name;
};
template <class E>
struct EnumValues {
  static std::span<const EnumValue> Get() { return {}; }
};

// An enum with names refuses a number that names none of its values.
namespace detail {
void WriteEnum(int64_t value, std::span<const char* const> names, std::span<const EnumValue> values,
               nlohmann::json& out);
int64_t ReadEnum(const nlohmann::json& in, std::span<const char* const> names, std::span<const EnumValue> values,
                 const char* typeName);
}  // namespace detail

template <class E>
struct LeafCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr const char* kName = "enum";
  static void Write(const E& v, nlohmann::json& out) {
    detail::WriteEnum(int64_t(v), EnumNames<E>::Get(), EnumValues<E>::Get(), out);
  }
  static void Read(const nlohmann::json& in, E& v) {
    v = E(detail::ReadEnum(in, EnumNames<E>::Get(), EnumValues<E>::Get(), kName));
  }
};

}  // namespace engine
