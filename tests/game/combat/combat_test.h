#pragma once
// The enemies' fixture with the player's bow in play, and helpers to fire arrows by hand.
#include "engine/core/content.h"
#include "game/combat/player_attack.h"
#include "game/combat/player_projectile.h"
#include "game/enemies/combat_tally.h"
#include "game/enemies/enemy_unit.h"
#include "game/enemies/enemy_test.h"

namespace combattest {

class CombatTest : public enemytest::EnemyTest {
 protected:
  CombatTest() { withAttack = true; }

  void SetUp() override {
    EnemyTest::SetUp();
    attack = player->GetComponent<game::PlayerAttack>();
    ASSERT_NE(attack, nullptr);
  }

  // An arrow fired by hand from `from` at `target`.
  game::PlayerProjectile* Fire(engine::Vector3 from, game::EnemyPoolable* target, float damage) {
    auto* arrow = pools->Request<game::PlayerProjectile>(attack->projectileRecipe.Get());
    if (arrow) arrow->Initialize(from, target, damage);
    return arrow;
  }

  game::PlayerAttack* attack = nullptr;
};

}  // namespace combattest
