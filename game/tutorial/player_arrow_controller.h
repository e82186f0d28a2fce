#pragma once
// The guidance ring around the player: while a target is set, the ring turns towards it on the
// horizontal plane and sends out copies of its arrow that glide forward and fade.
//
// Sits on a child of the player (turning it must not turn the player), with the cradle (the ring
// and its arrow) below it.
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class PlayerArrowController : public zelto::MonoSingleton<PlayerArrowController> {
  ENGINE_OBJECT(PlayerArrowController, zelto::MonoSingleton<PlayerArrowController>)
 public:
  static constexpr float kCopyInterval = 0.8f;  // seconds between two arrow copies
  static constexpr float kCopyTravel = 0.8f;    // how far a copy glides forward
  static constexpr float kCopyMoveSeconds = 0.85f;
  static constexpr float kCopyFadeSeconds = 1.0f;

  engine::Ref<engine::Transform> arrow;      // the arrow model inside the cradle
  engine::Ref<engine::GameObject> cradle;    // hidden unless a target is set
  engine::Ref<engine::Transform> currentTarget;

  // Shows the ring and points it at `target`; a second call only changes the target.
  void SetTarget(engine::Transform* target);
  // Stops sending copies and hides the ring; copies already out finish their fade.
  void Disable();
  [[nodiscard]] bool IsRoutineRunning() const { return arrowRoutine.IsRunning(); }

  void Awake() override;
  void LateUpdate() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Routine ArrowRoutine();
  void SendCopy();

  engine::RoutineHandle arrowRoutine;
};

}  // namespace game
