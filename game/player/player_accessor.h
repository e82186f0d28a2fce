#pragma once
// The one way the rest of the game reaches the player's components.
#include "engine/core/component.h"
#include "foundation/singletons/mono_singleton.h"
#include "game/player/player_attack_target.h"

namespace game {

class PlayerUnit;
class PlayerMovement;
class PlayerOrientation;
class PlayerAnimator;
class PlayerPointLight;
class PlayerBag;
class PlayerFX;

class PlayerAccessor : public zelto::MonoSingleton<PlayerAccessor> {
  ENGINE_OBJECT(PlayerAccessor, zelto::MonoSingleton<PlayerAccessor>)
 public:
  engine::Ref<PlayerUnit> unit;
  engine::Ref<PlayerMovement> movement;
  engine::Ref<PlayerOrientation> orientation;
  engine::Ref<PlayerAnimator> animator;
  engine::Ref<PlayerPointLight> pointLight;
  engine::Ref<PlayerBag> bag;
  engine::Ref<PlayerFX> fx;

  // The attack's current target; none until an attack component is on the player.
  [[nodiscard]] IPlayerAttackTarget* attack() const;

  void Awake() override;

  // The player is alive (no unit counts as alive, so movement works without health).
  [[nodiscard]] static bool PlayerIsAlive();
  // The attack target's position, when the player's attack has one.
  [[nodiscard]] static bool TryGetAttackTarget(engine::Vector3& position);
};

}  // namespace game
