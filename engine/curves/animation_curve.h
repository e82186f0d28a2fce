#pragma once
// Editor-authored curves: keys with in and out tangents, evaluated as cubic Hermite segments.
//
// Between two keys k0 and k1 the curve is the Hermite cubic through (k0.time, k0.value) and
// (k1.time, k1.value) whose end slopes are k0.outTangent and k1.inTangent (value units per time
// unit). An infinite tangent on either side makes the segment a step that holds k0.value.
// Outside the key range the wrap modes apply; both default to Clamp (the first or last key's
// value). An empty curve evaluates to 0, and a time that is not finite to the first key's value.
// Key times are finite: content refuses others, AddKey and MoveKey refuse them and the
// constructor drops such keys.
//
// Content form: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...],
//                "preWrapMode": "Clamp", "postWrapMode": "Loop"}; keys are sorted by time on load.
#include <span>
#include <vector>

#include "engine/core/reflect.h"

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  Keyframe() = default;
  Keyframe(float time, float value, float inTangent = 0.0f, float outTangent = 0.0f)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

  void Reflect(Visitor& v);
};

// How a curve continues before its first key and after its last.
enum class WrapMode { Clamp, Loop, PingPong };

template <>
struct EnumNames<WrapMode> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"Clamp", "Loop", "PingPong"};
    return names;
  }
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An S-curve between the two points with flat ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // `value` from timeStart to timeEnd.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  [[nodiscard]] float Evaluate(float time) const;

  [[nodiscard]] std::span<const Keyframe> keys() const { return keys_; }
  [[nodiscard]] int length() const { return int(keys_.size()); }
  // Inserts a key in time order; returns its index, or -1 when a key already has that time or the
  // time is not finite.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Replaces key `index` (which may move to keep the order); returns its new index, -1 if out of
  // range or the new time is not finite (the key then stays).
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  void Reflect(Visitor& v);

 private:
  void SortKeys();
  std::vector<Keyframe> keys_;
};

}  // namespace engine
