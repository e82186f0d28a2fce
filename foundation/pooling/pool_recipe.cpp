/*
 * Forwards requests to the current PoolingManager, so the asset itself holds no pool or instances,
 * just the settings a pool is built from.
 */
#include "foundation/pooling/pool_recipe.h"

#include <stdexcept>

#include "foundation/pooling/pooling_manager.h"

namespace zelto {
namespace {
PoolingManager& Manager(const PoolRecipe& recipe) {
  if (!PoolingManager::instance)
    throw std::runtime_error("PoolRecipe.Request: no PoolingManager for recipe '" + recipe.DisplayName() + "'");
  return *PoolingManager::instance;
}
}  // namespace

StandardPoolable* PoolRecipe::Request() { return Manager(*this).Request(this); }

StandardPoolable* PoolRecipe::RequestOfType(const engine::TypeInfo& type) {
  // The empty braces stand for no callback; a template of the wrong type yields null.
  return Manager(*this).RequestOfType(this, type, {});
}

void PoolRecipe::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("startingPoolSize", startingPoolSize);
  v.Field("poolablePrefab", poolablePrefab);
}

}  // namespace zelto
