#pragma once
// Vibration: honours the stored on/off switch, vibrates at most once per preset kind and frame, and
// hands the haptics library to an ad and back.
#include "partners/haptics/haptics.h"

namespace game {

class HapticManager {
 public:
  static constexpr const char* STATE_KEY = "zelto_haptics_enabled";

  // `type` only decides the once-per-frame slot; what plays is always the warning preset. The first
  // call of a run marks every kind as played this frame, so it plays nothing.
  static void Trigger(partners::HapticPreset type);
  [[nodiscard]] static bool GetHapticState();
  static void SetHapticState(bool state);
  static void ReleaseHaptic();
  static void InitilaizeHaptic();
};

}  // namespace game
