/*
 * Carries out an instance's moves in and out of its pool, while the Pool decides when they happen
 * and manages the queue. Without a pool, Dispose destroys the object instead.
 */
#include "foundation/pooling/standard_poolable.h"

#include "engine/core/game_object.h"
#include "foundation/pooling/pool.h"

namespace zelto {

StandardPoolable::~StandardPoolable() {
  // A destroyed instance must not stay in its pool's queue or member list.
  if (pool) pool->Forget(this);
}

void StandardPoolable::Dispose() {
  if (pool)
    pool->Reclaim(this);
  else
    engine::Object::Destroy(gameObject());
}

void StandardPoolable::InitPoolable(Pool* owner, engine::Transform* parent) {
  pool = owner;
  poolParent = parent;
  // Set directly, without raising the return event, since a new instance has not been in use yet.
  insidePool = true;
  transform()->SetParent(parent, true);
  gameObject()->SetActive(false);
}

void StandardPoolable::HandlePoolLeave() {
  insidePool = false;
  gameObject()->SetActive(true);
  PoolLeaveEvent.Raise(this);
}

void StandardPoolable::HandlePoolReturn() {
  engine::Transform* parent = poolParent.Get();
  // Users may have moved the instance elsewhere, so it is reparented only if needed.
  if (transform()->parent() != parent) transform()->SetParent(parent, true);
  gameObject()->SetActive(false);
  insidePool = true;
  PoolReturnEvent.Raise(this);
}

}  // namespace zelto
