#pragma once
// Walking: a rigid body driven by the joystick relative to the camera at the Speed stat. The
// position and displacement sampled here each frame are the player's position for the whole game.
#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "foundation/blending/blendable.h"
#include "game/inventory/stat_manager.h"

namespace game {

class MapController;

class PlayerMovement : public engine::Behaviour {
  ENGINE_OBJECT(PlayerMovement, engine::Behaviour)
 public:
  engine::Vector3 position;
  engine::Vector3 displacement;  // horizontal, since the last sample
  engine::Vector3 direction;     // unit horizontal walking direction, zero when still
  float displacementMag = 0;
  engine::Ref<engine::Rigidbody> rb;
  zelto::BlendableVector3 velocity;

  // Puts the player at `to` with no displacement, so nothing sees a jump.
  void Warp(const engine::Vector3& to);
  [[nodiscard]] bool IsMoving() const;
  // Squared distance from the player's sampled position below range².
  [[nodiscard]] static bool InsideRange(const engine::Vector3& position, float range, bool discardVertical);

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnMapLoaded(MapController* map);
  void OnBaseLoaded();
  StatManager::Stat* speedStat = nullptr;
};

}  // namespace game
