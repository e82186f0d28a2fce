#pragma once
// Work posted from any thread, run on the main thread when the frame loop drains the queue.
// Work posted while draining waits for the next drain.
#include <functional>

namespace engine {

class MainThreadQueue {
 public:
  static void Post(std::function<void()> work);  // any thread
  static void Drain();                           // main thread; errors are logged, the rest still runs
  static void Reset();
};

}  // namespace engine
