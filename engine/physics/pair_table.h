#pragma once
// Engine-internal: an open-addressing map from a collider pair to its contact state. It allocates
// only when it grows, so a steady contact set costs no allocation per step.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::phys {

struct PairState {
  uint32_t stamp = 0;        // the step in which the pair was last seen touching
  uint32_t generationA = 0;  // generations of the two colliders when the contact began
  uint32_t generationB = 0;
  bool trigger = false;      // a trigger contact, else a collision
  bool announced = false;    // its enter has been delivered (so an exit is owed)
};

class PairTable {
 public:
  // Key of the unordered pair of collider slots a and b.
  static uint64_t Key(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
  }
  static uint32_t First(uint64_t key) { return uint32_t(key >> 32); }  // the lower slot
  static uint32_t Second(uint64_t key) { return uint32_t(key); }

  [[nodiscard]] PairState* Find(uint64_t key);
  // The pair's state; `inserted` says whether it was absent (then it is default-constructed).
  PairState& FindOrInsert(uint64_t key, bool& inserted);
  // Calls keep(key, state) for every pair and erases those it returns false for. The callback must
  // not touch the table.
  template <class F>
  void Retain(F&& keep) {
    for (size_t i = 0; i < slots_.size();) {
      Slot& s = slots_[i];
      if (s.key && !keep(s.key, s.state)) {
        EraseAt(i);  // a later entry may have moved into i: look at it again
      } else {
        ++i;
      }
    }
  }
  [[nodiscard]] size_t size() const { return size_; }
  void Clear();

 private:
  struct Slot {
    uint64_t key = 0;  // 0: empty (slot 0 names no collider, so no pair has key 0)
    PairState state;
  };
  [[nodiscard]] size_t Home(uint64_t key) const;
  void EraseAt(size_t index);
  void Grow();

  std::vector<Slot> slots_;
  size_t size_ = 0;
};

}  // namespace engine::phys
