/*
 * Turns a POST into a shared state record, hands the transfer to a worker, and fills the record
 * when the result comes back. Post stores the record in active_ under a fresh id and queues a job
 * with the same id; OnDeliver takes the worker's completions and matches them to active_ by id.
 * The caller's handle and its wait predicate share the record, so setting done is what ends a
 * wait. Cancelling removes the id from active_, after which a late completion finds no match and
 * is dropped.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/http_worker.h"

namespace engine {

namespace detail {
struct HttpOperationState {
  uint64_t id = 0;
  bool done = false;
  bool awaited = false;
  int waitBoundSeconds = 0;  // how long a frame may wait for it
  std::string where;         // "POST <url without its query>", for error texts
  HttpResponse response;
};
}  // namespace detail

namespace {

using detail::HttpCompletion;
using detail::HttpOperationState;

// Handles can outlive the module during static destruction, so HttpOperation::Cancel reads this
// flag before it touches the module.
std::atomic<bool> gModuleAlive{false};

// The main-thread side: the operations in flight and the delivery of their results.
class HttpModule final : public EngineModule {
 public:
  static HttpModule& Instance() {
    static HttpModule module;
    return module;
  }
  HttpModule() {
    gModuleAlive = true;
    Engine::AddModule(this);
  }
  ~HttpModule() override {
    gModuleAlive = false;
    worker_.reset();
  }

  HttpOperation Post(HttpRequest request) {
    auto state = std::make_shared<HttpOperationState>();
    // Ids start at 1, which leaves 0 free as Enqueue's answer for nothing refused. OnReset does
    // not clear lastId_, so a handle from before a reset cannot cancel a later request.
    state->id = ++lastId_;
    state->where = "POST " + request.url.substr(0, request.url.find_first_of("?#"));
    // A rejected URL counts as failed but not as sent, and reaches neither active_ nor the worker.
    if (request.url.compare(0, 8, "https://") != 0) {
      Fail(*state, "only https:// addresses are allowed (" + state->where + ")");
      return HttpOperation(std::move(state));
    }
    if (!worker_) {
      static std::once_flag curlReady;
      std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
      worker_ = std::make_unique<detail::HttpWorker>(limits_);
    }
    auto job = std::make_unique<detail::HttpJob>();
    job->id = state->id;
    job->request = std::move(request);
    job->limits = limits_;
    job->routing = routing_;
    const int timeout = job->request.timeoutSeconds > 0 ? job->request.timeoutSeconds : limits_.defaultTimeoutSeconds;
    // With a connect bound of 10 and a request time-out of 10 this gives 10 + 10 + 5 = 25 seconds;
    // with a time-out of 60 it gives 75.
    state->waitBoundSeconds = limits_.connectTimeoutSeconds + timeout + 5;
    // The record has to be in active_ before Enqueue, because Refuse looks the id up there. The
    // refused id may be this request or an older Normal one.
    active_.emplace(state->id, state);
    ++stats_.sent;
    if (const uint64_t refused = worker_->Enqueue(std::move(job), limits_.maxQueued)) Refuse(refused);
    return HttpOperation(std::move(state));
  }

  void Cancel(uint64_t id) {
    if (active_.erase(id) && worker_) worker_->Cancel(id);
  }

  void OnDeliver() override {
    if (!worker_) return;
    if (frameWaits_) {
      awaited_.clear();
      int bound = 0;
      for (const auto& [id, state] : active_)
        if (state->awaited) {
          awaited_.push_back(id);
          bound = std::max(bound, state->waitBoundSeconds);
        }
      // The frame waits for all awaited ids together, up to the largest single bound: bounds of 25
      // and 75 set a deadline 75 seconds away, not 100. Delivered operations have left active_, so
      // they are not waited for again.
      if (!awaited_.empty()) worker_->WaitFor(awaited_, std::chrono::steady_clock::now() + std::chrono::seconds(bound));
    }
    worker_->TakeCompletions(completions_);
    for (HttpCompletion& c : completions_) {
      auto it = active_.find(c.id);
      if (it == active_.end()) continue;  // cancelled meanwhile
      Deliver(*it->second, std::move(c.response));
      active_.erase(it);
    }
    completions_.clear();
  }

  void OnReset() override {
    // Destroying the worker joins its thread; the next Post builds a new one from the limits then
    // in force.
    worker_.reset();
    active_.clear();
    completions_.clear();
    limits_ = {};
    routing_ = {};
    frameWaits_ = true;
    stats_ = {};
  }

  HttpLimits limits_;
  HttpRouting routing_;
  bool frameWaits_ = true;
  HttpStats stats_;
  std::unordered_map<uint64_t, std::shared_ptr<HttpOperationState>> active_;

 private:
  void Deliver(HttpOperationState& state, HttpResponse response) {
    state.response = std::move(response);
    state.done = true;
    ++(state.response.ok() ? stats_.succeeded : stats_.failed);
  }
  void Fail(HttpOperationState& state, std::string error) {
    HttpResponse r;
    r.result = HttpResult::ConnectionError;
    r.error = std::move(error);
    Deliver(state, std::move(r));
  }
  void Refuse(uint64_t id) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    ++stats_.refused;
    Fail(*it->second, "the request queue is full (" + std::to_string(limits_.maxQueued) + " waiting) (" + it->second->where + ")");
    active_.erase(it);
    // One warning for the first refusal and every hundredth after it, each with the count so far.
    if (stats_.refused % 100 == 1)
      Debug::LogWarning("Http: the request queue is full (" + std::to_string(limits_.maxQueued) +
                        " waiting); refused a request (" + std::to_string(stats_.refused) + " refused so far)");
  }

  std::unique_ptr<detail::HttpWorker> worker_;
  uint64_t lastId_ = 0;
  std::vector<HttpCompletion> completions_;
  std::vector<uint64_t> awaited_;
};

}  // namespace

const char* HttpResultName(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress: return "InProgress";
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    case HttpResult::DataProcessingError: return "DataProcessingError";
  }
  return "InProgress";
}

HttpOperation& HttpOperation::operator=(HttpOperation&& other) noexcept {
  if (this != &other) {
    // The old transfer is cancelled before the new state is taken; a plain move would drop the
    // record while its transfer ran on.
    Cancel();
    state_ = std::move(other.state_);
  }
  return *this;
}

HttpOperation::~HttpOperation() { Cancel(); }

bool HttpOperation::isDone() const { return !state_ || state_->done; }

const HttpResponse& HttpOperation::response() const {
  static const HttpResponse none;
  return state_ ? state_->response : none;
}

WaitUntil HttpOperation::Completion() {
  if (!state_) return WaitUntil{[] { return true; }};
  state_->awaited = true;
  // The predicate holds its own reference to the record, so it stays valid after the handle is
  // destroyed or reassigned.
  return WaitUntil{[state = state_] { return state->done; }};
}

void HttpOperation::Cancel() {
  if (!state_) return;
  if (!state_->done) {
    // Ends waits that still hold the record, although no response was written to it.
    state_->done = true;
    if (gModuleAlive) HttpModule::Instance().Cancel(state_->id);
  }
  state_.reset();
}

HttpOperation Http::Post(HttpRequest request) { return HttpModule::Instance().Post(std::move(request)); }
void Http::SetLimits(const HttpLimits& limits) { HttpModule::Instance().limits_ = limits; }
const HttpLimits& Http::limits() { return HttpModule::Instance().limits_; }
void Http::SetRouting(HttpRouting routing) { HttpModule::Instance().routing_ = std::move(routing); }
void Http::SetFrameWaits(bool wait) { HttpModule::Instance().frameWaits_ = wait; }
const HttpStats& Http::stats() { return HttpModule::Instance().stats_; }
size_t Http::inFlight() { return HttpModule::Instance().active_.size(); }

}  // namespace engine
