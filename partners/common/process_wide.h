#pragma once
// The one instance of a stand-in, made on first use and put back to its start state (its Reset)
// with the engine's static state. A stand-in befriends this function to keep its constructor private.
#include "engine/core/static_state.h"

namespace partners {

template <class T>
T& ProcessWide(const char* resetKey) {
  static T* instance = [resetKey] {
    T* made = new T;
    engine::StaticState::Register(resetKey, [] { instance->Reset(); });
    return made;
  }();
  return *instance;
}

}  // namespace partners
