/*
 * Steps the running tweens once a frame and renders each at a position in played seconds. RunFrame
 * gives the frame time to Advance, which spends the delay, calls Begin once and hands the new
 * position to Goto; Goto renders, then fires the callbacks. A sequence moves its children itself
 * through Visit, so RunFrame skips tweens that have a parent. Ending a tween means clearing its
 * active flag; RunFrame drops it from the list after its loop.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::tween_detail {
namespace {
constexpr double kEpsilon = 1e-6;
constexpr int kMaxLoopsPerFrame = 2;  // an endless loop far behind replays only its last loops

const char* SlotName(CallbackSlot slot) {
  static const char* const names[] = {"OnStart", "OnUpdate", "OnStepComplete", "OnComplete", "OnKill"};
  return names[slot];
}

// Moves a top-level tween to `pos` with its own callbacks, completing it at the end.
void Goto(TweenCore& t, double pos) {
  const double total = t.Total();
  const bool completes = !t.Endless() && pos >= total - kEpsilon;
  if (completes) pos = total;
  const double old = t.position;
  t.position = pos;
  t.Render(old, pos, false);
  if (!t.active) return;
  const int before = t.LoopsAt(old);
  // LoopsAt gives 0 for a zero duration, so completion counts up to loops itself: a zero-length
  // tween of 3 loops still reports 3 steps.
  const int after = completes ? t.loops : t.LoopsAt(pos);
  Invoke(t, kOnUpdate);
  for (int k = before; k < after && t.active; ++k) Invoke(t, kOnStepComplete);
  if (completes && t.active) {
    // Cleared first, so Kill or Complete called from OnComplete returns at once and OnKill does
    // not run twice.
    t.active = false;
    Invoke(t, kOnComplete);
    Invoke(t, kOnKill);
  }
}

void Advance(TweenCore& t, double dt) {
  if (!t.active || t.paused) return;
  if (t.TargetGone()) {
    t.active = false;
    return;
  }
  if (t.delayElapsed < t.delay) {
    t.delayElapsed += dt;
    if (t.delayElapsed + kEpsilon < t.delay) return;
    // Time past the delay is played at once: with a delay of 0.5 and 0.4 elapsed, a 0.25 frame
    // leaves 0.15 to play.
    dt = std::max(0.0, t.delayElapsed - t.delay);
    t.delayElapsed = t.delay;
  }
  if (!t.started) Begin(t, false);
  if (t.active) Goto(t, t.position + dt);
}
}  // namespace

double TweenCore::Total() const {
  if (Endless()) return std::numeric_limits<double>::infinity();
  return double(duration) * loops;
}

int TweenCore::LoopsAt(double pos) const {
  if (duration <= 0) return 0;
  const int done = int(std::floor(pos / duration + kEpsilon));
  return Endless() ? done : std::min(done, loops);
}

// The end belongs to the last loop, or a Restart tween would finish on its start value. With
// duration 2 and 3 loops, position 4 gives loop 2 at 0, while 6 gives loop 2 at 2.
TweenCore::LoopPoint TweenCore::At(double pos) const {
  if (duration <= 0) return {std::max(loops, 1) - 1, 0};
  if (!Endless() && pos >= Total() - kEpsilon) return {loops - 1, duration};
  const int loop = std::max(0, int(std::floor(pos / duration)));
  return {loop, std::clamp(pos - double(loop) * duration, 0.0, double(duration))};
}

float TweenCore::EasedAt(LoopPoint p) const {
  double progress = duration > 0 ? p.local / duration : 1.0;
  if (Backward(p.loop)) progress = 1.0 - progress;
  return EaseValue(ease, float(progress), overshoot, period);
}

double SequenceCore::Entry::Full() const {
  if (!tween) return 0;
  return double(tween->delay) + tween->Total();
}

void SequenceCore::Render(double from, double to, bool silent) {
  if (TargetGone()) return;
  const bool first = !playedAny_;
  playedAny_ = true;
  const LoopPoint a = At(from), b = At(to);
  if (a.loop == b.loop) {
    Play(EffectiveTime(a), EffectiveTime(b), silent, first);
    return;
  }
  auto endOf = [&](int loop) { return Backward(loop) ? 0.0 : double(duration); };
  Play(EffectiveTime(a), endOf(a.loop), silent, first);
  // Going from loop 0 to loop 10 finishes loop 0, then plays 9 and 10; entry callbacks in loops 1
  // to 8 do not fire.
  for (int k = std::max(a.loop + 1, b.loop - kMaxLoopsPerFrame + 1); k <= b.loop; ++k) {
    const double begin = Backward(k) ? double(duration) : 0.0;
    if (loopType != LoopType::Yoyo) Play(endOf(k - 1), begin, true, false);  // jump back to the start
    Play(begin, k == b.loop ? EffectiveTime(b) : endOf(k), silent, loopType != LoopType::Yoyo);
    if (!active) return;
  }
}

void SequenceCore::Play(double from, double to, bool silent, bool inclusive) {
  // Half-open, so a callback on a frame boundary fires once: at 1.0 it fires going from 0.9 to
  // 1.0, not from 1.0 to 1.1.
  auto passes = [&](double at) { return (at > from || (inclusive && at == from)) && at <= to; };
  if (to >= from) {
    for (size_t i = 0; i < entries.size() && active; ++i) {
      Entry& e = entries[i];
      if (e.callback) {
        if (!silent && passes(e.start)) {
          try {
            e.callback();
          } catch (const std::exception& ex) {
            Debug::LogException(std::string("Sequence callback failed: ") + ex.what());
          }
        }
        continue;
      }
      if (!e.tween->active) continue;
      const double full = e.Full();
      // Both ends in the child's own time, delay included; equal values mean the time line did not
      // move within it. A child at 2 with a full length of 1 sees 1.8 to 2.5 as 0 to 0.5.
      const double cf = std::clamp(from - e.start, 0.0, full), ct = std::clamp(to - e.start, 0.0, full);
      if (ct != cf || (full == 0 && passes(e.start))) Visit(*e.tween, ct, true, silent);
    }
  } else {
    // Last entry first, so where entries drive the same value the earliest one writes last.
    for (size_t i = entries.size(); i-- > 0 && active;) {
      Entry& e = entries[i];
      if (e.callback || !e.tween->active) continue;
      const double full = e.Full();
      const double cf = std::clamp(from - e.start, 0.0, full), ct = std::clamp(to - e.start, 0.0, full);
      if (ct != cf || (full == 0 && e.start <= from && e.start > to)) Visit(*e.tween, ct, false, true);
    }
  }
}

// childPos still includes the child's delay. A child stays active and started at its end, so a
// later loop can replay it without reading its start values again.
void SequenceCore::Visit(TweenCore& c, double childPos, bool forward, bool silent) {
  const double p = childPos - c.delay;
  if (p < 0 || (!forward && p <= 0)) {
    if (c.started && (c.position > 0 || c.endedInParent)) {
      const double old = c.position;
      c.position = 0;
      c.Rewind(old);
    }
    c.endedInParent = false;
    return;
  }
  if (!c.started) Begin(c, silent);
  if (!c.active) return;
  const double total = c.Total();
  const double np = std::min(p, total);
  const double old = c.position;
  c.position = np;
  c.Render(old, np, silent);
  const bool atEnd = np >= total - kEpsilon;
  if (!silent && c.active) {
    const int before = c.LoopsAt(old), after = atEnd ? c.loops : c.LoopsAt(np);
    Invoke(c, kOnUpdate);
    for (int k = before; k < after && forward; ++k) Invoke(c, kOnStepComplete);
    if (atEnd && forward && !c.endedInParent) Invoke(c, kOnComplete);
  }
  c.endedInParent = atEnd;
}

namespace {
struct State {
  std::vector<std::shared_ptr<TweenCore>> running;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

std::vector<std::shared_ptr<TweenCore>>& Running() { return S().running; }

void Register(const std::shared_ptr<TweenCore>& core) {
  core->bornFrame = Time::frameCount();
  S().running.push_back(core);
}

void Invoke(TweenCore& core, CallbackSlot slot) {
  auto& f = core.callbacks[slot];
  if (!f) return;
  auto keep = f;  // the callback may replace itself
  try {
    keep();
  } catch (const std::exception& e) {
    Debug::LogException(std::string("Tween ") + SlotName(slot) + " callback failed: " + e.what());
  } catch (...) {
    Debug::LogException(std::string("Tween ") + SlotName(slot) + " callback failed: unknown error");
  }
}

void Begin(TweenCore& t, bool silent) {
  // An endless tween of no length would never reach an end, so it plays once.
  if (t.duration <= 0 && t.Endless()) t.loops = 1;
  t.Startup();
  t.started = true;
  if (!silent) Invoke(t, kOnStart);
}

void KillCore(TweenCore& t, bool complete) {
  if (!t.active) return;
  if (t.TargetGone()) {
    t.active = false;
    return;
  }
  if (!complete) {
    t.active = false;
    Invoke(t, kOnKill);
    return;
  }
  t.delayElapsed = t.delay;
  if (!t.started) Begin(t, false);
  if (!t.active) return;
  // Makes Total finite for Goto: duration 2 at position 5 has 2 loops done, so loops becomes 3 and
  // the end 6.
  if (t.Endless()) t.loops = t.LoopsAt(t.position) + 1;
  if (t.parent) {
    t.active = false;  // a sequence child ends with its sequence's time line, not on its own
    Invoke(t, kOnKill);
    return;
  }
  Goto(t, t.Total());
}

void RunFrame() {
  auto& running = S().running;
  const int frame = Time::frameCount();
  const double scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
  // The count is fixed and the pointer copied because callbacks may register tweens and reallocate
  // the list; new ones wait for the next frame.
  for (size_t i = 0, n = running.size(); i < n; ++i) {
    std::shared_ptr<TweenCore> t = running[i];
    if (!t->active || t->parent || t->bornFrame == frame) continue;
    try {
      Advance(*t, t->unscaled ? unscaled : scaled);
    } catch (const std::exception& e) {
      t->active = false;
      Debug::LogException(std::string("Tween failed and was killed: ") + e.what());
    }
  }
  // Erased after the loop so indices hold. Children leave too, as their sequence's entries own
  // them.
  std::erase_if(running, [](const std::shared_ptr<TweenCore>& t) { return !t->active || t->parent; });
}

void Clear() { S().running.clear(); }

}  // namespace engine::tween_detail
