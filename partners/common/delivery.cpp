/*
 * Runs callbacks in the way set for their name: at once, through the main-thread queue, on a
 * worker thread, when released, or not at all. One mutex guards the modes, queues and flags, and
 * callbacks run outside it so that they may use the deliverer again. Reset ends the worker and
 * cancels what is still waiting.
 */
#include "partners/common/delivery.h"

#include "engine/core/main_thread_queue.h"

namespace partners {

Deliverer::~Deliverer() { Reset(); }

void Deliverer::Set(std::string_view callback, Delivery how) {
  std::lock_guard lock(mutex_);
  modes_[std::string(callback)] = how;
}

Delivery Deliverer::Of(std::string_view callback) const {
  std::lock_guard lock(mutex_);
  auto it = modes_.find(callback);
  // A name with no mode set is delivered immediately.
  return it == modes_.end() ? Delivery::Immediate : it->second;
}

void Deliverer::Deliver(std::string_view callback, std::function<void()> call) {
  switch (Of(callback)) {
    case Delivery::Immediate:
      call();
      return;
    case Delivery::NextFrame: {
      std::lock_guard lock(mutex_);
      // The queue cannot be told to forget a call, so each carries the epoch of its posting.
      // Posted at epoch 4 and run after a Reset made it 5, it does nothing.
      engine::MainThreadQueue::Post([this, epoch = epoch_, call = std::move(call)] {
        {
          std::lock_guard relock(mutex_);
          if (epoch != epoch_) return;
        }
        call();
      });
      return;
    }
    case Delivery::ForeignThread: {
      std::lock_guard lock(mutex_);
      foreign_.push_back(std::move(call));
      // The worker starts with the first foreign call and serves later ones until Reset.
      if (!worker_.joinable()) {
        stop_ = false;
        worker_ = std::thread([this] { Work(); });
      }
      wake_.notify_one();
      return;
    }
    case Delivery::Held: {
      std::lock_guard lock(mutex_);
      held_.push_back(std::move(call));
      return;
    }
    case Delivery::Dropped: {
      std::lock_guard lock(mutex_);
      dropped_.emplace_back(callback);
      return;
    }
  }
}

void Deliverer::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !foreign_.empty(); });
    // A stop request alone does not end the loop: calls still queued are run first.
    if (foreign_.empty()) return;  // stopping with nothing left
    auto call = std::move(foreign_.front());
    foreign_.pop_front();
    // Marks the call taken off the queue as unfinished; without it FlushForeign would see an empty
    // queue and return too early.
    busy_ = true;
    lock.unlock();
    call();
    lock.lock();
    busy_ = false;
    if (foreign_.empty()) idle_.notify_all();
  }
}

void Deliverer::ReleaseHeld() {
  std::vector<std::function<void()>> held;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so the calls run unlocked; one held again meanwhile waits for the next release.
    held.swap(held_);
  }
  for (auto& call : held) call();
}

void Deliverer::FlushForeign() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return foreign_.empty() && !busy_; });
}

std::vector<std::string> Deliverer::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void Deliverer::Reset() {
  std::thread worker;
  {
    std::lock_guard lock(mutex_);
    // Emptied before stop_ is seen, so the worker leaves after its current call instead of running
    // the rest.
    foreign_.clear();
    held_.clear();
    stop_ = true;
    worker = std::move(worker_);
    wake_.notify_all();
  }
  // Joined with the mutex released, because the worker needs it to finish its loop.
  if (worker.joinable()) worker.join();
  std::lock_guard lock(mutex_);
  modes_.clear();
  dropped_.clear();
  busy_ = false;
  // Lowered again so that a later foreign call can start a new worker.
  stop_ = false;
  ++epoch_;
}

}  // namespace partners
