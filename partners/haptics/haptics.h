#pragma once
// Stand-in for the device's haptics library: preset vibration patterns, a plain vibration, and a
// release and initialisation around whatever else takes the vibrator (an ad). It keeps a record of
// everything asked of it, with the frame, for the run summary and tests. Main thread only.
//
// The library is ready from start-up; after Release() presets are dropped (and recorded as
// dropped) until Initialize().
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/reflect.h"

namespace partners {

enum class HapticPreset {
  None = -1,
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
};

class Haptics {
 public:
  enum class Kind { Initialize, Release, Preset, Dropped, Vibration };
  struct Record {
    Kind kind;
    HapticPreset preset;  // None for the kinds without one
    int frame;
  };

  static void Initialize();
  static void Release();
  [[nodiscard]] static bool released();
  static void PlayPreset(HapticPreset preset);
  static void Vibrate();  // the device's plain vibration; not affected by Release

  [[nodiscard]] static const std::vector<Record>& records();
  [[nodiscard]] static int Count(Kind kind);
};

}  // namespace partners

template <>
struct engine::EnumValues<partners::HapticPreset> {
  static std::span<const EnumValue> Get();
};
