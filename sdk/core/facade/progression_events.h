/*
 * Pure interface between game code and the progression front: levels are reported by number,
 * everything else by name. LevelComplete and LevelFail are the two alternative ways to close what
 * LevelStart opened.
 */
#pragma once
// The progression events the game reports through Korval::ANALYTICS_ProgressionEvents().
#include <string>

namespace korval {

class IProgressionEvents {
 public:
  virtual ~IProgressionEvents() = default;
  virtual void LevelStart(int level) = 0;
  virtual void LevelComplete(int level) = 0;
  virtual void LevelFail(int level) = 0;
  virtual void TutorialStart(const std::string& tutorialName) = 0;
  virtual void TutorialComplete(const std::string& tutorialName) = 0;
  virtual void AreaUnlocked(const std::string& areaName) = 0;
  virtual void CharacterUnlocked(const std::string& characterName) = 0;
  virtual void FeatureUnlocked(const std::string& featureName) = 0;
};

}  // namespace korval
