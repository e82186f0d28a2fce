#pragma once
// Gradient (Perlin) noise in one and two dimensions, smooth and repeating every 256 units.
// Values lie in 0..1 (0.5 on every whole-number lattice point); the same input always gives the
// same value.
namespace engine {

struct Perlin {
  Perlin() = delete;
  [[nodiscard]] static float Noise1D(float x);
  [[nodiscard]] static float Noise2D(float x, float y);
};

}  // namespace engine
