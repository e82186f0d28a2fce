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

bool AnimationModule::SeenBy(const Animator& animator, const Camera& camera) {
  renderers_.clear();
  animator.gameObject()->GetComponentsInChildren(renderers_);
  for (const Renderer* r : renderers_)
    if (r->enabled() && camera.Sees(WorldBounds(*r))) return true;
  return false;
}

void AnimationModule::OnFrame() {
  const Camera* camera = Camera::main();
  animators_.ForEach([this, camera](Animator* a) {
    if (camera && a->cullingMode == AnimatorCullingMode::CullCompletely) a->SetVisible(SeenBy(*a, *camera));
    a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  });
  constraints_.ForEach([](AimConstraint* c) { c->Apply(); });
}

void AnimationModule::OnReset() {
  animators_.Clear();
  constraints_.Clear();
}

}  // namespace engine
