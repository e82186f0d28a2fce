/*
 * Keeps reset functions under string keys in one process-wide list guarded by a mutex.
 */
#include "engine/core/static_state.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::pair<std::string, std::function<void()>>> entries;
};

Registry& GetRegistry() {
  // Never deleted, so the registry also stays usable while static objects are being destroyed at
  // exit.
  static Registry* registry = new Registry;  // used from static initializers of other files
  return *registry;
}

}  // namespace

void StaticState::Register(std::string key, std::function<void()> reset) {
  Registry& registry = GetRegistry();
  std::lock_guard lock(registry.mutex);
  for (auto& entry : registry.entries) {
    if (entry.first == key) {
      entry.second = std::move(reset);
      return;
    }
  }
  registry.entries.emplace_back(std::move(key), std::move(reset));
}

void StaticState::ResetAll() {
  Registry& registry = GetRegistry();
  std::vector<std::function<void()>> resets;
  {
    // Copied under the lock but called after its release: std::mutex is not recursive, so a reset
    // calling Register would otherwise lock it twice.
    std::lock_guard lock(registry.mutex);
    for (const auto& entry : registry.entries) resets.push_back(entry.second);
  }
  for (const auto& reset : resets) {
    if (reset) reset();
  }
}

}  // namespace engine
