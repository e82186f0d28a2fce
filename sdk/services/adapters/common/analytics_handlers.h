/*
 * Puts one adapter's methods on the facade's analytics lists through a single template, so every
 * adapter type that uses it is registered for the same events.
 */
#pragma once
// The facade's analytics lists that both analytics adapters take, appended in one order: an
// adapter type offers LevelStart ... GameEconomyChanged and CustomEvent(key, float value).
#include <string>

#include "sdk/core/facade/korval.h"

namespace korval {

// The compiler checks the contract: a type that lacks one of the methods named below does not
// build. The adapter is passed as a plain pointer.
template <class T>
void AddAnalyticsEventHandlers(T* adapter) {
  Korval::ActionsAnalyticsLevelStart.Add(adapter, &T::LevelStart);
  Korval::ActionsAnalyticsLevelComplete.Add(adapter, &T::LevelComplete);
  Korval::ActionsAnalyticsLevelFail.Add(adapter, &T::LevelFail);
  Korval::ActionsAnalyticsMinutePlayed.Add(adapter, &T::MinutePlayed);
  Korval::ActionsAnalyticsFirstInterstitial.Add(adapter, &T::FirstInterstitial);
  Korval::ActionsAnalyticsFirstBanner.Add(adapter, &T::FirstBanner);
  Korval::ActionsAnalyticsFirstRewarded.Add(adapter, &T::FirstRewarded);
  Korval::ActionsAnalyticsFirstPurchase.Add(adapter, &T::FirstPurchase);
  Korval::ActionsAnalyticsTutorialStart.Add(adapter, &T::TutorialStart);
  Korval::ActionsAnalyticsTutorialComplete.Add(adapter, &T::TutorialComplete);
  Korval::ActionsAnalyticsAreaUnlocked.Add(adapter, &T::AreaUnlock);
  Korval::ActionsAnalyticsCharacterUnlocked.Add(adapter, &T::CharacterUnlock);
  Korval::ActionsAnalyticsFeatureUnlocked.Add(adapter, &T::FeatureUnlock);
  Korval::ActionsAnalyticsGameEconomyChanged.Add(adapter, &T::GameEconomyChanged);
  // The cast picks the overload with a key and a float; if T has several CustomEvent methods, the
  // bare name would be ambiguous.
  Korval::ActionsAnalyticsCustomEvent.Add(adapter, static_cast<void (T::*)(const std::string&, float)>(&T::CustomEvent));
}

}  // namespace korval
