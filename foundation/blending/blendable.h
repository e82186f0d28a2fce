#pragma once
// Values that approach a target smoothly, one step per frame, as their host calls Blend.
#include <algorithm>

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "foundation/utilities/zelto_utilities.h"

namespace zelto {

template <class T>
class BaseBlendable {
 public:
  virtual ~BaseBlendable() = default;

  T currentValue{};
  T targetValue{};
  float smoothing = 0.0f;       // a negative rate is stored as 0 at the next Blend
  bool useUnscaledTime = false;

  // Advances one frame: the unscaled or scaled frame time, times `multiplier`.
  void Blend(float multiplier) {
    if (smoothing < 0.0f) smoothing = 0.0f;
    const float dt = (useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime()) * multiplier;
    DoBlend(dt);
  }
  virtual void DoBlend(float dt) = 0;

  void Reflect(engine::Visitor& v) {
    v.Field("currentValue", currentValue);
    v.Field("targetValue", targetValue);
    v.Field("smoothing", smoothing);
    v.Field("useUnscaledTime", useUnscaledTime);
  }
};

class BlendableFloat : public BaseBlendable<float> {
 public:
  void DoBlend(float dt) override { currentValue = ZeltoUtilities::Decay(currentValue, targetValue, smoothing, dt); }
};

class BlendableVector3 : public BaseBlendable<engine::Vector3> {
 public:
  void DoBlend(float dt) override { currentValue = ZeltoUtilities::Decay(currentValue, targetValue, smoothing, dt); }
};

// Spherical kinds move a linear fraction (smoothing * dt, clamped to [0, 1]) of the way per step.
class BlendableVector3_Slerp : public BaseBlendable<engine::Vector3> {
 public:
  void DoBlend(float dt) override {
    currentValue = engine::Vector3::Slerp(currentValue, targetValue, std::clamp(smoothing * dt, 0.0f, 1.0f));
  }
};

class BlendableQuaternion : public BaseBlendable<engine::Quaternion> {
 public:
  void DoBlend(float dt) override {
    currentValue = engine::Quaternion::Slerp(currentValue, targetValue, std::clamp(smoothing * dt, 0.0f, 1.0f));
  }
};

}  // namespace zelto
