#pragma once
// A per-scene system that drives many behaviours of one kind from its own per-frame routine: a
// fixed, densely packed array of up to MAIN_BUFFER_SIZE behaviours, and pending lists of joins and
// leaves that RebuildBehaviourArray applies once per frame, so the array never changes while it is
// walked.
//
// The subclass supplies the routine, which each frame calls RebuildBehaviourArray() first and
// then, when cursor > 0, UpdateBehaviours(args) with one argument record for the frame:
//
//   engine::Routine SystemRoutine() override {
//     for (;;) {
//       RebuildBehaviourArray();
//       if (cursor > 0) UpdateBehaviours(MakeArgs());
//       co_await engine::NextFrame{};
//     }
//   }
//
// A system may shadow UpdateSlot(i, behaviour, args) to do more per slot (cache where the
// behaviour stands before updating it); UpdateBehaviours calls the system's own, without a virtual
// call, and an error escaping it is reported like one escaping SystemUpdate.
//
// After every rebuild: behaviours[i]->GetSystemIndex() == i for i < cursor, every other behaviour
// reads -1, and both pending lists are empty. Removal swaps the last behaviour into the freed slot.
//
// The array is never written outside its bounds: at the rebuild, additions beyond the array's size,
// additions of a behaviour already inside and removals of one that is not inside are refused (in
// development builds with an error line). A behaviour destroyed without leaving is skipped at once
// and dropped at the next rebuild.
#include <exception>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/profiler/profiler_marker.h"
#include "foundation/logging/named_logger.h"
#include "foundation/singletons/mono_singleton.h"
#include "foundation/systems/system_behaviour.h"

namespace zelto {

template <class TSystem, class TBehaviour, class TUpdateArgs>
class MonoSystem : public MonoSingleton<TSystem>, private SystemMembership<TUpdateArgs> {
  static_assert(std::is_base_of_v<SystemBehaviour<TUpdateArgs>, TBehaviour>,
                "TBehaviour must be a SystemBehaviour of the same argument record");

 public:
  static constexpr int MAIN_BUFFER_SIZE = 10000;
  static constexpr int CACHE_BUFFER_SIZE = 1000;

  // Queues `toAdd` to join at the next rebuild.
  void AddBehaviour(TBehaviour* toAdd) {
    if (!toAdd) return;
    if (engine::Application::isDevelopmentBuild()) {
      if (Contains(behavioursToAdd, toAdd)) DevError("this entity is already scheduled to be added: ", toAdd);
      if (Contains(behavioursToRemove, toAdd)) DevError("this entity is scheduled to be removed: ", toAdd);
      if (toAdd->GetSystemIndex() != -1) DevError("index is not -1! ", toAdd);
    }
    toAdd->SetSystemMembership(this);
    behavioursToAdd.push_back(toAdd);
  }

  // Queues `toRemove` to leave at the next rebuild.
  void RemoveBehaviour(TBehaviour* toRemove) {
    if (!toRemove) return;
    if (engine::Application::isDevelopmentBuild()) {
      if (Contains(behavioursToRemove, toRemove)) DevError("this entity is already scheduled to be removed: ", toRemove);
      if (Contains(behavioursToAdd, toRemove)) DevError("this entity is scheduled to be added: ", toRemove);
      if (toRemove->GetSystemIndex() == -1) DevError("index is -1! ", toRemove);
    }
    toRemove->SetSystemMembership(this);
    behavioursToRemove.push_back(toRemove);
  }

  [[nodiscard]] bool IsAtMaxCapacity() const { return cursor == MAIN_BUFFER_SIZE; }
  // Whether one more addition would find a slot at the next rebuild, counting the pending joins
  // and leaves.
  [[nodiscard]] bool HasRoomForOneMore() const {
    return cursor + int(behavioursToAdd.size()) - int(behavioursToRemove.size()) < MAIN_BUFFER_SIZE;
  }

  void Awake() override {
    MonoSingleton<TSystem>::Awake();
    if (this->IsStray()) return;
    cursor = 0;
    holes = 0;
    behaviours.assign(MAIN_BUFFER_SIZE, nullptr);
    this->StartRoutine(SystemRoutine());
  }

  // The routine never ends by itself: end it with the run, so its frame is not left behind.
  void OnApplicationQuit() override { engine::RoutineScheduler::StopAll(this); }

  ~MonoSystem() override {
    for (int i = 0; i < cursor; ++i)
      if (TBehaviour* b = behaviours[size_t(i)]) {
        b->SetSystemMembership(nullptr);
        b->SetSystemIndex(-1);
      }
    for (TBehaviour* b : behavioursToAdd) b->SetSystemMembership(nullptr);
    for (TBehaviour* b : behavioursToRemove) b->SetSystemMembership(nullptr);
  }

  // Profiler markers of the type: "<type name>.SystemUpdate" and "<type name>.ArrayRebuild".
  static engine::ProfilerMarker& systemUpdateMarker() {
    static engine::ProfilerMarker marker(std::string(TSystem::StaticType().name) + ".SystemUpdate");
    return marker;
  }
  static engine::ProfilerMarker& arrayRebuildMarker() {
    static engine::ProfilerMarker marker(std::string(TSystem::StaticType().name) + ".ArrayRebuild");
    return marker;
  }

 protected:
  MonoSystem() : logger("MnSys-" + std::string(TSystem::StaticType().name)) {
    behavioursToAdd.reserve(CACHE_BUFFER_SIZE);
    behavioursToRemove.reserve(CACHE_BUFFER_SIZE);
  }

  // The subclass's per-frame routine, started at the creation step; it runs while the object is active.
  virtual engine::Routine SystemRoutine() = 0;

  // Applies the pending lists: first drops destroyed behaviours, then the additions in queued
  // order, then the removals in queued order (so one added and removed in the same frame ends
  // outside).
  virtual void RebuildBehaviourArray() {
    if (behavioursToAdd.empty() && behavioursToRemove.empty() && holes == 0) return;  // the usual frame
    auto scope = arrayRebuildMarker().Auto();
    if (holes > 0) DropDestroyed();
    for (TBehaviour* b : behavioursToAdd) {
      if (IsInside(b)) {
        DevError("this entity is already in the array and was not added again: ", b);
      } else if (cursor >= MAIN_BUFFER_SIZE) {
        DevError("the array is full, this entity was not added: ", b);
      } else {
        behaviours[size_t(cursor)] = b;
        b->SetSystemIndex(cursor);
        ++cursor;
      }
    }
    for (TBehaviour* b : behavioursToRemove) {
      if (!IsInside(b)) {
        DevError("this entity is not in the array and was not removed: ", b);
        continue;
      }
      const int idx = b->GetSystemIndex();
      --cursor;
      if (cursor == 0) {
        behaviours[0]->SetSystemIndex(-1);
        behaviours[0] = nullptr;
        break;  // the array is empty: every later removal is of a behaviour outside it
      }
      TBehaviour* last = behaviours[size_t(cursor)];
      behaviours[size_t(idx)] = last;
      behaviours[size_t(cursor)] = nullptr;
      last->SetSystemIndex(idx);
      b->SetSystemIndex(-1);
    }
    // Behaviours left outside no longer belong to the system.
    for (TBehaviour* b : behavioursToAdd)
      if (b->GetSystemIndex() == -1) b->SetSystemMembership(nullptr);
    for (TBehaviour* b : behavioursToRemove)
      if (b->GetSystemIndex() == -1) b->SetSystemMembership(nullptr);
    behavioursToAdd.clear();
    behavioursToRemove.clear();
  }

  // One UpdateSlot call on each behaviour in index order. An error escaping one behaviour is
  // logged and the pass goes on with the next, so one failing behaviour cannot end the system.
  void UpdateBehaviours(const TUpdateArgs& args) {
    auto scope = systemUpdateMarker().Auto();
    const int n = cursor;
    TBehaviour* const* slots = behaviours.data();
    TSystem* self = static_cast<TSystem*>(this);
    for (int i = 0; i < n; ++i) {
      TBehaviour* b = slots[i];
      if (!b) continue;  // destroyed during this frame
      try {
        self->UpdateSlot(i, b, args);
      } catch (const std::exception& e) {
        ReportFailure(b, e.what());
      } catch (...) {
        ReportFailure(b, "unknown error");
      }
    }
  }

  // The work of one slot in a pass; a system shadows it to do more.
  void UpdateSlot(int /*slot*/, TBehaviour* behaviour, const TUpdateArgs& args) { behaviour->SystemUpdate(args); }

  // Logs an error that escaped a behaviour's update, naming its type and object.
  static void ReportFailure(const TBehaviour* b, const char* what) {
    engine::Debug::LogException(std::string(b->GetType().name) + ".SystemUpdate on '" + b->name() + "' failed: " + what);
  }

  std::vector<TBehaviour*> behavioursToAdd;
  std::vector<TBehaviour*> behavioursToRemove;
  int cursor = 0;
  std::vector<TBehaviour*> behaviours;  // MAIN_BUFFER_SIZE slots, made at the creation step
  NamedLogger logger;

 private:
  static bool Contains(const std::vector<TBehaviour*>& list, const TBehaviour* b) {
    for (const TBehaviour* x : list)
      if (x == b) return true;
    return false;
  }

  bool IsInside(const TBehaviour* b) const {
    const int idx = b->GetSystemIndex();
    return idx >= 0 && idx < cursor && behaviours[size_t(idx)] == b;
  }

  void DevError(const char* text, const TBehaviour* b) const {
    if (engine::Application::isDevelopmentBuild()) logger.LogError(std::string(text) + b->name());
  }

  // Called from a behaviour's destructor: skip it from now on and forget its pending entries.
  void ForgetBehaviour(SystemBehaviour<TUpdateArgs>* dying) override {
    const int idx = dying->GetSystemIndex();
    if (idx >= 0 && idx < cursor && static_cast<SystemBehaviour<TUpdateArgs>*>(behaviours[size_t(idx)]) == dying) {
      behaviours[size_t(idx)] = nullptr;
      ++holes;
    }
    auto same = [dying](TBehaviour* b) { return static_cast<SystemBehaviour<TUpdateArgs>*>(b) == dying; };
    std::erase_if(behavioursToAdd, same);
    std::erase_if(behavioursToRemove, same);
  }

  // Swap-removes the empty slots that destroyed behaviours left inside [0, cursor).
  void DropDestroyed() {
    int i = 0;
    while (holes > 0 && i < cursor) {
      if (behaviours[size_t(i)]) {
        ++i;
        continue;
      }
      --cursor;
      --holes;
      behaviours[size_t(i)] = behaviours[size_t(cursor)];
      behaviours[size_t(cursor)] = nullptr;
      if (behaviours[size_t(i)]) behaviours[size_t(i)]->SetSystemIndex(i);
      // else the slot moved in was empty too: look at i again
    }
    holes = 0;
  }

  int holes = 0;  // destroyed behaviours still holding an (empty) slot below cursor
};

}  // namespace zelto
