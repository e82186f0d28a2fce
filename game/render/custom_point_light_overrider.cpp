/*
 * Awake takes a material instance from the mesh renderer, the setters write shader properties on
 * it, and OnDestroy destroys it. Every access goes through the material handle, so while that is
 * empty, as before Awake, a setter drops its value without storing it for later.
 */
#include "game/render/custom_point_light_overrider.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "foundation/logging/named_logger.h"

namespace game {

void CustomPointLightOverrider::Awake() {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer || !renderer->sharedMaterial()) {
    zelto::NamedLogger("CustomPointLightOverrider")
        .LogWarning("'" + gameObject()->name() + "' has no mesh renderer with a material; the light keeps its look");
    return;
  }
  // Asking for material() rather than sharedMaterial() keeps changes to this light off other
  // meshes that use the same material.
  material = renderer->material();
}

void CustomPointLightOverrider::OnDestroy() {
  if (engine::Material* m = material.Get()) engine::Object::Destroy(m);
}

void CustomPointLightOverrider::SetTint(const engine::Color& color) {
  if (engine::Material* m = material.Get()) m->SetColor(tintID, color);
}

engine::Color CustomPointLightOverrider::GetTint() const {
  const engine::Material* m = material.Get();
  // Without a material the caller gets a default-constructed colour, not an error.
  return m ? m->GetColor(tintID) : engine::Color();
}

void CustomPointLightOverrider::SetIntensity(float intensity) {
  if (engine::Material* m = material.Get()) m->SetFloat(intenisityID, intensity);
}

void CustomPointLightOverrider::SetFalloff(float falloff) {
  if (engine::Material* m = material.Get()) m->SetFloat(falloffID, falloff);
}

}  // namespace game
