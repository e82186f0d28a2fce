#pragma once
// What the facing and the aim rig need of the player's attack: the enemy it aims at, if any.
// The attack component implements it.
#include "engine/math/vector3.h"

namespace game {

class IPlayerAttackTarget {
 public:
  virtual ~IPlayerAttackTarget() = default;
  [[nodiscard]] virtual bool HasTarget() const = 0;
  [[nodiscard]] virtual engine::Vector3 TargetPosition() const = 0;
};

}  // namespace game
