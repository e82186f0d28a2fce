#pragma once
// Engine-internal: the animation module's share of the frame. Its OnFrame advances every enabled
// animator, then applies every enabled aim constraint. Before advancing a CullCompletely animator
// it sets the animator's visibility input, while there is a main camera: visible when the camera
// sees the bounds of an enabled renderer on the animator's object or its active children. Components join in their enable step and
// leave in their disable step; game code never calls this.
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"

namespace engine {

class Animator;
class AimConstraint;

class AnimationModule final : public EngineModule {
 public:
  static AnimationModule& Get();

  void Track(Animator* animator) { animators_.Add(animator); }
  void Untrack(Animator* animator) { animators_.Remove(animator); }
  void Track(AimConstraint* constraint) { constraints_.Add(constraint); }
  void Untrack(AimConstraint* constraint) { constraints_.Remove(constraint); }

  void OnFrame() override;
  void OnReset() override;

 private:
  // Members that join or leave while the list is walked (an event receiver enabling or disabling
  // an animator) neither break the walk nor make it skip anyone: leavers become holes, closed
  // after the walk, and joiners wait for the next frame.
  template <class T>
  class LiveList {
   public:
    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item);
    template <class F>
    void ForEach(F&& f);
    void Clear() { items_.clear(); }

   private:
    std::vector<T*> items_;
    bool walking_ = false;
    bool holes_ = false;
  };

  static bool SeenBy(const Animator& animator, const Camera::ViewVolume& view);

  LiveList<Animator> animators_;
  LiveList<AimConstraint> constraints_;
};

template <class T>
void AnimationModule::LiveList<T>::Remove(T* item) {
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    if (*it != item) continue;
    if (walking_) {
      *it = nullptr;
      holes_ = true;
    } else {
      items_.erase(it);
    }
    return;
  }
}

template <class T>
template <class F>
void AnimationModule::LiveList<T>::ForEach(F&& f) {
  walking_ = true;
  for (size_t i = 0, n = items_.size(); i < n; ++i)
    if (T* item = items_[i]) f(item);
  walking_ = false;
  if (holes_) std::erase(items_, nullptr);
  holes_ = false;
}

}  // namespace engine
