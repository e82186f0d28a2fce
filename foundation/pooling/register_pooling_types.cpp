/*
 * Adds the recipe asset, the poolable components and the manager to the engine's type registry,
 * the base poolable ahead of its particle variant.
 */
#include "foundation/pooling/register_pooling_types.h"

#include "engine/core/type_info.h"
#include "foundation/pooling/particle_poolable.h"
#include "foundation/pooling/pool_recipe.h"
#include "foundation/pooling/pooling_manager.h"

namespace zelto {
void RegisterPoolingTypes() {
  engine::TypeRegistry::Add<PoolRecipe>();
  engine::TypeRegistry::Add<StandardPoolable>();
  engine::TypeRegistry::Add<ParticlePoolable>();
  engine::TypeRegistry::Add<PoolingManager>();
}
}  // namespace zelto
