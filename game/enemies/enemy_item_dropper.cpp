/*
 * Answers the enemy's death by requesting one pooled collectible per configured item and launching
 * it to a scattered landing point. The items come from the EnemyPoolable's activeConfig, so they
 * follow the current life's configuration. An error thrown here passes through the death event to
 * EnemyUnit::TakeDamage, which still removes the enemy before rethrowing it.
 */
#include "game/enemies/enemy_item_dropper.h"

#include <climits>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "foundation/pooling/pooling_manager.h"
#include "game/enemies/collectible.h"
#include "game/enemies/enemy_fx.h"
#include "game/enemies/enemy_poolable.h"
#include "game/player/player_stats.h"

namespace game {

// A stat of 1.5 turns 3 into 4 (4.5 goes to the even 4) and 5 into 8 (7.5 goes to 8). A product
// that is infinite or not a number leaves the amount unscaled.
int EnemyItemDropper::ScaledMeat(float meatDrop, int amount) {
  const float product = meatDrop * float(amount);
  if (!std::isfinite(product)) return amount;
  const float rounded = std::nearbyint(product);  // the default rounding: to nearest, halves to even
  // float(INT_MAX) is 2147483648, one above the largest int, so equality must be caught too:
  // converting that value to int is undefined.
  if (rounded >= float(INT_MAX)) return INT_MAX;
  if (rounded <= float(INT_MIN)) return INT_MIN;
  return int(rounded);
}

void EnemyItemDropper::Awake() { poolable = GetComponentInParent<EnemyPoolable>(); }

void EnemyItemDropper::Start() {
  if (EnemyUnit* unit = GetComponentInParent<EnemyUnit>()) unit->DeathEvent.Subscribe(this, &EnemyItemDropper::OnDeath);
  meatDropStat = FetchStat(StatManager::StatType::MeatDrop, "EnemyItemDropper");
}

void EnemyItemDropper::OnDeath(EnemyUnit::DamageEventArgs) {
  const EnemyPoolable* enemy = poolable.Get();
  // Comes before the manager check, so an enemy with nothing to drop dies without an error even
  // when there is no PoolingManager.
  if (!enemy || enemy->activeConfig.droppedItems.empty()) return;
  zelto::PoolingManager* pools = zelto::PoolingManager::instance.Get();
  if (!pools) throw std::runtime_error("EnemyItemDropper on '" + name() + "': no PoolingManager for the drops");
  const engine::Vector3 p = transform()->position();
  const engine::Transform* origin = enemy->fx && enemy->fx->fxOrigin ? enemy->fx->fxOrigin.Get() : transform();
  for (const Item<ItemSO>& entry : enemy->activeConfig.droppedItems) {
    zelto::StandardPoolable* made = pools->Request(collectibleRecipe.Get(), [origin](zelto::StandardPoolable* c) {
      c->transform()->SetPosition(origin->position());
    });
    auto* collectible = made->GetComponent<ICollectible>();
    if (!collectible) {
      // Hands the unusable object back before throwing, as nothing else here would; the remaining
      // entries are then not dropped.
      made->Dispose();
      throw std::runtime_error("EnemyItemDropper on '" + name() + "': the template of '" +
                               (collectibleRecipe ? collectibleRecipe->DisplayName() : std::string("none")) +
                               "' is no collectible");
    }
    const engine::Vector2 c = engine::Random::insideUnitCircle();
    // With radius 4 and c = (0.5, -0.25) the item lands 2 further in x and 1 back in z. The height
    // is absolute, not relative to the enemy.
    const engine::Vector3 landing(p.x + scatterRadius * c.x, kLandingHeight, p.z + scatterRadius * c.y);
    // Scaling works on a copy; changing the entry itself would alter the enemy's configuration.
    Item<ItemSO> item = entry;
    if (meatItem && item.data.Get() == meatItem.Get()) item.amount = ScaledMeat(StatValue(meatDropStat, 1.0f), item.amount);
    collectible->Initialize(landing, item);
  }
}

void EnemyItemDropper::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("scatterRadius", scatterRadius);
  v.Field("meatItem", meatItem);
  v.Field("collectibleRecipe", collectibleRecipe);
}

}  // namespace game
