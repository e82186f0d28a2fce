#pragma once
// The waiting instances of one template. A request takes the oldest waiting instance only when
// two or more wait; otherwise it makes a new one (the one waiting alone stays queued). The pool
// never shrinks and has no upper bound: instances made on demand join the queue when returned.
//
// Owned by the PoolingManager. The pool does not own its instances (the scene does); an instance
// destroyed while waiting leaves the queue, and instances outliving the pool become pool-less.
#include <functional>
#include <vector>

#include "engine/core/transform.h"
#include "foundation/logging/named_logger.h"
#include "foundation/pooling/ring_queue.h"

namespace zelto {

class PoolRecipe;
class StandardPoolable;

class Pool {
 public:
  using Callback = std::function<void(StandardPoolable*)>;

  // Makes the recipe's starting instances (none for a size of 0 or less) under `parent`.
  // Throws std::invalid_argument when the recipe has no template.
  Pool(const PoolRecipe& recipe, engine::Transform* parent);
  ~Pool();
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // An active instance. `beforeActivatingCallback` (may be empty) runs on it while it is still
  // inactive (set its position and data there); if it throws, the instance goes back in the queue
  // and the error reaches the caller.
  StandardPoolable* Request(const Callback& beforeActivatingCallback = {});
  // Takes an instance back; one already inside is left alone.
  void Reclaim(StandardPoolable* poolable);
  // A new inactive instance belonging to this pool, not queued.
  StandardPoolable* CreatePoolable();

  [[nodiscard]] size_t waitingCount() const { return poolQueue_.size(); }
  [[nodiscard]] StandardPoolable* poolablePrefab() const { return poolablePrefab_.Get(); }
  [[nodiscard]] engine::Transform* poolableParent() const { return poolableParent_.Get(); }

 private:
  friend class StandardPoolable;
  void Forget(StandardPoolable* poolable);

  NamedLogger logger_{"Pool"};
  engine::Ref<StandardPoolable> poolablePrefab_;
  engine::Ref<engine::Transform> poolableParent_;
  RingQueue<StandardPoolable*> poolQueue_;
  std::vector<StandardPoolable*> members_;  // every instance made, so the pool can unlink them when it goes
};

}  // namespace zelto
