/*
 * Drives effects on one renderer by two routes: toon properties go to the material fetched in
 * Awake, outline properties into a property block that each outline setter reassigns. Awake has to
 * run first, since the setters, getters and tweens work through the references it fills. The
 * tweens and the pulse routine write through the same setters as outside callers, so two of them
 * on one property overwrite each other and the later write stands.
 */
#include "foundation/shaders/zelto_material_overrider.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/math/mathf.h"
#include "foundation/shaders/zelto_shader_extensions.h"
#include "foundation/shaders/zelto_shader_utilities.h"

namespace zelto {
namespace {
using Toon = ZeltoShaderUtilities::ZeltoToonKeywords;
using Pass = ZeltoShaderUtilities::ZeltoPassKeywords;
}  // namespace

void ZeltoMaterialOverrider::Awake() {
  overriddenRenderer = GetComponent<engine::Renderer>();
  if (!overriddenRenderer) {
    engine::Debug::LogError("ZeltoMaterialOverrider on '" + name() + "': the object has no renderer");
    return;
  }
  overriddenMaterial = overriddenRenderer->material();
  outlinePropertyBlock.Clear();
  outlineAlpha = engine::Mathf::Clamp01(outlineAlpha);
  if (overrideDefaultOutlineProperties) {
    SetOutlineColor(outlineColor);
    SetOutlineThickness(outlineThickness);
    SetOutlineAlpha(outlineAlpha);
  }
}

void ZeltoMaterialOverrider::OnDisable() {
  // Deactivating the object ends the pulse routine; without this the flash would stay on for the
  // next use. Disabling only the component leaves its routines running, so the pulse goes on.
  if (!pulseRunning || gameObject()->activeInHierarchy()) return;
  // A stopped routine does not reach its own closing lines, so the flag and the handle are reset
  // here instead.
  pulseRunning = false;
  StopRoutine(pulseRoutine);
  pulseRoutine = {};
  SetPulse(0.0f);
}

void ZeltoMaterialOverrider::OnDestroy() {
  if (engine::Material* copy = overriddenMaterial.Get()) engine::Object::Destroy(copy);
}

void ZeltoMaterialOverrider::SetTint(const engine::Color& color) {
  if (auto* m = overriddenMaterial.Get()) m->SetColor(Toon::tint, color);
}
engine::Color ZeltoMaterialOverrider::GetTint() const {
  auto* m = overriddenMaterial.Get();
  return m ? m->GetColor(Toon::tint) : engine::Color();
}

void ZeltoMaterialOverrider::SetMaskColor(const engine::Color& color) {
  if (auto* m = overriddenMaterial.Get()) m->SetColor(Toon::maskColor, color);
}
engine::Color ZeltoMaterialOverrider::GetMaskColor() const {
  auto* m = overriddenMaterial.Get();
  return m ? m->GetColor(Toon::maskColor) : engine::Color();
}

void ZeltoMaterialOverrider::SetTexture(engine::Texture* tex) {
  if (auto* m = overriddenMaterial.Get()) m->SetTexture(Toon::texture, tex ? tex : engine::Texture2D::whiteTexture());
}
engine::Texture* ZeltoMaterialOverrider::GetTexture() const {
  auto* m = overriddenMaterial.Get();
  return m ? m->GetTexture(Toon::texture) : nullptr;
}

// The material's current render queue serves as the record of its mode, so no separate flag has to
// be kept in step. This needs opaqueQueue and transparentQueue to differ: with equal values a
// change of mode would go unnoticed.
void ZeltoMaterialOverrider::SetAlpha(float value) {
  engine::Material* m = overriddenMaterial.Get();
  if (!m) return;
  // The mode is decided once from the value, so a value just below 1 cannot satisfy both the
  // transparent and the opaque test and switch the material on every call.
  if (ZeltoShaderExtensions::IsOpaqueAlpha(value)) {
    // With the default queues, a material at 2000 given 0.5 turns transparent and moves to 3000; a
    // following 0.3 finds 3000 and only writes the alpha; 1 then takes it back to 2000.
    if (m->renderQueue() != opaqueQueue) {
      ZeltoShaderExtensions::SetZeltoShader(m, ZeltoShaderType::Opaque);
      // SetZeltoShader ends by writing the engine's own queue, so the configured one must come
      // after it or it would be lost.
      m->SetRenderQueue(opaqueQueue);
    }
  } else if (m->renderQueue() != transparentQueue) {
    ZeltoShaderExtensions::SetZeltoShader(m, ZeltoShaderType::Transparent);
    m->SetRenderQueue(transparentQueue);
  }
  m->SetFloat(Toon::alpha, value);
}
float ZeltoMaterialOverrider::GetAlpha() const {
  auto* m = overriddenMaterial.Get();
  return m ? m->GetFloat(Toon::alpha) : 0.0f;
}

void ZeltoMaterialOverrider::SetExposure(float value) {
  if (auto* m = overriddenMaterial.Get()) m->SetFloat(Toon::exposure, value);
}
float ZeltoMaterialOverrider::GetExposure() const {
  auto* m = overriddenMaterial.Get();
  return m ? m->GetFloat(Toon::exposure) : 0.0f;
}

void ZeltoMaterialOverrider::SetPulse(float value) {
  if (auto* m = overriddenMaterial.Get()) m->SetFloat(Toon::pulse, value);
}
float ZeltoMaterialOverrider::GetPulse() const {
  auto* m = overriddenMaterial.Get();
  return m ? m->GetFloat(Toon::pulse) : 0.0f;
}

void ZeltoMaterialOverrider::SetPulseColor(const engine::Color& color) {
  if (auto* m = overriddenMaterial.Get()) m->SetColor(Toon::pulseColor, color);
}
engine::Color ZeltoMaterialOverrider::GetPulseColor() const {
  auto* m = overriddenMaterial.Get();
  return m ? m->GetColor(Toon::pulseColor) : engine::Color();
}

void ZeltoMaterialOverrider::ApplyOutlineBlock() {
  // The block keeps the values of earlier calls, so changing the thickness alone also sends the
  // colour and alpha already stored.
  if (auto* r = overriddenRenderer.Get()) r->SetPropertyBlock(outlinePropertyBlock);
}

void ZeltoMaterialOverrider::SetOutlineColor(const engine::Color& color) {
  outlinePropertyBlock.SetColor(Pass::outlineColor, color);
  ApplyOutlineBlock();
}

void ZeltoMaterialOverrider::SetOutlineThickness(float value) {
  outlinePropertyBlock.SetFloat(Pass::outlineThickness, value);
  ApplyOutlineBlock();
}

void ZeltoMaterialOverrider::SetOutlineAlpha(float value) {
  outlinePropertyBlock.SetFloat(Pass::outlineAlpha, value);
  ApplyOutlineBlock();
}

engine::Tweener<float> ZeltoMaterialOverrider::AnimateAlpha(float to, float duration) {
  // Each step goes through SetAlpha, so a fade from 1 to 0 turns the material transparent at the
  // first value clearly below 1, and a fade up to 1 ends opaque.
  auto tween = engine::Tween::To<float>([this] { return GetAlpha(); }, [this](const float& v) { SetAlpha(v); }, to, duration);
  tween.SetTarget(this);
  return tween;
}

engine::Tweener<float> ZeltoMaterialOverrider::AnimateExposure(float to, float duration) {
  auto tween =
      engine::Tween::To<float>([this] { return GetExposure(); }, [this](const float& v) { SetExposure(v); }, to, duration);
  tween.SetTarget(this);
  return tween;
}

engine::Tweener<float> ZeltoMaterialOverrider::AnimateTint(const engine::Color& to, float duration) {
  // The start colour is captured once, since reading GetTint at each step would interpolate from a
  // tint already moved. At progress 0.5, a component going from 0.2 to 0.8 is 0.5.
  const engine::Color from = GetTint();
  auto tween = engine::Tween::Value(0.0f, 1.0f, duration,
                                    [this, from, to](float progress) { SetTint(engine::Color::Lerp(from, to, progress)); });
  tween.SetTarget(this);
  return tween;
}

engine::Tweener<float> ZeltoMaterialOverrider::AnimateOutlineThickness(float from, float to, float duration) {
  auto tween = engine::Tween::Value(from, to, duration, [this](float v) { SetOutlineThickness(v); });
  tween.SetTarget(this);
  return tween;
}

engine::Tweener<float> ZeltoMaterialOverrider::AnimateOutlineAlpha(float from, float to, float duration) {
  auto tween = engine::Tween::Value(from, to, duration, [this](float v) { SetOutlineAlpha(v); });
  tween.SetTarget(this);
  return tween;
}

engine::Tweener<float> ZeltoMaterialOverrider::AnimatePulse(float from, float to, float duration) {
  auto tween = engine::Tween::Value(from, to, duration, [this](float v) { SetPulse(v); });
  tween.SetTarget(this);
  return tween;
}

void ZeltoMaterialOverrider::TriggerPulse(int count, float delay) {
  if (pulseRunning) StopRoutine(pulseRoutine);
  // Set before the start, so that a routine ending inside StartRoutine, as one with count 0 could,
  // still leaves the flag false.
  pulseRunning = true;
  pulseRoutine = StartRoutine(PulseRoutine(count, delay));
}

engine::Routine ZeltoMaterialOverrider::PulseRoutine(int count, float delay) {
  for (int i = 0; i < count; ++i) {
    if (!overriddenMaterial) break;
    SetPulse(1.0f);
    co_await engine::WaitForSeconds{delay};
    // The material can be destroyed during a wait, so it is checked again before the next write;
    // break, unlike co_return, still reaches the reset below.
    if (!overriddenMaterial) break;
    SetPulse(0.0f);
    co_await engine::WaitForSeconds{delay};
  }
  pulseRunning = false;
  pulseRoutine = {};
}

// Of this class's own fields only the settings are visited; Awake and TriggerPulse fill in the
// rest at run time.
void ZeltoMaterialOverrider::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("opaqueQueue", opaqueQueue);
  v.Field("transparentQueue", transparentQueue);
  v.Field("overrideDefaultOutlineProperties", overrideDefaultOutlineProperties);
  v.Field("outlineThickness", outlineThickness);
  v.Field("outlineAlpha", outlineAlpha);
  v.Field("outlineColor", outlineColor);
}

}  // namespace zelto
