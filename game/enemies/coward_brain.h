#pragma once
// Wanders around its anchor and, when hit, flees from the player to random points away from the
// anchor until it has fled at least fleeDuration and reached a point.
#include "engine/gizmos/gizmos.h"
#include "game/enemies/base_brain.h"
#include "game/enemies/enemy_unit.h"

namespace game {

class CowardBrain : public BaseBrain, public engine::IDrawGizmos {
  ENGINE_OBJECT(CowardBrain, BaseBrain)
 public:
  enum class State { Wander = 0, Flee = 1 };

  float wanderDistance = 0;
  float loiterDuration = 0;
  float fleeDistance = 0;
  float fleeDuration = 0;
  float fleeSpeedMultiplier = 1;

  State currentState = State::Wander;
  engine::Vector3 wanderTarget;
  float loiterTimer = 0;
  float fleeTime = 0;
  engine::Vector3 fleeTarget;

  void SystemUpdate(UpdateArgs args) override;
  [[nodiscard]] bool CanHibernate() const override { return currentState == State::Wander; }
  void SetUp(EnemyPoolable* newOwner, const MobConfig& spawnConfig) override;
  void TearDown() override;
  void SetState(State next, bool forceTransition = false);
  void OnDamageTaken(EnemyUnit::DamageEventArgs args);

  // A flee point: from the anchor, away from the player turned by yawDegrees, `distance` far.
  [[nodiscard]] static engine::Vector3 FleePoint(const engine::Vector3& anchor, const engine::Vector3& player,
                                                 float yawDegrees, float distance);

  void OnDrawGizmos() override;
  void Reflect(engine::Visitor& v) override;

 private:
  [[nodiscard]] engine::Vector3 NewFleePoint() const;
};

}  // namespace game

template <>
struct engine::EnumNames<game::CowardBrain::State> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"Wander", "Flee"};
    return names;
  }
};
