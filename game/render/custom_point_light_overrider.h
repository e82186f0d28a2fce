#pragma once
// Gives a point-light mesh its own material instance and sets its tint, intensity and falloff.
// Without a mesh renderer that has a material it warns once and does nothing.
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace game {

class CustomPointLightOverrider : public engine::Behaviour {
  ENGINE_OBJECT(CustomPointLightOverrider, engine::Behaviour)
 public:
  static inline const int tintID = engine::Shader::PropertyToID("_Tint");
  static inline const int intenisityID = engine::Shader::PropertyToID("_Intensity");
  static inline const int falloffID = engine::Shader::PropertyToID("_Falloff");

  engine::Ref<engine::Material> material;

  void SetTint(const engine::Color& color);
  [[nodiscard]] engine::Color GetTint() const;
  void SetIntensity(float intensity);
  void SetFalloff(float falloff);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
