#pragma once
// The world marker over a goal: its mesh bobs up and down, spins about the vertical axis and fades
// in when it starts; Remove fades it out and destroys it.
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "foundation/shaders/zelto_material_overrider.h"

namespace game {

class IndicatorArrowController : public engine::Behaviour {
  ENGINE_OBJECT(IndicatorArrowController, engine::Behaviour)
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kDestroyDelay = 0.1f;  // after the fade-out

  engine::Ref<engine::Transform> mesh;  // the visible marker, a child of this object
  float upDownLenght = 0.5f;             // height of the bob
  float upDownDuration = 0.6f;           // seconds of each half of the bob

  // Fades the marker out in 0.5 s, then stops the bob and the spin and destroys the marker 0.1 s
  // later.
  void Remove();

  void Awake() override;
  void Start() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Sequence sq;
  engine::Tweener<engine::Vector3> rotateTween;
  engine::Ref<zelto::ZeltoMaterialOverrider> materialOverrider;  // on `mesh`
};

}  // namespace game
