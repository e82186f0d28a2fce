#pragma once
// The one system that drives every live enemy's brain. Once per frame (after the frame steps,
// before the late steps; first two frames after its creation) it applies pending joins and
// leaves, builds one argument record from the player, and for each slot caches the brain's world
// position and then updates it. The locator answers "which enemy is closest" from that cache.
#include <span>
#include <vector>

#include "engine/math/vector3.h"
#include "foundation/systems/mono_system.h"
#include "game/enemies/base_brain.h"

namespace game {

class EnemyPoolable;
class EnemyUpdateSystem;
using EnemyUpdateSystemBase = zelto::MonoSystem<EnemyUpdateSystem, BaseBrain, BaseBrain::UpdateArgs>;

class EnemyUpdateSystem : public EnemyUpdateSystemBase {
  ENGINE_OBJECT(EnemyUpdateSystem, EnemyUpdateSystemBase)
 public:
  // Queries over the brains of the last pass. Reads the system singleton; with no system, or no
  // player, every answer is empty. Slots whose brain was destroyed or torn down are skipped.
  class LocatorService {
   public:
    // The owner of the brain nearest `position` on the horizontal plane among those whose squared
    // horizontal distance is strictly below range²; a negative range means no limit. Ties keep
    // the lower slot. None when no brain qualifies.
    [[nodiscard]] EnemyPoolable* LocateClosestEnemy(const engine::Vector3& position, float range) const;
    // The owners of every brain strictly within range (horizontally), in slot order or nearest
    // first. The view is over one buffer shared by all calls: valid until the next call.
    [[nodiscard]] std::span<EnemyPoolable* const> LocateClosestEnemiesInRange(const engine::Vector3& position,
                                                                              float range, bool sort) const;
    // The registered brains (slots 0 to count - 1).
    [[nodiscard]] std::span<BaseBrain* const> GetAllEnemies() const;
  };

  EnemyUpdateSystem();

  std::vector<engine::Vector3> positions;  // MAIN_BUFFER_SIZE entries: slot i's brain position in the last pass
  LocatorService locator;

  // One slot of the pass: where the brain stands, then its update.
  void UpdateSlot(int slot, BaseBrain* brain, const BaseBrain::UpdateArgs& args) {
    positions[size_t(slot)] = brain->transform()->position();
    brain->SystemUpdate(args);
  }
  // One frame's pass: the rebuild, then every slot with the player's record (none without a player).
  void RunPass();
  // The registered brain count after the last rebuild.
  [[nodiscard]] int count() const { return cursor; }

 protected:
  engine::Routine SystemRoutine() override;

 private:
  // The shared result buffer of the range query, made once per run.
  static std::vector<EnemyPoolable*>& LocatorBuffer();
};

}  // namespace game
