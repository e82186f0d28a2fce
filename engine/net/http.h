#pragma once
// HTTPS requests on libcurl, answered on the main thread.
//
//   HttpOperation op = Http::Post({url, headers, body, 10});
//   co_await op.Completion();          // inside a routine
//   if (op.response().ok()) ...
//
// One worker thread owns the transfers; requests reach it through a locked queue and results come
// back through a completion queue that the frame loop drains (EngineModule::OnDeliver), so a result
// is only ever read on the main thread. Destroying the HttpOperation (for example when the routine
// holding it ends with its owner) cancels the transfer; Engine::Reset() cancels everything, joins
// the worker and drops every result, so nothing reaches the next run.
//
// Every transfer verifies the peer's certificate and host name (there is no way to switch that
// off), speaks HTTPS only, follows no redirects, needs TLS 1.2 or newer, and is bounded by a
// connect time-out, its own time-out or the default bound with a low-speed limit, and a cap on the
// response size. Requests wait in a capped queue, session-critical ones (High) ahead of the rest.
//
// Headless runs step frames far faster than a network answers. Unless SetFrameWaits(false) (runs
// paced to real time), each frame first waits, bounded, for the transfers a routine waits on, so
// their answers arrive in the next frame as if the network were instant.
//
// Main thread only, unless said otherwise.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

enum class HttpPriority : uint8_t { Normal, High };

struct HttpRequest {
  std::string url;  // must be https://
  std::vector<std::pair<std::string, std::string>> headers;  // sent in this order
  std::string body;   // POSTed as it is
  int timeoutSeconds = 0;  // 0: the default bound (HttpLimits)
  HttpPriority priority = HttpPriority::Normal;
};

enum class HttpResult : uint8_t {
  InProgress,
  Success,              // a 2xx status
  ConnectionError,      // no answer: refused, unreachable, TLS failure, time-out, cut off, refused by the queue
  ProtocolError,        // an answer with a status other than 2xx
  DataProcessingError,  // the answer broke a limit (too large)
};

// "InProgress", "Success", "ConnectionError", "ProtocolError", "DataProcessingError".
const char* HttpResultName(HttpResult result);

struct HttpResponse {
  HttpResult result = HttpResult::InProgress;
  long status = 0;    // the HTTP status, 0 when none arrived
  std::string body;   // what arrived, also for error statuses
  std::string error;  // what failed and where; empty on success
  [[nodiscard]] bool ok() const { return result == HttpResult::Success; }
};

namespace detail {
struct HttpOperationState;
}

// The caller's handle on one request. Move-only; destroying it before the answer cancels the
// transfer, and no result is delivered for it.
class HttpOperation {
 public:
  HttpOperation() = default;
  explicit HttpOperation(std::shared_ptr<detail::HttpOperationState> state) : state_(std::move(state)) {}
  HttpOperation(HttpOperation&&) noexcept = default;
  HttpOperation& operator=(HttpOperation&& other) noexcept;
  HttpOperation(const HttpOperation&) = delete;
  HttpOperation& operator=(const HttpOperation&) = delete;
  ~HttpOperation();

  [[nodiscard]] bool isDone() const;
  // The answer; result InProgress until isDone().
  [[nodiscard]] const HttpResponse& response() const;
  // The wait for a routine: `co_await op.Completion();`. Headless frames wait for it (see above).
  [[nodiscard]] WaitUntil Completion();
  // Cancels the transfer if it is still running; the operation then reads as done, with no result.
  void Cancel();

 private:
  std::shared_ptr<detail::HttpOperationState> state_;
};

// Bounds of every transfer. The defaults are the shipped ones; tests shorten them.
struct HttpLimits {
  int connectTimeoutSeconds = 10;
  int defaultTimeoutSeconds = 60;  // for requests without a time-out of their own
  int lowSpeedSeconds = 20;        // ... which also fail after this long below 1 byte/s
  int64_t maxResponseBytes = 1 << 20;
  int maxQueued = 256;             // requests waiting for a transfer slot
  int maxTransfers = 8;            // transfers running at once
  int maxConnectionsPerHost = 4;
};

// Where connections go and whom they trust. The defaults are production's: the URL's own host and
// the system's certificate store.
struct HttpRouting {
  // PEM certificates to trust in place of the system store (a test's own authority).
  std::string trustedCaPem;
  // "HOST:PORT:ADDRESS:PORT" entries that connect to another address while the URL, the Host
  // header, the name sent in the TLS handshake and the certificate's name check stay the same.
  // A routed host never goes through a proxy from the environment.
  std::vector<std::string> connectTo;
};

struct HttpStats {
  uint64_t sent = 0;       // https:// requests posted (those the full queue refused included)
  uint64_t succeeded = 0;  // 2xx answers delivered
  uint64_t failed = 0;     // error results delivered (refusals included)
  uint64_t refused = 0;    // requests refused because the queue was full
};

class Http {
 public:
  // Starts a POST. A URL that is not https:// and a request the full queue refuses complete at
  // once with a ConnectionError. When the queue is full, a High request pushes out the newest
  // queued Normal one instead.
  [[nodiscard]] static HttpOperation Post(HttpRequest request);

  // Applies to requests posted from now on; the transfer and connection caps once the worker
  // starts again (at the first request after Engine::Reset()).
  static void SetLimits(const HttpLimits& limits);
  [[nodiscard]] static const HttpLimits& limits();
  static void SetRouting(HttpRouting routing);      // applies to requests posted from now on
  // Whether each frame waits for the transfers routines wait on (default true; false for runs
  // paced to real time, whose frames must never wait on the network).
  static void SetFrameWaits(bool wait);
  [[nodiscard]] static const HttpStats& stats();
  [[nodiscard]] static size_t inFlight();  // posted, not yet delivered or cancelled
};

}  // namespace engine
