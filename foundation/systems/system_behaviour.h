#pragma once
// A behaviour driven by a MonoSystem: the system calls SystemUpdate once per frame with the frame's
// shared argument record, instead of the engine calling a frame step on each behaviour.
#include "engine/core/component.h"

namespace zelto {

template <class TUpdateArgs>
class SystemBehaviour;
template <class TSystem, class TBehaviour, class TUpdateArgs>
class MonoSystem;

// What a behaviour tells its system when it is destroyed without having left.
template <class TUpdateArgs>
class SystemMembership {
 public:
  virtual void ForgetBehaviour(SystemBehaviour<TUpdateArgs>* behaviour) = 0;

 protected:
  ~SystemMembership() = default;
};

template <class TUpdateArgs>
class SystemBehaviour : public engine::Behaviour {
 public:
  // One frame of the behaviour's work.
  virtual void SystemUpdate(TUpdateArgs args) = 0;

  // Its slot in the system's array, or -1 when it is not in the array. Only the system writes it.
  void SetSystemIndex(int index) { systemIndex = index; }
  [[nodiscard]] int GetSystemIndex() const { return systemIndex; }

  ~SystemBehaviour() override {
    if (membership_) membership_->ForgetBehaviour(this);
  }

 protected:
  SystemBehaviour() = default;
  int systemIndex = -1;

 private:
  template <class, class, class>
  friend class MonoSystem;
  // The system this behaviour is queued in or belongs to; set and cleared by the system.
  void SetSystemMembership(SystemMembership<TUpdateArgs>* membership) { membership_ = membership; }
  SystemMembership<TUpdateArgs>* membership_ = nullptr;
};

}  // namespace zelto
