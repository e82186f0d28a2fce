/*
 * Creates tweens and sequences and carries out the calls made on their handles. Each property
 * factory wraps a getter and a setter in a core through MakeValue, which registers it and hands it
 * back for the handle. A handle has to lock its core before each use, so calls on a tween that is
 * gone do nothing or return zero or false. Sequences collect child tweens and callbacks with start
 * times, and accept them only until they start.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/tween/tween_core.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace tween_detail {
namespace {
// Something else may keep an ended core alive, so a successful lock is not enough; an inactive
// core is treated like an expired one.
std::shared_ptr<TweenCore> Lock(const CorePtr& c) {
  auto core = c.lock();
  return core && core->active ? core : nullptr;
}
}  // namespace

void Ops::SetEase(const CorePtr& c, Ease ease, float overshootOrAmplitude, float period) {
  if (auto t = Lock(c)) {
    t->ease = ease;
    t->overshoot = overshootOrAmplitude;
    t->period = period;
  }
}
void Ops::SetLoops(const CorePtr& c, int loops, int type) {
  if (auto t = Lock(c)) {
    // Any negative count is stored as -1, meaning endless, and 0 becomes 1, so a tween plays at
    // least once.
    t->loops = loops < 0 ? -1 : std::max(loops, 1);
    t->loopType = LoopType(type);
  }
}
void Ops::SetDelay(const CorePtr& c, float seconds) {
  if (auto t = Lock(c)) t->delay = std::max(0.0f, seconds);
}
void Ops::SetUpdate(const CorePtr& c, bool independentUpdate) {
  if (auto t = Lock(c)) t->unscaled = independentUpdate;
}
void Ops::SetTarget(const CorePtr& c, const Object* target) {
  if (auto t = Lock(c)) {
    t->target.Set(target);
    // A null target clears the flag, and Tween::Kill and IsTweening then pass over this tween.
    t->hasTarget = target != nullptr;
  }
}
void Ops::SetCallback(const CorePtr& c, int which, std::function<void()> callback) {
  // `which` indexes the array directly, so it must be one of its slots. Setting a slot again
  // replaces the earlier callback.
  if (auto t = Lock(c)) t->callbacks[which] = std::move(callback);
}
void Ops::SetPaused(const CorePtr& c, bool paused) {
  if (auto t = Lock(c)) t->paused = paused;
}
void Ops::Kill(const CorePtr& c, bool complete) {
  if (auto t = Lock(c)) KillCore(*t, complete);
}
bool Ops::IsActive(const CorePtr& c) { return Lock(c) != nullptr; }
bool Ops::IsPlaying(const CorePtr& c) {
  auto t = Lock(c);
  return t && !t->paused;
}
float Ops::Duration(const CorePtr& c, bool includeLoops) {
  // Locks directly instead of through Lock, so an ended tween can still be asked for its length
  // while its core exists. The two queries below do the same.
  auto t = c.lock();
  if (!t) return 0;
  return includeLoops ? float(t->Total()) : t->duration;
}
float Ops::Elapsed(const CorePtr& c, bool includeLoops) {
  auto t = c.lock();
  if (!t) return 0;
  // `position` runs over the whole tween, loops included; At reduces it to the time within the
  // current loop.
  return includeLoops ? float(t->position) : float(t->At(t->position).local);
}
int Ops::CompletedLoops(const CorePtr& c) {
  auto t = c.lock();
  if (!t) return 0;
  // An ended tween reports its full loop count; the max turns the -1 of an endless one into 0.
  return t->active ? t->LoopsAt(t->position) : std::max(t->loops, 0);
}

namespace {
// Builds and registers the core behind a property tween. The start value is not read here; only
// the end is stored. Handles keep just a weak reference, so it is the registration that keeps the
// core alive after the factory returns.
template <class T>
std::shared_ptr<ValueCore<T>> MakeValue(std::function<T()> getter, std::function<void(const T&)> setter, const T& to,
                                        float duration, const Object* target) {
  auto core = std::make_shared<ValueCore<T>>();
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  core->given = to;
  core->duration = std::max(0.0f, duration);
  core->target.Set(target);
  core->hasTarget = target != nullptr;
  Register(core);
  return core;
}

std::function<void(const Vector3&, Vector3&)> ShortestTurn() {
  return [](const Vector3& start, Vector3& end) {
    // Moves each end angle to the equivalent one nearest the start: from 350 to 10 the difference
    // is 20, so the end becomes 370 and the turn goes 20 forward instead of 340 back.
    for (int i = 0; i < 3; ++i) end[i] = start[i] + Mathf::DeltaAngle(start[i], end[i]);
  };
}
}  // namespace
}  // namespace tween_detail

using tween_detail::MakeValue;

template <class T>
Tweener<T>& Tweener<T>::SetRelative(bool relative) {
  // The unchecked cast relies on a Tweener<T> being built only around a ValueCore<T>, as the
  // factories below do. A null pointer stays null through it.
  if (auto t = std::static_pointer_cast<tween_detail::ValueCore<T>>(this->core_.lock()); t && t->active)
    t->relative = relative;
  return *this;
}

template <class T>
Tweener<T>& Tweener<T>::From() {
  auto t = std::static_pointer_cast<tween_detail::ValueCore<T>>(this->core_.lock());
  // The getter and setter may hold a raw pointer to the target, so its loss has to be ruled out
  // before either is called.
  if (!t || !t->active || t->TargetGone()) return *this;
  const T current = t->getter();
  // Swaps the ends: with the object at 2 and a given value of 5, the tween runs from 5 to 2, or
  // from 7 to 2 when relative. The start must be computed before `given` is overwritten.
  t->start = t->relative ? current + t->given : t->given;
  t->given = current;
  // The end is now an absolute value; left relative, it would be taken as an offset again.
  t->relative = false;
  t->fromSet = true;
  // Applied at once, so the object does not wait at its old value until the tween first runs.
  t->setter(t->start);
  return *this;
}

template <class T>
Tweener<T>& Tweener<T>::From(const T& value) {
  auto t = std::static_pointer_cast<tween_detail::ValueCore<T>>(this->core_.lock());
  if (!t || !t->active || t->TargetGone()) return *this;
  // Only the start changes here; the end and the relative flag stay as they were.
  t->start = value;
  t->fromSet = true;
  t->setter(t->start);
  return *this;
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here. A new value type needs its own line.
template class Tweener<float>;
template class Tweener<Vector2>;
template class Tweener<Vector3>;
template class Tweener<Color>;

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = std::static_pointer_cast<tween_detail::SequenceCore>(core_.lock()); s && s->active && !s->started) {
    // The pause counts as the latest item, so something added at the last start runs alongside it:
    // with a duration of 2, an interval of 1 sets lastStart to 2 and the duration to 3.
    s->lastStart = s->duration;
    s->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // Locks only to read the current end; InsertCallback makes the remaining checks.
  if (auto s = core_.lock()) return InsertCallback(s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
  auto s = std::static_pointer_cast<tween_detail::SequenceCore>(core_.lock());
  if (!s || !s->active || s->started || !callback) return *this;
  tween_detail::SequenceCore::Entry e;
  e.start = std::max(0.0f, atPosition);
  e.callback = std::move(callback);
  s->lastStart = e.start;
  // A callback has no length, but one placed past the end extends the sequence: at 5 in a sequence
  // of 2, the duration becomes 5.
  s->duration = std::max(s->duration, float(e.start));
  s->entries.push_back(std::move(e));
  return *this;
}

void Sequence::InsertCore(float atPosition, const tween_detail::CorePtr& childPtr) {
  auto s = std::static_pointer_cast<tween_detail::SequenceCore>(core_.lock());
  auto child = childPtr.lock();
  if (!s || !s->active) return;
  const char* refusal = nullptr;
  // The first reason found wins. A missing child is ruled out before its fields are read.
  if (s->started) refusal = "the sequence has already started";
  else if (!child || !child->active) refusal = "the tween has ended";
  else if (child->started) refusal = "the tween has already started";
  else if (child->parent) refusal = "the tween is already in a sequence";
  // Walks from this sequence up through its parents, which also refuses adding an outer sequence
  // to one nested inside it; that would form a cycle.
  for (auto* p = static_cast<tween_detail::TweenCore*>(s.get()); p && !refusal; p = p->parent)
    if (p == child.get()) refusal = "a sequence cannot hold itself";
  if (refusal) {
    Debug::LogError(std::string("Sequence: cannot add a tween: ") + refusal);
    return;
  }
  // An endless child has no finite length to add to the sequence. This has to happen before Full()
  // is read below.
  if (child->Endless()) {
    Debug::LogWarning("Sequence: a tween with endless loops plays its loop once inside a sequence");
    child->loops = 1;
  }
  tween_detail::SequenceCore::Entry e;
  // The two marker positions are matched first; any other negative position is clamped to 0.
  e.start = atPosition == kAtEnd ? s->duration : atPosition == kAtLastStart ? s->lastStart : std::max(0.0f, atPosition);
  e.tween = child;
  // A plain pointer back to the parent, while the entry holds the child. It also marks the child
  // as taken, so a second sequence refuses it.
  child->parent = s.get();
  s->lastStart = e.start;
  // Adding a child that ends earlier than the sequence leaves the duration unchanged.
  s->duration = std::max(s->duration, float(e.start + e.Full()));
  s->entries.push_back(std::move(e));
}

Tweener<Vector3> Tween::Move(Transform* t, const Vector3& to, float d) {
  // The lambdas capture the raw pointer; passing t again as the target is what lets the core
  // notice that the object is gone.
  return Tweener<Vector3>(MakeValue<Vector3>([t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, d, t));
}

// Defines a tween of one component. The setter reads the whole vector again at each step and
// replaces just its own axis, so MoveX and MoveY can run on the same transform together.
#define ENGINE_TWEEN_AXIS(Name, Get, Set, Axis)                                                              \
  Tweener<float> Tween::Name(Transform* t, float to, float d) {                                              \
    return Tweener<float>(MakeValue<float>([t] { return t->Get()[Axis]; },                                  \
                                           [t](const float& v) {                                            \
                                             Vector3 p = t->Get();                                          \
                                             p[Axis] = v;                                                   \
                                             t->Set(p);                                                     \
                                           },                                                               \
                                           to, d, t));                                                      \
  }
ENGINE_TWEEN_AXIS(MoveX, position, SetPosition, 0)
ENGINE_TWEEN_AXIS(MoveY, position, SetPosition, 1)
ENGINE_TWEEN_AXIS(MoveZ, position, SetPosition, 2)
ENGINE_TWEEN_AXIS(LocalMoveX, localPosition, SetLocalPosition, 0)
ENGINE_TWEEN_AXIS(LocalMoveY, localPosition, SetLocalPosition, 1)
ENGINE_TWEEN_AXIS(LocalMoveZ, localPosition, SetLocalPosition, 2)
ENGINE_TWEEN_AXIS(ScaleX, localScale, SetLocalScale, 0)
ENGINE_TWEEN_AXIS(ScaleY, localScale, SetLocalScale, 1)
ENGINE_TWEEN_AXIS(ScaleZ, localScale, SetLocalScale, 2)
#undef ENGINE_TWEEN_AXIS

Tweener<Vector3> Tween::LocalMove(Transform* t, const Vector3& to, float d) {
  return Tweener<Vector3>(
      MakeValue<Vector3>([t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, to, d, t));
}

Tweener<Vector3> Tween::Scale(Transform* t, const Vector3& to, float d) {
  return Tweener<Vector3>(
      MakeValue<Vector3>([t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, to, d, t));
}

Tweener<Vector3> Tween::Scale(Transform* t, float to, float d) { return Scale(t, Vector3(to, to, to), d); }

Tweener<Vector3> Tween::Rotate(Transform* t, const Vector3& to, float d, RotateMode mode) {
  auto core = MakeValue<Vector3>([t] { return t->eulerAngles(); }, [t](const Vector3& v) { t->SetEulerAngles(v); }, to, d, t);
  // Without this adjustment the end angles stay as given, so the other modes can turn by more than
  // half a circle.
  if (mode == RotateMode::Fast) core->adjustEnd = tween_detail::ShortestTurn();
  return Tweener<Vector3>(core);
}

Tweener<Vector3> Tween::LocalRotate(Transform* t, const Vector3& to, float d, RotateMode mode) {
  auto core = MakeValue<Vector3>([t] { return t->localEulerAngles(); },
                                 [t](const Vector3& v) { t->SetLocalEulerAngles(v); }, to, d, t);
  if (mode == RotateMode::Fast) core->adjustEnd = tween_detail::ShortestTurn();
  return Tweener<Vector3>(core);
}

// Inside Tween the name Color means this function, so the type has to be written engine::Color.
Tweener<Color> Tween::Color(Graphic* g, const engine::Color& to, float d) {
  return Tweener<engine::Color>(
      MakeValue<engine::Color>([g] { return g->color; }, [g](const engine::Color& c) { g->color = c; }, to, d, g));
}

Tweener<float> Tween::Fade(Graphic* g, float to, float d) {
  // Writes alpha alone and leaves the colour to other tweens. Tween::Color writes alpha too, so
  // when both run on one graphic the later write wins.
  return Tweener<float>(MakeValue<float>([g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, to, d, g));
}

Tweener<float> Tween::Fade(CanvasGroup* group, float to, float d) {
  return Tweener<float>(
      MakeValue<float>([group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, to, d, group));
}

Tweener<Vector2> Tween::Size(RectTransform* rt, const Vector2& to, float d) {
  return Tweener<Vector2>(
      MakeValue<Vector2>([rt] { return rt->sizeDelta(); }, [rt](const Vector2& v) { rt->SetSizeDelta(v); }, to, d, rt));
}

Tweener<Vector2> Tween::AnchorPos(RectTransform* rt, const Vector2& to, float d) {
  return Tweener<Vector2>(MakeValue<Vector2>([rt] { return rt->anchoredPosition(); },
                                             [rt](const Vector2& v) { rt->SetAnchoredPosition(v); }, to, d, rt));
}

Tweener<float> Tween::AnchorPosX(RectTransform* rt, float to, float d) {
  // Reads y afresh at each step, so a tween on the other axis is not undone.
  return Tweener<float>(MakeValue<float>([rt] { return rt->anchoredPosition().x; },
                                         [rt](const float& x) { rt->SetAnchoredPosition({x, rt->anchoredPosition().y}); },
                                         to, d, rt));
}

Tweener<float> Tween::AnchorPosY(RectTransform* rt, float to, float d) {
  return Tweener<float>(MakeValue<float>([rt] { return rt->anchoredPosition().y; },
                                         [rt](const float& y) { rt->SetAnchoredPosition({rt->anchoredPosition().x, y}); },
                                         to, d, rt));
}

template <TweenValue T>
Tweener<T> Tween::To(std::function<T()> getter, std::function<void(const T&)> setter, const T& to, float d) {
  // No target is recorded, so Tween::Kill(target) does not find this tween unless SetTarget is
  // called; whatever the functions capture must outlive it.
  return Tweener<T>(MakeValue<T>(std::move(getter), std::move(setter), to, d, nullptr));
}
template Tweener<float> Tween::To(std::function<float()>, std::function<void(const float&)>, const float&, float);
template Tweener<Vector2> Tween::To(std::function<Vector2()>, std::function<void(const Vector2&)>, const Vector2&, float);
template Tweener<Vector3> Tween::To(std::function<Vector3()>, std::function<void(const Vector3&)>, const Vector3&, float);
template Tweener<Color> Tween::To(std::function<engine::Color()>, std::function<void(const engine::Color&)>,
                                  const engine::Color&, float);

// There is no property to read, so the start is stored up front and marked as set, and the getter
// merely returns that same constant.
Tweener<float> Tween::Value(float from, float to, float d, std::function<void(float)> onValue) {
  auto core = MakeValue<float>([from] { return from; }, [f = std::move(onValue)](const float& v) { f(v); }, to, d, nullptr);
  core->start = from;
  core->fromSet = true;
  return Tweener<float>(core);
}

Sequence Tween::Sequence() {
  auto core = std::make_shared<tween_detail::SequenceCore>();
  tween_detail::Register(core);
  // Qualified, because within Tween the plain name refers to this function.
  return engine::Sequence(core);
}

int Tween::Kill(const Object* target, bool complete) {
  // Null matches nothing rather than everything; KillAll is the call for that.
  if (!target) return 0;
  int n = 0;
  tween_detail::ForEachRunning([&](tween_detail::TweenCore& t) {
    // Only the tween's own target is compared, so a tween made without one is passed over.
    if (t.hasTarget && t.target.GetObject() == target) {
      tween_detail::KillCore(t, complete);
      ++n;
    }
  });
  return n;
}

int Tween::KillAll(bool complete) {
  int n = 0;
  tween_detail::ForEachRunning([&](tween_detail::TweenCore& t) {
    tween_detail::KillCore(t, complete);
    ++n;
  });
  return n;
}

bool Tween::IsTweening(const Object* target) {
  bool found = false;
  tween_detail::ForEachRunning([&](tween_detail::TweenCore& t) {
    // The walk has no early exit; once a match is found, the remaining tweens just keep the
    // result.
    found = found || (target && t.hasTarget && t.target.GetObject() == target);
  });
  return found;
}

int Tween::ActiveCount() {
  int n = 0;
  tween_detail::ForEachRunning([&](tween_detail::TweenCore&) { ++n; });
  return n;
}

}  // namespace engine
