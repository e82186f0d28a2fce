/*
 * Evaluates keyframed curves and edits their keys. Everything rests on keys_ being sorted by
 * finite times: the constructor and Reflect sort, AddKey and MoveKey insert at the sorted
 * position, and Evaluate relies on that order for its binary search. Evaluate first brings an
 * outside time into the key range with Wrap, then hands the two surrounding keys to Hermite.
 */
#include "engine/curves/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Keyframe::Reflect(Visitor& v) {
  v.Field("time", time);
  v.Field("value", value);
  v.FieldAllowingNonFinite("inTangent", inTangent);  // infinite: a step
  v.FieldAllowingNonFinite("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Must run before the sort: a NaN time compares false with everything, which breaks the ordering
  // std::stable_sort requires.
  std::erase_if(keys_, [](const Keyframe& k) { return !std::isfinite(k.time); });
  SortKeys();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  // Points (0, 1) and (4, 9) give slope 2 on both facing tangents, which makes the cubic a
  // straight line.
  const float slope = span == 0.0f ? 0.0f : (valueEnd - valueStart) / span;
  return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

namespace {
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  const float dt = k1.time - k0.time;
  if (dt <= 0.0f) return k1.value;
  // Tested before the blend, where an infinite tangent times a zero weight would give NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are per time unit but s runs from 0 to 1, so they are scaled by dt. Keys (0, 0) and
  // (2, 4) with facing tangents 2 give m0 = m1 = 4, and time 1 yields 0.5 + 2 - 0.5 = 2.
  const float m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
  return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k1.value + (s3 - s2) * m1;
}

// Maps a time outside [start, end] back into it.
float Wrap(float time, float start, float end, WrapMode mode) {
  const float span = end - start;
  if (mode == WrapMode::Clamp || span <= 0.0f) return std::clamp(time, start, end);
  float u = std::fmod(time - start, mode == WrapMode::Loop ? span : 2 * span);
  // fmod keeps the sign of its first operand, so times before start need one more period. With
  // range 0 to 2, Loop takes -0.5 to 1.5, and PingPong takes 3 to 1 through the mirror step below.
  if (u < 0) u += mode == WrapMode::Loop ? span : 2 * span;
  if (mode == WrapMode::PingPong && u > span) u = 2 * span - u;
  return start + u;
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (!std::isfinite(time)) return keys_.front().value;
  const float start = keys_.front().time, end = keys_.back().time;
  if (time < start) time = Wrap(time, start, end, preWrapMode);
  else if (time > end) time = Wrap(time, start, end, postWrapMode);
  if (time <= start) return keys_.front().value;
  if (time >= end) return keys_.back().value;
  // Finds the first key later than time. The early returns above leave time strictly inside the
  // range, so both next and next - 1 exist.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (!std::isfinite(key.time)) return -1;
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return int(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length() || !std::isfinite(key.time)) return -1;
  // Erasing first makes the returned index count without the old key: with times 0, 1, 2, moving
  // key 0 to 1.5 returns 1.
  keys_.erase(keys_.begin() + index);
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  const auto newIndex = at - keys_.begin();
  keys_.insert(at, key);
  return int(newIndex);
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SortKeys() {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::Reflect(Visitor& v) {
  v.Field("keys", keys_);
  v.Field("preWrapMode", preWrapMode);
  v.Field("postWrapMode", postWrapMode);
  SortKeys();
}

}  // namespace engine
