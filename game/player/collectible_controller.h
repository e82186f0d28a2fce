#pragma once
// A pickup dropped by a killed enemy: it hops from where it was dropped to a spot on the ground,
// rests there, then homes on the player at its own landing height and goes into the player's
// bag once it is within 1 unit, with a collect effect. A pooled template.
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"
#include "foundation/pooling/pool_recipe.h"
#include "foundation/pooling/standard_poolable.h"
#include "game/enemies/collectible.h"
#include "game/inventory/item.h"

namespace game {

class PlayerBag;

class CollectibleController : public zelto::StandardPoolable, public ICollectible {
  ENGINE_OBJECT(CollectibleController, zelto::StandardPoolable)
 public:
  static constexpr float kHomingRate = 10.0f;

  float jumpTime = 0.5f;   // seconds of the hop
  float restTime = 0.3f;   // seconds it lies still after the hop
  float jumpHeight = 2.0f;
  engine::Ref<zelto::PoolRecipe> collectFXRecipe;  // none: no effect
  engine::Ref<engine::MeshFilter> meshFilter;

  engine::Vector3 start;
  engine::Vector3 end;
  float startTimestamp = 0;
  Item<ItemSO> carriedItems;

  // Starts the hop from the current position to `endPos` carrying `item`, and shows the item's
  // model. Call it right after taking the pickup from its pool.
  void Initialize(const engine::Vector3& endPos, const Item<ItemSO>& item) override;

  // Puts every pickup still on its way into `bag` (no effect) and returns them to their pools.
  static void CollectAllInFlight(PlayerBag& bag);

  void Awake() override;
  void Update() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void Collect(PlayerBag& bag, bool withEffect);

  engine::Ref<engine::MeshRenderer> mr;
  bool inFlight = false;  // initialised and not yet collected
};

}  // namespace game
