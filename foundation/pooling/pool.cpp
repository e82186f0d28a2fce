/*
 * Hands instances out of a queue and takes them back, creating more when too few wait. The member
 * list covers instances both inside and outside the queue, which lets the destructor cut every
 * back pointer.
 */
#include "foundation/pooling/pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "foundation/pooling/pool_recipe.h"
#include "foundation/pooling/standard_poolable.h"

namespace zelto {

// The queue gets room for twice the starting count, so 8 gives 16 slots; a negative count is
// treated as 0.
Pool::Pool(const PoolRecipe& recipe, engine::Transform* parent)
    : poolablePrefab_(recipe.poolablePrefab.Get()),
      poolableParent_(parent),
      poolQueue_(size_t(std::max(recipe.startingPoolSize, 0)) * 2) {
  if (!poolablePrefab_) throw std::invalid_argument("Pool: recipe '" + recipe.DisplayName() + "' has no template");
  try {
    for (int i = 0; i < recipe.startingPoolSize; ++i) poolQueue_.Push(CreatePoolable());
  } catch (...) {
    // No half-made pool: its instances would point at a pool that never came to be.
    for (StandardPoolable* p : members_) {
      // Unlinked before destruction, so that the instance's destructor does not call Forget and
      // erase from the list being walked.
      p->pool = nullptr;
      engine::Object::Destroy(p->gameObject());
    }
    throw;
  }
}

Pool::~Pool() {
  for (StandardPoolable* p : members_) p->pool = nullptr;
}

StandardPoolable* Pool::CreatePoolable() {
  StandardPoolable* prefab = poolablePrefab_.Get();
  if (!prefab) throw std::runtime_error("Pool: the template of the pool with parent '" +
                                        (poolableParent_ ? poolableParent_->name() : std::string("none")) + "' is gone");
  StandardPoolable* instance = engine::Instantiate(prefab);
  // Recorded before initialisation, so the constructor's cleanup also reaches an instance whose
  // setup throws.
  members_.push_back(instance);
  instance->InitPoolable(this, poolableParent_.Get());
  return instance;
}

StandardPoolable* Pool::Request(const Callback& beforeActivatingCallback) {
  StandardPoolable* instance;
  if (poolQueue_.size() >= 2) {
    instance = poolQueue_.Pop();
  } else {
    if (engine::Application::isDevelopmentBuild())
      logger_.Log("No more inactive objects inside pool with parent: " +
                  (poolableParent_ ? poolableParent_->name() : std::string()));
    instance = CreatePoolable();
  }
  if (beforeActivatingCallback) {
    try {
      beforeActivatingCallback(instance);
    } catch (...) {
      // Still inactive and inside: back in the queue, so it is not lost to the pool.
      if (instance->insidePool && !poolQueue_.Contains(instance)) poolQueue_.Push(instance);
      throw;
    }
  }
  instance->HandlePoolLeave();
  return instance;
}

void Pool::Reclaim(StandardPoolable* poolable) {
  // The flag stops a second return from queueing the same instance twice, which would give it to
  // two users.
  if (!poolable || poolable->insidePool) return;
  // Return handlers run before the push, so a request made from one of them cannot receive this
  // instance.
  poolable->HandlePoolReturn();
  poolQueue_.Push(poolable);
}

void Pool::Forget(StandardPoolable* poolable) {
  poolQueue_.Remove(poolable);
  std::erase(members_, poolable);
}

}  // namespace zelto
