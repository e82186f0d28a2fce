/*
 * Applies the frame rate and screen settings at Start, then waits for SDKInitializer's launch
 * event, whose handler loads the game scene. The settings come before the check for the gate, so
 * they hold even when it is absent.
 */
#include "game/flow/entry_scene_handler.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "game/flow/scene_loader.h"
#include "game/flow/sdk_initializer.h"

namespace game {

void EntrySceneHandler::Awake() {
  MonoSingleton::Awake();
  // Only the accepted instance is kept across scene loads, not a stray duplicate.
  if (!IsStray()) engine::Object::DontDestroyOnLoad(gameObject());
}

// For example 60000/1001 is about 59.94 and gives 59, 144/1 gives 60, and 24/1 gives 30.
int EntrySceneHandler::TargetFrameRateFor(uint32_t numerator, uint32_t denominator) {
  const double ratio = double(numerator) / double(denominator);
  // Only a finite ratio reaches the integer conversion; truncation toward zero as the display reports it.
  if (!std::isfinite(ratio)) return 30;
  const double whole = std::trunc(ratio);
  // The limits are applied to the double, so the int conversion below only sees values from 30 to
  // 60.
  if (whole < 30.0) return 30;
  if (whole > 60.0) return 60;
  return int(whole);
}

void EntrySceneHandler::Start() {
  const auto rate = engine::Screen::currentResolution().refreshRateRatio;
  engine::Application::SetTargetFrameRate(TargetFrameRateFor(rate.numerator, rate.denominator));
  engine::QualitySettings::SetVSyncCount(0);
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  SDKInitializer* gate = SDKInitializer::instance.Get();
  if (!gate) {
    engine::Debug::LogError("EntrySceneHandler: the entry scene holds no SDKInitializer, so the game scene is never loaded");
    return;
  }
  gate->InitLaunchedEvent.Subscribe(this, &EntrySceneHandler::OnSDKInitLaunched);
}

void EntrySceneHandler::OnSDKInitLaunched() { SceneLoader::LoadScene(FIRST_SCENE_INDEX, false); }

}  // namespace game
