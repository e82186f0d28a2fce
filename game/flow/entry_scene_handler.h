#pragma once
// Runs in the entry scene: fixes the frame rate and screen settings, then loads the game scene
// when the launch gate opens.
#include "foundation/singletons/mono_singleton.h"

namespace game {

class EntrySceneHandler : public zelto::MonoSingleton<EntrySceneHandler> {
  ENGINE_OBJECT(EntrySceneHandler, zelto::MonoSingleton<EntrySceneHandler>)
 public:
  static constexpr int FIRST_SCENE_INDEX = 2;  // the game scene

  void Awake() override;
  void Start() override;
  void OnSDKInitLaunched();

  // The display's refresh rate as a target frame rate: truncated, 30..60. A ratio that is not a
  // finite number (zero denominator) gives 30.
  static int TargetFrameRateFor(uint32_t numerator, uint32_t denominator);
};

}  // namespace game
