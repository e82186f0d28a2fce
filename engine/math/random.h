#pragma once
// The game's global random source: static functions over one xorshift128 state
// (Marsaglia), so a seed gives a fixed, reproducible sequence. Float ranges
// include both ends, integer ranges exclude the upper end.
//
// At start-up the state is that of InitState(kDefaultSeed), i.e. InitState(0):
// every run starts with the same sequence until the game seeds it (say, from
// the clock). Tests that draw numbers should call InitState(...) first, or save
// and restore with GetState()/SetState().
//
// Not thread-safe: use it from the main thread only (give jobs their own
// generator).
//
// The algorithm, for anyone who must reproduce it:
//   InitState(seed): x = seed; y = x * 1812433253 + 1; z = y * 1812433253 + 1;
//                    w = z * 1812433253 + 1   (32-bit unsigned arithmetic)
//   next:  t = x ^ (x << 11); x = y; y = z; z = w; w = w ^ (w >> 19) ^ t ^ (t >> 8); yield w
//   value() = (next & 0x7FFFFF) / 8388607.0f

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Random {
 public:
  Random() = delete;

  static constexpr int kDefaultSeed = 0;

  // The whole generator state; copy it to replay a sequence.
  struct State {
    std::uint32_t x = 0, y = 0, z = 0, w = 0;
    friend constexpr bool operator==(const State&, const State&) = default;
  };

  // Seeds deterministically: the same seed always gives the same sequence.
  static void InitState(int seed);
  static State GetState();
  // An all-zero state would only ever yield zeros; it is replaced by InitState(0)'s.
  static void SetState(const State& state);

  // Uniform float in [0, 1], both ends included.
  static float value();
  // Uniform float between min and max, both included (min when min == max;
  // if min > max the result still lies between them).
  static float Range(float min, float max);
  // Uniform int in [min, max): never max. Returns min when max == min; when
  // max < min, a value in (max, min].
  static int Range(int min, int max);

  // A point inside or on the unit circle, uniform over its area.
  static Vector2 insideUnitCircle();
  // A point inside or on the unit sphere, uniform over its volume.
  static Vector3 insideUnitSphere();
  // A point on the unit sphere (a random direction), uniform over its surface.
  static Vector3 onUnitSphere();
  // A uniformly distributed random rotation.
  static Quaternion rotation();

  // The next raw 32-bit output (what value() and Range() are made from).
  static std::uint32_t NextUInt();
};

}  // namespace engine
