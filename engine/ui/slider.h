#pragma once
// A value between minValue and maxValue (clamped, optionally whole numbers). onValueChanged is
// raised when the value changes, also when a new range moves it. `fillRect` (optional) is
// stretched from the left to the value's share of the slider.
#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider : public Selectable {
  ENGINE_OBJECT(Slider, Selectable)
 public:
  Ref<RectTransform> fillRect;
  Event<float> onValueChanged;

  [[nodiscard]] float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value's place in the range, 0..1 (0 when the range is empty).
  [[nodiscard]] float normalizedValue() const;
  void SetNormalizedValue(float value);

  [[nodiscard]] float minValue() const { return minValue_; }
  void SetMinValue(float value);
  [[nodiscard]] float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);

  void OnEnable() override;
  void Reflect(Visitor& v) override;

 private:
  [[nodiscard]] float Clamped(float value) const;
  void Set(float value, bool notify);
  void ShowFill();
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
