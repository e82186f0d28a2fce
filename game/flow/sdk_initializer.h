#pragma once
// The launch gate of the entry scene: one frame after its start step it raises InitLaunchedEvent,
// once per run.
#include <string_view>

#include "engine/core/event.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class SDKInitializer : public zelto::MonoSingleton<SDKInitializer> {
  ENGINE_OBJECT(SDKInitializer, zelto::MonoSingleton<SDKInitializer>)
 public:
  engine::Event<> InitLaunchedEvent;

  void Awake() override;
  void Start() override;

  // True when an SDKInitializer instance exists.
  static bool SDKsInitialized();
  static void Log(std::string_view msg);

 private:
  engine::Routine Launch();
};

}  // namespace game
