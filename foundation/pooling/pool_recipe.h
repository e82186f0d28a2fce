#pragma once
// A data asset naming a pooled template and how many instances to make ahead.
//
//   assets/pools/<name>.asset.json: {"type": "PoolRecipe", "startingPoolSize": 8, "poolablePrefab": {"prefab": "bat"}}
#include <string>

#include "engine/core/content.h"
#include "foundation/pooling/standard_poolable.h"

namespace zelto {

class PoolRecipe : public engine::Asset {
  ENGINE_OBJECT(PoolRecipe, engine::Asset)
 public:
  PoolRecipe() = default;

  int startingPoolSize = 0;                          // instances made when the pool is created
  engine::Ref<StandardPoolable> poolablePrefab;      // the template; its root carries the poolable

  // An active instance from this recipe's pool in the scene's PoolingManager (see
  // PoolingManager::Request). Throws when there is no manager or no pool for the recipe.
  StandardPoolable* Request();
  // The same as T, or none (and nothing leaves the pool) when the template is not a T.
  template <class T>
  T* Request() {
    return static_cast<T*>(RequestOfType(T::StaticType()));
  }

  // The content path, else the name, for messages.
  [[nodiscard]] std::string DisplayName() const { return path().empty() ? name() : path(); }

  void Reflect(engine::Visitor& v) override;

 private:
  StandardPoolable* RequestOfType(const engine::TypeInfo& type);
};

}  // namespace zelto
