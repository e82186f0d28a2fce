/*
 * Counts playtime by wall clock from an anchor instead of adding up frames. Load sets the anchor
 * and the base value, TotalPlaytime derives the current total from them, and Save writes that
 * total back. Awake loads first; from then on Update looks for milestones and saves about once a
 * minute. The anchor, base and last value are static, so TotalPlaytime works without a component,
 * while the reported milestones and the save timer belong to the component.
 */
#include "sdk/core/lifetime/korval_lifetime.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/text/number_text.h"

namespace korval {

std::optional<engine::WallClock::TimePoint> KorvalLifetime::_lastCacheTime;
int KorvalLifetime::_cachedPlaytime = 0;
int KorvalLifetime::_lastPlaytime = 0;

namespace {

// Initialising this constant runs the registration during static initialisation, so StaticReset is
// known without a call from start-up code.
const bool kRegistered = [] {
  engine::StaticState::Register("korval.KorvalLifetime", &KorvalLifetime::StaticReset);
  return true;
}();

}  // namespace

// Example: with 100 s cached and 25.9 s since the anchor, the elapsed time is cut to 25 and the
// result is 125. If the clock is then set back an hour, 125 becomes the new base and counting goes
// on from there.
int KorvalLifetime::TotalPlaytime() {
  if (!_lastCacheTime) return std::max(0, engine::PlayerPrefs::GetInt(PlayTimeKey, 0));
  const auto now = engine::WallClock::UtcNow();
  if (now < *_lastCacheTime) {
    _cachedPlaytime = _lastPlaytime;
    _lastCacheTime = now;
  }
  const int64_t elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - *_lastCacheTime).count();
  // Added in 64 bits and capped before the cast, so a huge clock jump gives INT_MAX and not an
  // overflow.
  const int64_t total = std::min<int64_t>(int64_t(_cachedPlaytime) + elapsed, std::numeric_limits<int>::max());
  _lastPlaytime = int(total);
  return _lastPlaytime;
}

void KorvalLifetime::Load() {
  const bool stored = engine::PlayerPrefs::HasKey(PlayTimeKey);
  _lastCacheTime = engine::WallClock::UtcNow();
  _cachedPlaytime = stored ? std::max(0, engine::PlayerPrefs::GetInt(PlayTimeKey, 0)) : 0;
  _lastPlaytime = _cachedPlaytime;
  // Must come after the anchor and base are set, since Save stores what TotalPlaytime computes
  // from them.
  if (!stored) Save();
}

void KorvalLifetime::Save() {
  engine::PlayerPrefs::SetInt(PlayTimeKey, TotalPlaytime());
  engine::PlayerPrefs::Save();
}

// A milestone matches during its whole minute: 180 to 239 s all give 3. While the facade is not
// initialised nothing is marked, so the check is repeated on later frames of that minute.
void KorvalLifetime::CheckpointsControl() {
  const int minutes = TotalPlaytime() / 60;
  Korval* korval = Korval::Existing();
  if (!korval || !korval->Initialized()) return;
  if (std::find(_checkedCheckpoints.begin(), _checkedCheckpoints.end(), minutes) != _checkedCheckpoints.end()) return;
  if (std::find(LifeTimeCheckpoints.begin(), LifeTimeCheckpoints.end(), minutes) == LifeTimeCheckpoints.end()) return;
  if (Korval::KorvalConfigObject && Korval::KorvalConfigObject->korvalytics_debugMode)
    engine::Debug::Log(FormatIndexed("Total Playtime Reached: {0} minutes", {std::to_string(minutes)}));
  // Marked before the dispatch, so a handler that leads back here does not report the same minute
  // twice.
  _checkedCheckpoints.push_back(minutes);
  korval->GetInternalProgressionEventsForSDK().ANALYTICS_MinutePlayed(minutes);
  Save();
}

void KorvalLifetime::SaveInterval() {
  _elapsedTimeForSaving += engine::Time::deltaTime();
  if (_elapsedTimeForSaving >= 60) {
    Save();
    // Restarts from zero; time beyond the 60 s is not carried over.
    _elapsedTimeForSaving = 0;
  }
}

void KorvalLifetime::Awake() {
  Load();
  Korval::ActionOnSessionRestart.Add(this, &KorvalLifetime::OnSessionRestart);
}

void KorvalLifetime::Update() {
  CheckpointsControl();
  SaveInterval();
}

// Load moves the anchor to the moment of resuming, which leaves the paused time out. The Save on
// pausing is what keeps the seconds played before it, because Load starts again from the stored
// value.
void KorvalLifetime::OnApplicationPause(bool paused) {
  if (paused)
    Save();
  else
    Load();
}

void RegisterLifetimeTypes() { engine::TypeRegistry::Add<KorvalLifetime>(); }

}  // namespace korval
