#pragma once
// The component on the root of every pooled template. An instance is either inside its pool
// (inactive, under its pool parent, waiting in the queue) or out (active, anywhere). Its events
// fire after the change: leave once it is active, return once it is inactive again.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"

namespace zelto {

class Pool;

class StandardPoolable : public engine::Behaviour {
  ENGINE_OBJECT(StandardPoolable, engine::Behaviour)
 public:
  StandardPoolable() = default;
  ~StandardPoolable() override;

  engine::Event<StandardPoolable*> PoolLeaveEvent;   // the instance has left its pool and is active
  engine::Event<StandardPoolable*> PoolReturnEvent;  // the instance is back in its pool, inactive

  bool insidePool = false;
  // Its pool; none for an object placed in a scene or made without a pool, and once the pool is gone.
  Pool* pool = nullptr;
  engine::Ref<engine::Transform> poolParent;  // where it waits while inside the pool

  // Ends the current use: back to the pool when it has one (a second call does nothing), else the
  // object is destroyed. All code ends pooled objects this way.
  void Dispose();

  // Called by the pool.
  void InitPoolable(Pool* owner, engine::Transform* parent);
  void HandlePoolLeave();
  void HandlePoolReturn();
};

}  // namespace zelto
