#pragma once
// Run-time effects (hit flash, fade, tint) on one object's own copy of its material, so they do not
// change every object that shares the material. Toon properties are written on the copy; outline
// properties go into a property block assigned to the renderer as a whole.
//
// Everything is a no-op (getters read zero values) while the object has no renderer or once the
// renderer or its material is gone.
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"

namespace zelto {

class ZeltoMaterialOverrider : public engine::Behaviour {
  ENGINE_OBJECT(ZeltoMaterialOverrider, engine::Behaviour)
 public:
  ZeltoMaterialOverrider() = default;

  engine::Ref<engine::Renderer> overriddenRenderer;  // the renderer of this object, found at the creation step
  engine::Ref<engine::Material> overriddenMaterial;  // its own copy; destroyed with this component
  int opaqueQueue = 2000;
  int transparentQueue = 3000;
  bool overrideDefaultOutlineProperties = false;  // apply the outline fields below at the creation step
  float outlineThickness = 0.01f;
  float outlineAlpha = 1.0f;  // clamped to [0, 1]
  engine::Color outlineColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);

  void SetTint(const engine::Color& color);
  [[nodiscard]] engine::Color GetTint() const;
  void SetMaskColor(const engine::Color& color);
  [[nodiscard]] engine::Color GetMaskColor() const;
  // None binds the engine's plain white texture.
  void SetTexture(engine::Texture* tex);
  [[nodiscard]] engine::Texture* GetTexture() const;
  // Below 1 the material is switched to its transparent set-up (queue transparentQueue); at 1, or
  // within float tolerance of it, to the opaque one (queue opaqueQueue). Only a change of mode
  // switches anything.
  void SetAlpha(float value);
  [[nodiscard]] float GetAlpha() const;
  void SetExposure(float value);
  [[nodiscard]] float GetExposure() const;
  void SetPulse(float value);
  [[nodiscard]] float GetPulse() const;
  void SetPulseColor(const engine::Color& color);
  [[nodiscard]] engine::Color GetPulseColor() const;

  // Written into the outline block, which is assigned to the renderer at once.
  void SetOutlineColor(const engine::Color& color);
  void SetOutlineThickness(float value);
  void SetOutlineAlpha(float value);

  // Tweens with the tween service's defaults, tied to this component (they end with it).
  engine::Tweener<float> AnimateAlpha(float to, float duration);
  engine::Tweener<float> AnimateExposure(float to, float duration);
  // A progress from 0 to 1 interpolating each component from the tint at the call to `to`.
  engine::Tweener<float> AnimateTint(const engine::Color& to, float duration);
  engine::Tweener<float> AnimateOutlineThickness(float from, float to, float duration);
  engine::Tweener<float> AnimateOutlineAlpha(float from, float to, float duration);
  engine::Tweener<float> AnimatePulse(float from, float to, float duration);

  // Flashes "_pulse" 1 then 0 `count` times, `delay` scaled seconds each; a running pulse is
  // stopped first. A pulse cut short by disabling or deactivation leaves "_pulse" at 0.
  void TriggerPulse(int count, float delay);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Routine PulseRoutine(int count, float delay);
  void ApplyOutlineBlock();

  engine::MaterialPropertyBlock outlinePropertyBlock;
  engine::RoutineHandle pulseRoutine;
  bool pulseRunning = false;
};

}  // namespace zelto
