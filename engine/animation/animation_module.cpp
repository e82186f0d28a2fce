#include "engine/animation/animation_module.h"

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"

namespace engine {

AnimationModule& AnimationModule::Get() {
  static AnimationModule module;
  static const bool registered = [] {
    StaticState::Register("engine.AnimationModule", [] { module.OnReset(); });
    return true;
  }();
  (void)registered;
  return module;
}

namespace {

// Runs every frame for every culled animator: the type test reads the type record, not the
// cast machinery, and the walk stops at the first renderer seen.
bool AnyRendererSeen(const GameObject& go, const Camera::ViewVolume& view) {
  if (!go.activeInHierarchy()) return false;
  const TypeInfo& rendererType = Renderer::StaticType();
  for (const auto& c : go.components()) {
    if (!c->GetType().IsA(rendererType)) continue;
    const auto& r = static_cast<const Renderer&>(*c);
    if (r.enabled() && view.Sees(WorldBounds(r))) return true;
  }
  const Transform* t = go.transform();
  for (int i = 0, n = t->childCount(); i < n; ++i)
    if (AnyRendererSeen(*t->GetChild(i)->gameObject(), view)) return true;
  return false;
}

}  // namespace

bool AnimationModule::SeenBy(const Animator& animator, const Camera::ViewVolume& view) {
  return AnyRendererSeen(*animator.gameObject(), view);
}

void AnimationModule::OnFrame() {
  const Camera* camera = Camera::main();
  // Taken once a frame: nothing between the animators' steps moves the camera.
  const Camera::ViewVolume view = camera ? camera->Volume() : Camera::ViewVolume{};
  animators_.ForEach([camera, &view](Animator* a) {
    if (camera && a->cullingMode == AnimatorCullingMode::CullCompletely)
      a->SetVisible(SeenBy(*a, view));
    a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  });
  constraints_.ForEach([](AimConstraint* c) { c->Apply(); });
}

void AnimationModule::OnReset() {
  animators_.Clear();
  constraints_.Clear();
}

}  // namespace engine
