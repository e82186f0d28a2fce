#pragma once
// Resets of static state, registered by whatever keeps some, so a test starts as a fresh run.

#include <functional>
#include <string>

namespace engine {

// Registry of functions that put static state back to its start-up value, so each test (or a
// restart in place) begins like a fresh run of the app. Thread-safe.
class StaticState {
 public:
  // Registering a key again replaces its function but keeps its original place in the order.
  static void Register(std::string key, std::function<void()> reset);
  // Calls every registered reset in registration order. A reset may itself call Register.
  static void ResetAll();
};

}  // namespace engine
