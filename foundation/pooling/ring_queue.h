#pragma once
// A first-in first-out queue on one growable ring buffer: pushing and popping allocate nothing
// once the capacity is reached, unlike std::deque, which allocates and frees blocks as it cycles.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace zelto {

template <class T>
class RingQueue {
 public:
  explicit RingQueue(size_t capacity = 0) : slots_(std::max<size_t>(capacity, 1)) {}

  [[nodiscard]] size_t size() const { return count_; }
  [[nodiscard]] bool empty() const { return count_ == 0; }
  [[nodiscard]] size_t capacity() const { return slots_.size(); }

  void Push(const T& value) {
    if (count_ == slots_.size()) Grow();
    slots_[(head_ + count_) % slots_.size()] = value;
    ++count_;
  }
  // The oldest entry; the queue must not be empty.
  T Pop() {
    T value = slots_[head_];
    slots_[head_] = T{};
    head_ = (head_ + 1) % slots_.size();
    --count_;
    return value;
  }
  [[nodiscard]] const T& operator[](size_t i) const { return slots_[(head_ + i) % slots_.size()]; }
  [[nodiscard]] bool Contains(const T& value) const {
    for (size_t i = 0; i < count_; ++i)
      if ((*this)[i] == value) return true;
    return false;
  }
  // Removes every entry equal to `value`, keeping the order of the others.
  void Remove(const T& value) {
    size_t kept = 0;
    for (size_t i = 0; i < count_; ++i) {
      T v = (*this)[i];
      if (!(v == value)) slots_[(head_ + kept++) % slots_.size()] = v;
    }
    for (size_t i = kept; i < count_; ++i) slots_[(head_ + i) % slots_.size()] = T{};
    count_ = kept;
  }

 private:
  void Grow() {
    std::vector<T> bigger(slots_.size() * 2);
    for (size_t i = 0; i < count_; ++i) bigger[i] = (*this)[i];
    slots_ = std::move(bigger);
    head_ = 0;
  }

  std::vector<T> slots_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace zelto
