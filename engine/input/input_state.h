#pragma once
// Engine-internal: queued touch events and the frame's touches.
#include <vector>

#include "engine/input/input.h"

namespace engine::input_detail {

enum class EventKind { Down, Move, Up };

struct PendingEvent {
  EventKind kind;
  int fingerId;
  Vector2 position;
  bool hasPosition;
};

void Queue(const PendingEvent& event);
// Turns the queued events into this frame's touches (the input phase).
void BuildFrame();
// Focus lost: every touch reads Canceled next frame; events not yet seen are dropped.
void CancelAll();
void Reset();

}  // namespace engine::input_detail
