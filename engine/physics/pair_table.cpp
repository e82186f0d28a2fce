#include "engine/physics/pair_table.h"

namespace engine::phys {

size_t PairTable::Home(uint64_t key) const {
  // splitmix64 finaliser: neighbouring slot pairs spread over the table.
  key ^= key >> 30;
  key *= 0xbf58476d1ce4e5b9ull;
  key ^= key >> 27;
  key *= 0x94d049bb133111ebull;
  key ^= key >> 31;
  return size_t(key) & (slots_.size() - 1);
}

PairState* PairTable::Find(uint64_t key) {
  if (slots_.empty()) return nullptr;
  for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
    Slot& s = slots_[i];
    if (!s.key) return nullptr;
    if (s.key == key) return &s.state;
  }
}

PairState& PairTable::FindOrInsert(uint64_t key, bool& inserted) {
  if ((size_ + 1) * 2 > slots_.size()) Grow();
  for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
    Slot& s = slots_[i];
    if (!s.key) {
      s.key = key;
      s.state = PairState{};
      ++size_;
      inserted = true;
      return s.state;
    }
    if (s.key == key) {
      inserted = false;
      return s.state;
    }
  }
}

void PairTable::EraseAt(size_t index) {
  // Backward-shift deletion keeps every probe chain unbroken without tombstones.
  const size_t mask = slots_.size() - 1;
  size_t hole = index;
  for (size_t i = (index + 1) & mask; slots_[i].key; i = (i + 1) & mask) {
    const size_t home = Home(slots_[i].key);
    // Move the entry back when the hole lies on its probe path (cyclically between home and i).
    const bool onPath = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
    if (onPath) {
      slots_[hole] = slots_[i];
      hole = i;
    }
  }
  slots_[hole].key = 0;
  --size_;
}

void PairTable::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  size_ = 0;
  for (const Slot& s : old) {
    if (!s.key) continue;
    bool inserted = false;
    FindOrInsert(s.key, inserted) = s.state;
  }
}

void PairTable::Clear() {
  slots_.clear();
  size_ = 0;
}

}  // namespace engine::phys
