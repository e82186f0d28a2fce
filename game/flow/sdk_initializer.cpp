#include "game/flow/sdk_initializer.h"

#include "engine/core/log.h"

namespace game {

void SDKInitializer::Awake() {
  MonoSingleton::Awake();
  if (!IsStray()) engine::Object::DontDestroyOnLoad(gameObject());
}

void SDKInitializer::Start() { StartRoutine(Launch()); }

engine::Routine SDKInitializer::Launch() {
  // Every start step of the scene has run by now, so subscribers that attach there hear it.
  co_await engine::NextFrame{};
  InitLaunchedEvent.Raise();
}

bool SDKInitializer::SDKsInitialized() { return bool(instance); }

void SDKInitializer::Log(std::string_view msg) {
  engine::Debug::Log((SDKsInitialized() ? "(Analytics) " : "(Analytics - Not Initialized) ") + std::string(msg));
}

}  // namespace game
