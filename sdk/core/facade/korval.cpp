/*
 * Holds the facade's start and its session clock: AwakeImpl starts the boot routine, and the pause
 * handler measures how long the game was away.
 */
#include "sdk/core/facade/korval.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace korval {

Korval::Korval() : ANALYTICS_GameEconomyEvents("Korval"), _analyticsProgressionEvents("Korval") {}

const std::string& Korval::ObjectName() const { return gameObject()->name(); }

void Korval::AwakeImpl() {
  engine::Debug::Log(ObjectName() + ".AwakeImpl Initializing Korval SDK");
  StartRoutine(Initialize());
  // Gives a resume that comes before any pause a starting point to measure from.
  _lastTimeTheGamePaused = engine::Time::realtimeSinceStartup();
  ActionOnSessionRestart.Add(this, &Korval::ResetKorvalSessionValues);
}

void Korval::ResetKorvalSessionValues() {
  m_IsRewardedShowed = false;
  m_IsInterstitialShowed = false;
  m_IsBannerShowed = false;
  _lastTimeTheGamePaused = engine::Time::realtimeSinceStartup();
}

void Korval::OnApplicationPause(bool paused) {
  // Integrations hear of the change before any session timeout is raised.
  ActionsAnalyticsOnPauseStateChange.Invoke(paused);
  const float now = engine::Time::realtimeSinceStartup();
  if (paused) {
    engine::Debug::Log(ObjectName() + " game lost focus");
    _lastTimeTheGamePaused = now;
    return;
  }
  engine::Debug::Log(ObjectName() + " game gained focus");
  // The limit itself does not count: 1800 s away keeps the session, 1801 s calls the slot if it is
  // bound.
  if (now - _lastTimeTheGamePaused > SessionTimeoutInSeconds && ActionsAnalyticSessionTimeout.IsBound())
    ActionsAnalyticSessionTimeout.Invoke();
}

void RegisterFacadeTypes() { engine::TypeRegistry::Add<Korval>(); }

}  // namespace korval
