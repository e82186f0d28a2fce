/*
 * Sends each progression event through one helper, Run, which logs, dispatches to the matching
 * Korval list and then runs an optional follow-up step. Only the three level events have such a
 * step: they start or end a frame-rate tracker through ANALYTICS_PerformanceTracking. The link
 * between a level's start and its end is the tracker id built from the level number, as no level
 * state is kept here. The operations for SDK code take the same path; the minute milestones come
 * from KorvalLifetime.
 */
#include "sdk/core/fronts/progression_events_class.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/text/number_text.h"

namespace korval {
namespace {

using engine::Debug;

// Start and end must build the same id, or the end would not find the tracker. Level 7 gives
// "Level7_FPS".
std::string LevelTrackerId(int level) { return FormatIndexed("Level{0}_FPS", {std::to_string(level)}); }

// Start line, dispatch, end line; nothing in the editor. `after` runs between the dispatch and the
// end line (the level tracker step), so handlers see the event first.
template <class List, class... Args>
void Run(const std::string& debugName, const std::string& operation, const std::string& startText, List& list,
         std::function<void()> after, Args&&... args) {
  // Returning here skips `after` as well, so no level tracker is started or ended in the editor.
  if (engine::Application::isEditor()) return;
  Debug::Log(debugName + startText);
  list.Invoke(std::forward<Args>(args)...);
  // Events without a follow-up pass {}, which makes an empty std::function; calling that would
  // throw, hence the test.
  if (after) after();
  Debug::Log(debugName + ".ANALYTICS_" + operation + " end");
}

}  // namespace

// The tracker saves a snapshot every second. Starting the same level again before it was completed
// or failed keeps the running tracker and its snapshots, and the factory logs a warning. The
// lambda may capture `level` by reference because Run calls it before returning.
void ProgressionEventsClass::LevelStart(int level) {
  Run(_debugName, "LevelStart", ".ANALYTICS_LevelStart start level: " + std::to_string(level),
      Korval::ActionsAnalyticsLevelStart,
      [&] { ANALYTICS_PerformanceTracking.PerformanceTrackingStart(LevelTrackerId(level), TrackingType::Fps, SaveDataType::Periodic, 1); },
      level);
}

// Handlers of the level event run first; ending the tracker then makes a second dispatch, to the
// performance handlers, with the level's snapshots. If no tracker runs for this level, that second
// dispatch does not happen.
void ProgressionEventsClass::LevelComplete(int level) {
  Run(_debugName, "LevelComplete", ".ANALYTICS_LevelComplete start level: " + std::to_string(level),
      Korval::ActionsAnalyticsLevelComplete,
      [&] { ANALYTICS_PerformanceTracking.PerformanceTrackingEnd(LevelTrackerId(level)); }, level);
}

// Ends the same tracker id as LevelComplete, so whichever of the two comes first reports the
// frame-rate data and the other finds no tracker.
void ProgressionEventsClass::LevelFail(int level) {
  Run(_debugName, "LevelFail", ".ANALYTICS_LevelFail start level: " + std::to_string(level),
      Korval::ActionsAnalyticsLevelFail,
      [&] { ANALYTICS_PerformanceTracking.PerformanceTrackingEnd(LevelTrackerId(level)); }, level);
}

void ProgressionEventsClass::TutorialStart(const std::string& tutorialName) {
  Run(_debugName, "TutorialStart", ".ANALYTICS_TutorialStart start tutorialName: " + tutorialName,
      Korval::ActionsAnalyticsTutorialStart, {}, tutorialName);
}

void ProgressionEventsClass::TutorialComplete(const std::string& tutorialName) {
  Run(_debugName, "TutorialComplete", ".ANALYTICS_TutorialComplete start tutorialName: " + tutorialName,
      Korval::ActionsAnalyticsTutorialComplete, {}, tutorialName);
}

void ProgressionEventsClass::AreaUnlocked(const std::string& areaName) {
  Run(_debugName, "AreaUnlocked", ".ANALYTICS_AreaUnlocked start areaName : " + areaName,
      Korval::ActionsAnalyticsAreaUnlocked, {}, areaName);
}

void ProgressionEventsClass::CharacterUnlocked(const std::string& characterName) {
  Run(_debugName, "CharacterUnlocked", ".ANALYTICS_CharacterUnlocked start characterName : " + characterName,
      Korval::ActionsAnalyticsCharacterUnlocked, {}, characterName);
}

void ProgressionEventsClass::FeatureUnlocked(const std::string& featureName) {
  Run(_debugName, "FeatureUnlocked", ".ANALYTICS_FeatureUnlocked start featureName : " + featureName,
      Korval::ActionsAnalyticsFeatureUnlocked, {}, featureName);
}

void ProgressionEventsClass::ANALYTICS_MinutePlayed(int minutes) {
  Run(_debugName, "MinutePlayed", ".ANALYTICS_MinutePlayed start minutes: " + std::to_string(minutes),
      Korval::ActionsAnalyticsMinutePlayed, {}, minutes);
}

// The product id goes to the handlers but not into the log line. Nothing here remembers earlier
// calls: this and the other ANALYTICS_First operations dispatch on each call, so the caller
// decides what counts as first.
void ProgressionEventsClass::ANALYTICS_FirstPurchase(const std::string& productId) {
  Run(_debugName, "FirstPurchase", ".ANALYTICS_FirstPurchase start", Korval::ActionsAnalyticsFirstPurchase, {},
      productId);
}

void ProgressionEventsClass::ANALYTICS_FirstInterstitial() {
  Run(_debugName, "FirstInterstitial", ".ANALYTICS_FirstInterstitial start ", Korval::ActionsAnalyticsFirstInterstitial,
      {});
}

void ProgressionEventsClass::ANALYTICS_FirstRewarded(const std::string& placement) {
  Run(_debugName, "FirstRewarded", ".ANALYTICS_FirstRewarded start placement: " + placement,
      Korval::ActionsAnalyticsFirstRewarded, {}, placement);
}

void ProgressionEventsClass::ANALYTICS_FirstBanner() {
  Run(_debugName, "FirstBanner", ".ANALYTICS_FirstBanner start ", Korval::ActionsAnalyticsFirstBanner, {});
}

}  // namespace korval
