#pragma once
// What a run did, in words: the log lines of the run's road as it goes, and the game's part of
// the summary `zelto play` prints at the end.
#include <string>

namespace game {
// Logs the road of a run as it goes: each scene loaded, and the level session starting; notes the
// minutes-played milestones the SDK reports.
void WatchRun();
// The game's part of the run summary: one or more sentences on the state reached.
std::string DescribeRun();
}  // namespace game
