/*
 * Holds posted work in a mutex-guarded list, which Drain swaps out and runs in posting order.
 */
#include "engine/core/main_thread_queue.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& Pending() {
  static std::vector<std::function<void()>> q;
  return q;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(Mutex());
  Pending().push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(Mutex());
    batch.swap(Pending());
  }
  // Runs without the lock, so work may call Post without deadlock.
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Debug::LogException(std::string("Main-thread work failed: ") + e.what());
    }
  }
}

// Discards only waiting work; a batch Drain has already taken still runs.
void MainThreadQueue::Reset() {
  std::lock_guard lock(Mutex());
  Pending().clear();
}

}  // namespace engine
