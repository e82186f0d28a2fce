#pragma once
// The player's total playtime over all runs, kept in the preference store under
// "KorvalTotalPlayTime" (whole seconds), and the minute milestones of it reported through the
// progression front. Placed in the bootstrap scene (under the initializer, so it lives with the
// facade); it stops counting between a pause and the next resume.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/wall_clock.h"

namespace korval {

class KorvalLifetime : public engine::Behaviour {
  ENGINE_OBJECT(KorvalLifetime, engine::Behaviour)
 public:
  static constexpr std::array<int, 10> LifeTimeCheckpoints = {1, 3, 5, 10, 15, 20, 30, 60, 120, 240};
  static constexpr const char* PlayTimeKey = "KorvalTotalPlayTime";

  // Seconds of total playtime: the cached value plus the whole seconds since it was loaded, in
  // 0..INT_MAX. Before the first load of a run it is the stored value. A wall clock set back
  // re-anchors the count at the last value given, so it never runs backwards.
  [[nodiscard]] static int TotalPlaytime();

  // Reads the stored playtime and restarts the cache clock; a new player starts at 0, saved at once.
  void Load();
  // Stores TotalPlaytime and writes the preference store now.
  void Save();
  // Reports a milestone minute once the facade is initialised (once per component).
  void CheckpointsControl();
  // Saves once per 60 s of frame time.
  void SaveInterval();
  void OnSessionRestart() { Load(); }

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Save(); }

  // Back to a fresh run: no load yet (StaticState).
  static void StaticReset() {
    _lastCacheTime.reset();
    _cachedPlaytime = 0;
    _lastPlaytime = 0;
  }

 private:
  static std::optional<engine::WallClock::TimePoint> _lastCacheTime;
  static int _cachedPlaytime;
  static int _lastPlaytime;  // the last value TotalPlaytime gave

  std::vector<int> _checkedCheckpoints;
  float _elapsedTimeForSaving = 0;
};

// Registers the lifetime clock's type. Call once at start-up.
void RegisterLifetimeTypes();

}  // namespace korval
