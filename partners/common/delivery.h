#pragma once
// How a stand-in hands a callback back to its caller, chosen per callback by a test: at once on
// the calling thread, on the main thread in a later frame, from a foreign thread, never, or when
// the test releases it (an answer that comes late).
// Foreign deliveries run in order on one worker thread; FlushForeign waits until it is idle, so a
// test synchronises with them instead of sleeping.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace partners {

enum class Delivery { Immediate, NextFrame, ForeignThread, Dropped, Held };

class Deliverer {
 public:
  Deliverer() = default;
  Deliverer(const Deliverer&) = delete;
  Deliverer& operator=(const Deliverer&) = delete;
  ~Deliverer();

  // Every callback is delivered at once unless told otherwise.
  void Set(std::string_view callback, Delivery how);
  [[nodiscard]] Delivery Of(std::string_view callback) const;

  // Runs `call` as the callback's delivery says; a dropped one is noted in dropped().
  void Deliver(std::string_view callback, std::function<void()> call);

  // Makes the held deliveries, in order, on the calling thread.
  void ReleaseHeld();
  // Waits until every foreign delivery handed over so far has run. Main thread.
  void FlushForeign();
  [[nodiscard]] std::vector<std::string> dropped() const;

  // Waits for the worker, forgets the modes and every delivery not made yet.
  void Reset();

 private:
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::map<std::string, Delivery, std::less<>> modes_;
  std::deque<std::function<void()>> foreign_;
  std::vector<std::string> dropped_;
  std::vector<std::function<void()>> held_;
  std::thread worker_;
  bool busy_ = false;
  bool stop_ = false;
  uint64_t epoch_ = 0;  // deliveries posted to a frame before a reset are not made after it
};

}  // namespace partners
