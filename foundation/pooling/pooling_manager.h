#pragma once
// The scene's pools, one per recipe (keyed by the asset's identity). Its creation step makes the
// pools of `poolRecipes` (each under a new "<template name>_Parent" object below the manager) and
// of `parentedRecipes` (under the given parents); other code adds pools with CreatePool.
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/pooling/pool.h"
#include "foundation/pooling/pool_recipe.h"
#include "foundation/singletons/mono_singleton.h"

namespace zelto {

class PoolingManager : public MonoSingleton<PoolingManager> {
  ENGINE_OBJECT(PoolingManager, MonoSingleton<PoolingManager>)
 public:
  struct ParentRecipePair {
    engine::Ref<PoolRecipe> recipe;
    engine::Ref<engine::Transform> parent;
    void Reflect(engine::Visitor& v);
  };

  PoolingManager() = default;
  ~PoolingManager() override;

  std::vector<engine::Ref<PoolRecipe>> poolRecipes;
  std::vector<ParentRecipePair> parentedRecipes;

  // Creates and registers the recipe's pool, under `poolableParent` or, when none, under a new
  // object named "<template name>_Parent" below the manager. Throws std::invalid_argument, having
  // made nothing, for a missing recipe or template or a recipe that already has a pool.
  void CreatePool(PoolRecipe* recipe, engine::Transform* poolableParent);
  [[nodiscard]] bool HasPool(const PoolRecipe* recipe) const;
  [[nodiscard]] Pool* GetPool(const PoolRecipe* recipe) const;  // none when it has no pool
  // Every recipe that has a pool, in no particular order.
  [[nodiscard]] std::vector<const PoolRecipe*> PooledRecipes() const;

  // An active instance from the recipe's pool; the callback (may be empty) runs on it first, while
  // it is inactive. Throws std::out_of_range for a recipe without a pool (pools are never made
  // on demand).
  StandardPoolable* Request(PoolRecipe* recipe, const Pool::Callback& beforeActivatingCallback = {});
  // The same, as T. When the template is not a T the request is refused: none is returned, an
  // error is logged, and no instance leaves the pool.
  template <class T>
  T* Request(PoolRecipe* recipe, const Pool::Callback& beforeActivatingCallback = {}) {
    return static_cast<T*>(RequestOfType(recipe, T::StaticType(), beforeActivatingCallback));
  }
  StandardPoolable* RequestOfType(PoolRecipe* recipe, const engine::TypeInfo& type,
                                  const Pool::Callback& beforeActivatingCallback);

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

 private:
  Pool& PoolOf(const PoolRecipe* recipe) const;

  std::unordered_map<const PoolRecipe*, std::unique_ptr<Pool>> recipePoolDict;
};

}  // namespace zelto
