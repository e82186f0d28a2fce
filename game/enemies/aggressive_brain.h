#pragma once
// Wanders around its anchor, chases the player that comes within chaseStartRange (or that hit
// it), attacks in melee within attackRange, and now and then, after specialAttackDelay seconds of
// chasing, runs one of the special attacks under its template, chosen by weight.
#include "engine/gizmos/gizmos.h"
#include <vector>

#include "engine/math/vector2.h"
#include "game/enemies/base_brain.h"
#include "game/enemies/base_special_attack.h"
#include "game/enemies/enemy_unit.h"

namespace game {

class AggressiveBrain : public BaseBrain, public engine::IDrawGizmos {
  ENGINE_OBJECT(AggressiveBrain, BaseBrain)
 public:
  enum class State { Wander = 0, Chase = 1, Attack = 2, Special = 3 };
  static constexpr float kForcedChaseSeconds = 3.0f;

  float wanderDistance = 0;
  float loiterDuration = 0;
  float chaseStartRange = 5;
  float chaseSpeedMultiplier = 1;
  float chaseStopOffset = 0;
  float attackRange = 1;
  engine::Vector2 specialAttackDelay{3, 4};
  float attackMoveSpeedMultiplier = 0;
  float damageRange = 1;

  State currentState = State::Wander;
  std::vector<BaseSpecialAttack*> specialAttacks;
  engine::Vector3 wanderTarget;
  float loiterTimer = 0;
  float forcedChaseTimer = 0;
  float actualSpecialAttackDelay = 0;
  float specialAttackTimer = 0;
  engine::Ref<BaseSpecialAttack> activeSpecialAttack;

  void SystemUpdate(UpdateArgs args) override;
  [[nodiscard]] bool CanHibernate() const override { return currentState == State::Wander; }
  void SetUp(EnemyPoolable* newOwner, const MobConfig& spawnConfig) override;
  void TearDown() override;
  void SetState(State next, bool forceTransition = false);

  void OnAttackPerformed();
  void OnDamageTaken(EnemyUnit::DamageEventArgs args);

  void OnDrawGizmos() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void DrawSpecialAttackDelay();
  [[nodiscard]] bool OwnerAlive() const;
};

}  // namespace game

template <>
struct engine::EnumNames<game::AggressiveBrain::State> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"Wander", "Chase", "Attack", "Special"};
    return names;
  }
};
