#pragma once
// The facade's progression front: levels, tutorials, unlocks (for the game) and minute
// milestones and first ads or purchases (for SDK code). Each operation logs a start and an end
// line around a dispatch to its Korval list; none does anything in the editor.
#include <string>

#include "sdk/core/facade/progression_events.h"
#include "sdk/core/fronts/performance_tracking_class.h"

namespace korval {

class ProgressionEventsClass : public IProgressionEvents {
 public:
  explicit ProgressionEventsClass(std::string debugName)
      : ANALYTICS_PerformanceTracking("KorvalProgression"), _debugName(std::move(debugName)) {}

  // After its handlers, LevelStart starts the periodic frame-rate tracker "Level<level>_FPS";
  // LevelComplete and LevelFail end it.
  void LevelStart(int level) override;
  void LevelComplete(int level) override;
  void LevelFail(int level) override;
  void TutorialStart(const std::string& tutorialName) override;
  void TutorialComplete(const std::string& tutorialName) override;
  void AreaUnlocked(const std::string& areaName) override;
  void CharacterUnlocked(const std::string& characterName) override;
  void FeatureUnlocked(const std::string& featureName) override;

  // SDK-internal.
  void ANALYTICS_MinutePlayed(int minutes);
  void ANALYTICS_FirstPurchase(const std::string& productId);
  void ANALYTICS_FirstInterstitial();
  void ANALYTICS_FirstRewarded(const std::string& placement);
  void ANALYTICS_FirstBanner();

  PerformanceTrackingClass ANALYTICS_PerformanceTracking;

 private:
  std::string _debugName;
};

}  // namespace korval
