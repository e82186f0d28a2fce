#pragma once
// Engine-internal: the tween objects behind the handles and the list the frame work runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::tween_detail {

enum CallbackSlot { kOnStart, kOnUpdate, kOnStepComplete, kOnComplete, kOnKill, kCallbackCount };

class SequenceCore;

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Settings.
  float duration = 0;
  float delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kEaseDefault;
  float period = kEaseDefault;
  bool unscaled = false;
  RefBase target;
  bool hasTarget = false;
  std::function<void()> callbacks[kCallbackCount];

  // State.
  SequenceCore* parent = nullptr;
  int bornFrame = 0;
  bool active = true;
  bool paused = false;
  bool started = false;
  double delayElapsed = 0;
  double position = 0;         // seconds played, delay excluded
  bool endedInParent = false;  // a sequence child that reached its end in the current pass

  [[nodiscard]] bool TargetGone() const { return hasTarget && target.IsNone(); }
  [[nodiscard]] bool Endless() const { return loops < 0; }
  [[nodiscard]] double Total() const;       // duration * loops; infinity when endless
  [[nodiscard]] int LoopsAt(double pos) const;  // loops completed at pos

  struct LoopPoint {
    int loop;
    double local;  // [0, duration]
  };
  [[nodiscard]] LoopPoint At(double pos) const;
  [[nodiscard]] bool Backward(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
  // Progress through the loop, mirrored in Yoyo's backward loops, then eased.
  [[nodiscard]] float EasedAt(LoopPoint p) const;

  // Reads start values (value tweens) when the tween starts.
  virtual void Startup() {}
  // Moves from position `from` to `to` (positions as in `position`); `silent` skips the callbacks
  // of nested tweens.
  virtual void Render(double from, double to, bool silent) = 0;
  // Back to the start, silently (a sequence rewinding over this child).
  virtual void Rewind(double from) { Render(from, 0, true); }
};

// A value tween of T through a getter and a setter.
template <class T>
class ValueCore final : public TweenCore {
 public:
  std::function<T()> getter;
  std::function<void(const T&)> setter;
  T start{}, end{}, given{};
  bool fromSet = false;
  bool relative = false;
  // Adjusts an absolute end once the start is known (rotations the short way round).
  std::function<void(const T& start, T& end)> adjustEnd;

  void Startup() override {
    if (!fromSet) start = getter();
    if (relative) {
      end = start + given;
    } else {
      end = given;
      if (adjustEnd) adjustEnd(start, end);
    }
  }
  void Render(double, double to, bool) override {
    if (TargetGone()) return;
    const LoopPoint p = At(to);
    const float eased = EasedAt(p);
    if (loopType != LoopType::Incremental) {
      // Exact ends: start + (end - start) * 1 is not always end in floating point.
      if (eased == 1.0f) return setter(end);
      if (eased == 0.0f) return setter(start);
      return setter(start + (end - start) * eased);
    }
    const T offset = (end - start) * float(p.loop);
    setter(start + offset + (end - start) * eased);
  }
  void Rewind(double) override {
    if (!TargetGone()) setter(start);
  }
};

class SequenceCore final : public TweenCore {
 public:
  struct Entry {
    double start = 0;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
    [[nodiscard]] double Full() const;  // the child's delay and loops
  };
  std::vector<Entry> entries;
  double lastStart = 0;

  SequenceCore() { ease = Ease::Linear; }
  void Render(double from, double to, bool silent) override;

 private:
  // Plays the time line from one eased time to another, forwards or backwards.
  void Play(double from, double to, bool silent, bool inclusive);
  void Visit(TweenCore& child, double childPos, bool forward, bool silent);
  [[nodiscard]] double EffectiveTime(LoopPoint p) const { return double(duration) * EasedAt(p); }
  bool playedAny_ = false;
};

// The running list.
void Register(const std::shared_ptr<TweenCore>& core);
void Begin(TweenCore& core, bool silent);
void KillCore(TweenCore& core, bool complete);
void Invoke(TweenCore& core, CallbackSlot slot);
void RunFrame();
void Clear();
template <class F>
void ForEachRunning(F&& f);
std::vector<std::shared_ptr<TweenCore>>& Running();

template <class F>
void ForEachRunning(F&& f) {
  auto list = Running();  // a callback may start or end tweens
  for (auto& t : list)
    if (t->active && !t->parent) f(*t);
}

}  // namespace engine::tween_detail
