#pragma once
// Tweens: a value moved from a start to an end over time.
//
//   Tween::Scale(transform, Vector3::one, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// Timing. Tweens run in the engine modules' frame work (after Update, routines and scene loading,
// before LateUpdate), in the order they were created. A tween advances by the frame time of each
// frame after the one it was created in: scaled time by default, unscaled time after
// SetUpdate(true), so a time scale of 0 holds it still unless it runs on unscaled time. Its delay
// runs first; then it starts: it reads its start value from the target (unless From gave one),
// resolves a relative end, and calls OnStart. Every frame it advances it sets the value and calls
// OnUpdate; crossing the end of a loop calls OnStepComplete; reaching the end of the last loop
// sets the exact end value, calls OnComplete, then OnKill, and the tween is gone.
//
// Loops: SetLoops(n) plays n times, -1 for ever. Restart jumps back to the start value each loop,
// Yoyo plays every second loop backwards (eased backwards too), Incremental adds the change once
// more each loop. The delay runs once, before the first loop.
//
// Ending early: Kill() stops where it stands and calls OnKill; Kill(true) or Complete() jumps to
// the end (for endless loops, the end of the current loop) and completes as above.
// Tween::Kill(target) does that to every running tween of a target. A tween whose target object
// is destroyed ends at its next frame without touching it and without any callback.
//
// Handles are weak: once a tween ended, its handle reads inactive and every call on it is a no-op.
// The default ease is OutQuad (Linear for sequences). An error escaping a callback is logged.
#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"

namespace engine {

class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;

namespace tween_detail {
class TweenCore;
using CorePtr = std::weak_ptr<TweenCore>;
struct Ops {
  static void SetEase(const CorePtr& c, Ease ease, float overshootOrAmplitude, float period);
  static void SetLoops(const CorePtr& c, int loops, int type);
  static void SetDelay(const CorePtr& c, float seconds);
  static void SetUpdate(const CorePtr& c, bool independentUpdate);
  static void SetTarget(const CorePtr& c, const Object* target);
  static void SetCallback(const CorePtr& c, int which, std::function<void()> callback);
  static void SetPaused(const CorePtr& c, bool paused);
  static void Kill(const CorePtr& c, bool complete);
  static bool IsActive(const CorePtr& c);
  static bool IsPlaying(const CorePtr& c);
  static float Duration(const CorePtr& c, bool includeLoops);
  static float Elapsed(const CorePtr& c, bool includeLoops);
  static int CompletedLoops(const CorePtr& c);
};
}  // namespace tween_detail

enum class LoopType { Restart, Yoyo, Incremental };

// How a rotation tween reaches its end angles: Fast turns each axis the short way round (at most
// 180 degrees), FastBeyond360 goes to the exact angles given (full turns included). Relative
// rotations always turn by exactly the amount given.
enum class RotateMode { Fast, FastBeyond360 };

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
                     std::same_as<T, Color>;

// The settings and queries every tween handle offers; each setter returns the handle for chaining.
template <class Self>
class TweenSettings {
 public:
  Self& SetEase(Ease ease) { return Apply([&] { tween_detail::Ops::SetEase(core_, ease, kEaseDefault, kEaseDefault); }); }
  Self& SetEase(Ease ease, float overshootOrAmplitude) {
    return Apply([&] { tween_detail::Ops::SetEase(core_, ease, overshootOrAmplitude, kEaseDefault); });
  }
  Self& SetEase(Ease ease, float amplitude, float period) {
    return Apply([&] { tween_detail::Ops::SetEase(core_, ease, amplitude, period); });
  }
  // `loops` plays (-1: for ever; 0 counts as 1).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Apply([&] { tween_detail::Ops::SetLoops(core_, loops, int(type)); });
  }
  Self& SetDelay(float seconds) { return Apply([&] { tween_detail::Ops::SetDelay(core_, seconds); }); }
  // true: runs on unscaled time, independent of the time scale.
  Self& SetUpdate(bool independentUpdate) { return Apply([&] { tween_detail::Ops::SetUpdate(core_, independentUpdate); }); }
  // The object Tween::Kill(target) finds it by; a tween ends once its target is destroyed.
  // Shortcuts (Tween::Move, ...) set the component they animate.
  Self& SetTarget(const Object* target) { return Apply([&] { tween_detail::Ops::SetTarget(core_, target); }); }
  Self& OnStart(std::function<void()> f) { return Callback(0, std::move(f)); }
  Self& OnUpdate(std::function<void()> f) { return Callback(1, std::move(f)); }
  Self& OnStepComplete(std::function<void()> f) { return Callback(2, std::move(f)); }
  Self& OnComplete(std::function<void()> f) { return Callback(3, std::move(f)); }
  Self& OnKill(std::function<void()> f) { return Callback(4, std::move(f)); }
  Self& Pause() { return Apply([&] { tween_detail::Ops::SetPaused(core_, true); }); }
  Self& Play() { return Apply([&] { tween_detail::Ops::SetPaused(core_, false); }); }

  void Kill(bool complete = false) { tween_detail::Ops::Kill(core_, complete); }
  void Complete() { tween_detail::Ops::Kill(core_, true); }

  // Running (or waiting out its delay), not yet ended.
  [[nodiscard]] bool IsActive() const { return tween_detail::Ops::IsActive(core_); }
  // Active and not paused.
  [[nodiscard]] bool IsPlaying() const { return tween_detail::Ops::IsPlaying(core_); }
  // Seconds without the delay; endless loops with includeLoops give infinity.
  [[nodiscard]] float Duration(bool includeLoops = true) const { return tween_detail::Ops::Duration(core_, includeLoops); }
  // Seconds played since the start (delay excluded); within the current loop when !includeLoops.
  [[nodiscard]] float Elapsed(bool includeLoops = true) const { return tween_detail::Ops::Elapsed(core_, includeLoops); }
  [[nodiscard]] int CompletedLoops() const { return tween_detail::Ops::CompletedLoops(core_); }

 protected:
  TweenSettings() = default;
  explicit TweenSettings(tween_detail::CorePtr core) : core_(std::move(core)) {}
  template <class F>
  Self& Apply(F&& f) {
    f();
    return static_cast<Self&>(*this);
  }
  Self& Callback(int which, std::function<void()> f) {
    return Apply([&] { tween_detail::Ops::SetCallback(core_, which, std::move(f)); });
  }

  template <class> friend class TweenSettings;
  friend class TweenHandle;
  friend class Sequence;
  friend class Tween;
  tween_detail::CorePtr core_;
};

// Any tween or sequence.
class TweenHandle : public TweenSettings<TweenHandle> {
 public:
  TweenHandle() = default;
  template <class S>
  TweenHandle(const TweenSettings<S>& other) : TweenSettings(other.core_) {}  // NOLINT(google-explicit-constructor)
};

// A tween of one value of type T.
template <class T>
class Tweener : public TweenSettings<Tweener<T>> {
 public:
  Tweener() = default;
  // The end value is added to the start value (read when the tween starts).
  Tweener& SetRelative(bool relative = true);
  // Plays backwards: the target jumps now to the end value given at creation (added to the
  // current value when relative), and the tween goes from there to the current value.
  Tweener& From();
  // Starts from `value`: the target jumps to it now; a relative end adds to it.
  Tweener& From(const T& value);

 private:
  friend class Tween;
  explicit Tweener(tween_detail::CorePtr core) : TweenSettings<Tweener<T>>(std::move(core)) {}
};

// Tweens and callbacks on one time line; the sequence plays, loops and ends as one tween.
// Children are added before the sequence starts; a child must be new (not started, not in a
// sequence) and its endless loops count as one. Callbacks fire when the time line passes them
// going forwards. Incremental loops replay a sequence as Restart does. The children's targets are not the sequence's: a child whose target is
// destroyed is skipped, the sequence goes on.
class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  // At the end of the time line.
  template <class S>
  Sequence& Append(const TweenSettings<S>& tween) { return Insert(kAtEnd, tween); }
  // At the start time of the last tween, interval or callback added.
  template <class S>
  Sequence& Join(const TweenSettings<S>& tween) { return Insert(kAtLastStart, tween); }
  template <class S>
  Sequence& Insert(float atPosition, const TweenSettings<S>& tween) {
    InsertCore(atPosition, tween.core_);
    return *this;
  }
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atPosition, std::function<void()> callback);

 private:
  friend class Tween;
  static constexpr float kAtEnd = -1.0f;
  static constexpr float kAtLastStart = -2.0f;
  explicit Sequence(tween_detail::CorePtr core) : TweenSettings(std::move(core)) {}
  void InsertCore(float atPosition, const tween_detail::CorePtr& child);
};

class Tween {
 public:
  Tween() = delete;

  static Tweener<Vector3> Move(Transform* target, const Vector3& to, float duration);
  static Tweener<float> MoveX(Transform* target, float to, float duration);
  static Tweener<float> MoveY(Transform* target, float to, float duration);
  static Tweener<float> MoveZ(Transform* target, float to, float duration);
  static Tweener<Vector3> LocalMove(Transform* target, const Vector3& to, float duration);
  static Tweener<float> LocalMoveX(Transform* target, float to, float duration);
  static Tweener<float> LocalMoveY(Transform* target, float to, float duration);
  static Tweener<float> LocalMoveZ(Transform* target, float to, float duration);
  // Local scale.
  static Tweener<Vector3> Scale(Transform* target, const Vector3& to, float duration);
  static Tweener<Vector3> Scale(Transform* target, float to, float duration);
  static Tweener<float> ScaleX(Transform* target, float to, float duration);
  static Tweener<float> ScaleY(Transform* target, float to, float duration);
  static Tweener<float> ScaleZ(Transform* target, float to, float duration);
  // Euler angles in degrees, world or local.
  static Tweener<Vector3> Rotate(Transform* target, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);
  static Tweener<Vector3> LocalRotate(Transform* target, const Vector3& to, float duration,
                                      RotateMode mode = RotateMode::Fast);
  // An Image's or Text's colour, or only its alpha.
  static Tweener<engine::Color> Color(Graphic* target, const engine::Color& to, float duration);
  static Tweener<float> Fade(Graphic* target, float to, float duration);
  static Tweener<float> Fade(CanvasGroup* target, float to, float duration);
  // A RectTransform's sizeDelta and anchored position.
  static Tweener<Vector2> Size(RectTransform* target, const Vector2& to, float duration);
  static Tweener<Vector2> AnchorPos(RectTransform* target, const Vector2& to, float duration);
  static Tweener<float> AnchorPosX(RectTransform* target, float to, float duration);
  static Tweener<float> AnchorPosY(RectTransform* target, float to, float duration);

  // Any value through a getter and a setter (a material colour, a height set with the anchors).
  // Without a target it never ends on its own account; SetTarget ties it to an object.
  template <TweenValue T>
  static Tweener<T> To(std::function<T()> getter, std::function<void(const T&)> setter, const T& to, float duration);
  // A plain number from `from` to `to`, handed to `onValue` every frame.
  static Tweener<float> Value(float from, float to, float duration, std::function<void(float)> onValue);

  static engine::Sequence Sequence();

  // Ends every running tween whose target is `target`; returns how many.
  static int Kill(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  [[nodiscard]] static bool IsTweening(const Object* target);
  // Running tweens, sequences counted once with their children.
  [[nodiscard]] static int ActiveCount();
};

}  // namespace engine
