/*
 * Checks how engine::LeafCodec carries enums to and from JSON for three cases: names listed by
 * position, names paired with explicit numbers, and no names. The Read and Write helpers wrap the
 * codec so that a test handles plain values, and refused input has to surface as a ContentError.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/core/reflect.h"
#include "support/engine_test.h"

namespace {
enum class Dense { A, B, C };
enum class Sparse { Off = -1, Low = 1, High = 100 };
enum class Unnamed { X, Y };
}  // namespace

template <>
struct engine::EnumNames<Dense> {
  // The position in the array is the value: "B" sits at index 1, so the number 1 reads as
  // Dense::B. Reordering the names would change what they mean.
  static std::span<const char* const> Get() {
    static const char* const names[] = {"A", "B", "C"};
    return names;
  }
};
template <>
struct engine::EnumValues<Sparse> {
  static std::span<const EnumValue> Get() {
    static constexpr EnumValue values[] = {{-1, "Off"}, {1, "Low"}, {100, "High"}};
    return values;
  }
};

namespace {

template <class E>
E Read(const nlohmann::json& in) {
  E value{};
  engine::LeafCodec<E>::Read(in, value);
  return value;
}
template <class E>
nlohmann::json Write(E value) {
  nlohmann::json out;
  engine::LeafCodec<E>::Write(value, out);
  return out;
}

TEST(EnumNames, SparseEnumsReadAndWriteTheirNames) {
  EXPECT_EQ(Read<Sparse>("High"), Sparse::High);
  EXPECT_EQ(Read<Sparse>(-1), Sparse::Off);
  EXPECT_EQ(Write(Sparse::High), "High");
  EXPECT_EQ(Write(Sparse::Off), "Off");
  EXPECT_EQ(Read<Dense>("C"), Dense::C);
  EXPECT_EQ(Read<Dense>(1), Dense::B);
}

TEST(EnumNames, NumbersAndNamesThatNameNoValueAreRefused) {
  struct Case {
    nlohmann::json in;
    bool sparse;
    const char* message;
  };
  // 0 and 2 lie inside the range -1 to 100 but in its gaps, so a plain bounds check would let them
  // through.
  for (const Case& c : {Case{2, true, "2 names no value (one of: Off, Low, High)"},
                        Case{0, true, "0 names no value"},
                        Case{"Medium", true, "unknown value \"Medium\" (one of: Off, Low, High)"},
                        Case{3, false, "3 names no value (one of: A, B, C)"},
                        Case{-1, false, "-1 names no value"}}) {
    try {
      if (c.sparse) (void)Read<Sparse>(c.in);
      else (void)Read<Dense>(c.in);
      // Reached only if nothing was thrown, so input accepted by mistake fails the test.
      ADD_FAILURE() << c.in << " was read";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(Read<Unnamed>(7), Unnamed(7));  // without names any number stands
}

}  // namespace
