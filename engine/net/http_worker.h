#pragma once
// Engine-internal: the thread that owns libcurl's multi handle and runs every transfer.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/net/http.h"

namespace engine::detail {

// What the worker needs for one transfer; copied on the main thread when it is posted.
struct HttpJob {
  uint64_t id = 0;
  HttpRequest request;
  HttpLimits limits;
  HttpRouting routing;
};

struct HttpCompletion {
  uint64_t id = 0;
  HttpResponse response;
};

class HttpWorker {
 public:
  // Starts the thread. `limits` sets the connection caps of the multi handle.
  explicit HttpWorker(const HttpLimits& limits);
  // Stops the thread, ends every transfer and drops what is queued and finished.
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  // Queues `job` unless `maxQueued` wait already. Returns the id of the job refused, if any: the
  // incoming one, or for a High job the newest queued Normal one; 0 when nothing was refused.
  uint64_t Enqueue(std::unique_ptr<HttpJob> job, int maxQueued);
  // Drops a queued job or ends a running transfer; its result, if already finished, stays in the
  // completion queue for the caller to ignore.
  void Cancel(uint64_t id);
  // Swaps the finished results into `out` (cleared first).
  void TakeCompletions(std::vector<HttpCompletion>& out);
  // Blocks until every id in `ids` has a finished result, or until `deadline`.
  void WaitFor(std::span<const uint64_t> ids, std::chrono::steady_clock::time_point deadline);

 struct Transfer;  // one running transfer (worker thread only)

 private:
  void Run();
  void Admit();
  void Finish(Transfer* transfer, int code);

  void* multi_ = nullptr;  // CURLM*
  std::mutex mutex_;
  std::condition_variable finished_;
  std::deque<std::unique_ptr<HttpJob>> high_, normal_;  // guarded by mutex_
  std::vector<uint64_t> cancels_;                       // guarded by mutex_
  std::vector<HttpCompletion> completions_;             // guarded by mutex_
  bool stop_ = false;                                   // guarded by mutex_
  int maxTransfers_;
  std::vector<std::unique_ptr<Transfer>> running_;      // worker thread only
  std::thread thread_;
};

}  // namespace engine::detail
