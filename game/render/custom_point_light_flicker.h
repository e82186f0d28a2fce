#pragma once
// Makes a point light's intensity swing around its mean: a sine or one-dimensional Perlin noise of
// (game time + timeOffset) x frequency, scaled by range. Without a CustomPointLightOverrider on the
// same object it warns once and does nothing.
#include <span>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/render/custom_point_light_overrider.h"

namespace game {

class CustomPointLightFlicker : public engine::Behaviour {
  ENGINE_OBJECT(CustomPointLightFlicker, engine::Behaviour)
 public:
  enum class FlickerType { Sine = 0, Perlin = 1 };

  FlickerType type = FlickerType::Sine;
  float intensity = 1;
  float frequency = 1;
  float range = 0;
  float timeOffset = 0;  // a whole number 0..99, drawn at the creation step
  engine::Ref<CustomPointLightOverrider> lightOverrider;

  // The wave for input x: sin(x), 2 x noise(x) - 1, or 0 for a value outside the enumeration.
  [[nodiscard]] static float Wave(FlickerType type, float x);

  void Awake() override;
  void Update() override;
  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::CustomPointLightFlicker::FlickerType> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"Sine", "Perlin"};
    return names;
  }
};
