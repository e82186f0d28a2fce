#include "engine/math/random.h"

#include <cmath>

namespace engine {
namespace {

constexpr Random::State StateFromSeed(std::uint32_t seed) {
  Random::State s;
  s.x = seed;
  s.y = s.x * 1812433253u + 1u;
  s.z = s.y * 1812433253u + 1u;
  s.w = s.z * 1812433253u + 1u;
  return s;
}

// Constant-initialised, so it is ready before any other static initialiser runs.
constinit Random::State g_state = StateFromSeed(static_cast<std::uint32_t>(Random::kDefaultSeed));

}  // namespace

void Random::InitState(int seed) { g_state = StateFromSeed(static_cast<std::uint32_t>(seed)); }

Random::State Random::GetState() { return g_state; }

void Random::SetState(const State& state) {
  g_state = (state == State{}) ? StateFromSeed(0u) : state;
}

std::uint32_t Random::NextUInt() {
  State& s = g_state;
  const std::uint32_t t = s.x ^ (s.x << 11);
  s.x = s.y;
  s.y = s.z;
  s.z = s.w;
  s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
  return s.w;
}

float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max) {
  const float t = value();
  // Weighted sum rather than min + t * (max - min): exact at both ends, no overflow.
  float r = t * min + (1.0f - t) * max;
  // Keep rounding from stepping outside the two ends.
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  if (r < lo) r = lo;
  if (r > hi) r = hi;
  return r;
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  const std::uint32_t next = NextUInt();
  if (min < max) {
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + next % span);
  }
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
  return static_cast<int>(static_cast<std::int64_t>(min) - next % span);
}

Vector2 Random::insideUnitCircle() {
  const float angle = Range(0.0f, 2.0f * Mathf::PI);
  const float radius = std::sqrt(value());
  return Vector2(std::cos(angle) * radius, std::sin(angle) * radius);
}

Vector3 Random::onUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2.0f * Mathf::PI);
  const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return Vector3(r * std::cos(angle), r * std::sin(angle), z);
}

Vector3 Random::insideUnitSphere() {
  const Vector3 direction = onUnitSphere();
  const float radius = std::cbrt(value());
  // onUnitSphere can come out a hair longer than 1 in float; keep the result within the sphere.
  return Vector3::ClampMagnitude(direction * radius, 1.0f);
}

Quaternion Random::rotation() {
  // Shoemake, "Uniform random rotations", Graphics Gems III.
  const float u1 = value();
  const float u2 = Range(0.0f, 2.0f * Mathf::PI);
  const float u3 = Range(0.0f, 2.0f * Mathf::PI);
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  return Quaternion::Normalize(Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)));
}

}  // namespace engine
