#pragma once
// Identity of a member-function handler (its object and method), so a multicast list can remove
// the subscription made with the same pair, as delegate equality does.
#include <cstring>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

struct HandlerKey {
  const void* owner = nullptr;
  unsigned char method[2 * sizeof(void*)] = {};

  template <class T, class M>
  static HandlerKey Of(T* owner, M method) {
    static_assert(sizeof(M) <= sizeof(HandlerKey::method));
    HandlerKey k;
    k.owner = owner;
    std::memcpy(k.method, &method, sizeof(M));
    return k;
  }

  bool operator==(const HandlerKey& o) const {
    return owner == o.owner && std::memcmp(method, o.method, sizeof method) == 0;
  }
};

// The owner as an engine object when it is one, so a destroyed owner's handler can be skipped.
template <class T>
const Object* HandlerOwner(T* p) {
  if constexpr (std::is_base_of_v<Object, T>)
    return p;
  else
    return nullptr;
}

}  // namespace engine
