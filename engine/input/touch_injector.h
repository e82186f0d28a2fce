#pragma once
// Touches as a touch screen reports them, for tests and backends. Injected events reach Input in
// the next frame's input phase, in the order given. A move or lift of a finger that is not down
// is dropped; a second down of a finger that is down counts as a move.
#include "engine/math/vector2.h"

namespace engine {

class TouchInjector {
 public:
  TouchInjector() = delete;
  static void Down(int fingerId, const Vector2& position);
  static void Move(int fingerId, const Vector2& position);
  // Lifts the finger where it last was.
  static void Up(int fingerId);
  static void Up(int fingerId, const Vector2& position);
};

}  // namespace engine
