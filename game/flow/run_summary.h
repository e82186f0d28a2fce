#pragma once
// What a run did, in words: the log lines of the run's road as it goes, and the game's part of
// the summary `zelto play` prints at the end.
#include <string>

namespace game {
// Logs the road of a run as it goes: each scene loaded, and the level session starting; notes the
// minutes-played milestones the SDK reports.
void WatchRun();
// The game's part of the run summary, by topic; each is empty or a run of sentences, each sentence
// starting with a space.
struct RunSummary {
  std::string session;      // the level session, playtime, the walk and the touches
  std::string progress;     // inventory, bag, stats and upgrades, exchanges, tutorial, maps and deaths
  std::string fight;        // pools, brains and the fight on the maps
  std::string screens;      // minimap and popups
  std::string soundAndAds;  // sounds, haptics and ads
};
RunSummary DescribeRun();
}  // namespace game
