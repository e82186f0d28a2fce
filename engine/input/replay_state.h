#pragma once

namespace engine::input_detail {
// Queues the replay's events that are due by this frame's unscaled time.
void InjectDueReplayEvents();
}  // namespace engine::input_detail
