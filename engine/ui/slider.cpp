/*
 * Keeps a slider's value within its range and its fill in step with it. Changes to the value, the
 * range or the whole-number setting go through Set, which clamps, stores, redraws and then
 * notifies.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/reflect.h"
#include "engine/math/mathf.h"

namespace engine {

float Slider::Clamped(float value) const {
  // Ordered here, so a minimum above the maximum still gives Clamp a valid range.
  const float lo = Mathf::Min(minValue_, maxValue_), hi = Mathf::Max(minValue_, maxValue_);
  value = Mathf::Clamp(value, lo, hi);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float v = Clamped(value);
  if (v == value_) return;
  value_ = v;
  ShowFill();
  if (notify) onValueChanged.Raise(v);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
  return maxValue_ == minValue_ ? 0.0f : Mathf::InverseLerp(minValue_, maxValue_, value_);
}
void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
  // Set returns early when the value stays the same, yet its share of the range has moved: at 0.5,
  // going from 0..1 to -1..1 takes the fill from 0.5 to 0.75.
  ShowFill();
}
void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  ShowFill();
}
void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::ShowFill() {
  if (RectTransform* fill = fillRect.Get()) {
    fill->SetAnchorMin(Vector2(0, fill->anchorMin().y));
    fill->SetAnchorMax(Vector2(normalizedValue(), fill->anchorMax().y));
  }
}

void Slider::OnEnable() { ShowFill(); }

void Slider::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("fillRect", fillRect);
  v.Field("minValue", minValue_);
  v.Field("maxValue", maxValue_);
  v.Field("wholeNumbers", wholeNumbers_);
  v.Field("value", value_);
  // Clamped only after the range and wholeNumbers are visited; raises no event.
  value_ = Clamped(value_);
}

}  // namespace engine
