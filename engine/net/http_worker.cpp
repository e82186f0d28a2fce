/*
 * Runs the HTTP transfers on one thread around a libcurl multi handle. A job goes from Enqueue
 * into the High or Normal queue, through Admit into running_ when a slot is free, and through
 * Finish into completions_, where WaitFor and TakeCompletions look for it. mutex_ guards the
 * queues, cancels_, completions_ and stop_; running_ belongs to the worker thread alone until the
 * destructor has joined it. Other threads reach a sleeping worker through curl_multi_wakeup.
 */
#include "engine/net/http_worker.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>

namespace engine::detail {

// Holds what libcurl points into while one request runs: the request body, the lists, the error
// buffer and this object itself. It therefore stays at one heap address behind a unique_ptr until
// its transfer is over.
struct HttpWorker::Transfer {
  std::unique_ptr<HttpJob> job;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  curl_slist* connectTo = nullptr;
  std::string body;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  // The easy handle goes before the lists it refers to. It must already be out of the multi
  // handle, which is why curl_multi_remove_handle precedes each erase or clear of running_.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    curl_slist_free_all(connectTo);
  }
};

namespace {

size_t Append(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<HttpWorker::Transfer*>(user);
  const size_t n = size * count;
  // Checked before appending, so body never passes the limit; reaching it exactly is allowed. With
  // a limit of 1048576 and 1040000 bytes held, a block of 16384 would make 1056384 and is rejected
  // whole.
  if (int64_t(t->body.size() + n) > t->job->limits.maxResponseBytes) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  t->body.append(data, n);
  return n;
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// The request's target without its query, for error texts (a query may carry a token).
std::string Where(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

HttpWorker::HttpWorker(const HttpLimits& limits) : maxTransfers_(std::max(1, limits.maxTransfers)) {
  multi_ = curl_multi_init();
  curl_multi_setopt(Multi(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, long(std::max(1, limits.maxConnectionsPerHost)));
  curl_multi_setopt(Multi(multi_), CURLMOPT_MAX_TOTAL_CONNECTIONS, long(maxTransfers_));
  thread_ = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  curl_multi_wakeup(Multi(multi_));
  thread_.join();
  for (auto& t : running_) curl_multi_remove_handle(Multi(multi_), t->easy);
  running_.clear();
  curl_multi_cleanup(Multi(multi_));
}

// Returns the id of the request that lost its place, or 0. With a cap of 256 and 250 High and 6
// Normal jobs waiting, a new High job evicts the newest Normal one and the total stays 256; with
// 256 High waiting, the new job itself is turned away. Running transfers do not count.
uint64_t HttpWorker::Enqueue(std::unique_ptr<HttpJob> job, int maxQueued) {
  uint64_t refused = 0;
  {
    std::lock_guard lock(mutex_);
    const bool high = job->request.priority == HttpPriority::High;
    if (int(high_.size() + normal_.size()) >= std::max(0, maxQueued)) {
      if (!high || normal_.empty()) return job->id;
      refused = normal_.back()->id;
      normal_.pop_back();
    }
    (high ? high_ : normal_).push_back(std::move(job));
  }
  curl_multi_wakeup(Multi(multi_));
  return refused;
}

void HttpWorker::Cancel(uint64_t id) {
  {
    std::lock_guard lock(mutex_);
    for (auto* queue : {&high_, &normal_}) {
      auto it = std::find_if(queue->begin(), queue->end(), [id](const auto& j) { return j->id == id; });
      if (it != queue->end()) {
        queue->erase(it);
        return;
      }
    }
    // An id that is not queued is running, being admitted or already finished. The worker looks
    // for it in running_ on its next pass and ignores it if it is not there.
    cancels_.push_back(id);
  }
  curl_multi_wakeup(Multi(multi_));
}

void HttpWorker::TakeCompletions(std::vector<HttpCompletion>& out) {
  out.clear();
  std::lock_guard lock(mutex_);
  out.swap(completions_);
}

void HttpWorker::WaitFor(std::span<const uint64_t> ids, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  // Completions stay in the list until TakeCompletions, so an id that finished before this call
  // counts. When the deadline passes the wait just returns, and the caller takes whatever is
  // there.
  finished_.wait_until(lock, deadline, [&] {
    return std::all_of(ids.begin(), ids.end(), [&](uint64_t id) {
      return std::any_of(completions_.begin(), completions_.end(), [id](const auto& c) { return c.id == id; });
    });
  });
}

void HttpWorker::Run() {
  std::vector<uint64_t> cancels;
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
      cancels.swap(cancels_);
    }
    for (uint64_t id : cancels) {
      auto it = std::find_if(running_.begin(), running_.end(), [id](const auto& t) { return t->job->id == id; });
      if (it == running_.end()) continue;
      curl_multi_remove_handle(Multi(multi_), (*it)->easy);
      running_.erase(it);
    }
    cancels.clear();
    Admit();
    int active = 0;
    curl_multi_perform(Multi(multi_), &active);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = std::find_if(running_.begin(), running_.end(), [&](const auto& t) { return t->easy == msg->easy_handle; });
      if (it == running_.end()) continue;
      // Finish reads the easy handle and the message's result before the removal, because the
      // message does not survive curl_multi_remove_handle.
      Finish(it->get(), msg->data.result);
      curl_multi_remove_handle(Multi(multi_), (*it)->easy);
      running_.erase(it);
    }
    // Admit at once whatever the finished transfers made room for.
    {
      std::lock_guard lock(mutex_);
      // Without this, a queued job could sit through the poll below although a slot is free, since
      // the wakeup from its Enqueue may already be spent.
      if (int(running_.size()) < maxTransfers_ && (!high_.empty() || !normal_.empty())) continue;
    }
    // A wakeup sent before the poll starts still ends it, so a job or cancel that arrives after
    // the lock is released is not left waiting for the full second.
    curl_multi_poll(Multi(multi_), nullptr, 0, 1000, nullptr);
  }
}

void HttpWorker::Admit() {
  while (int(running_.size()) < maxTransfers_) {
    std::unique_ptr<HttpJob> job;
    {
      std::lock_guard lock(mutex_);
      auto& queue = !high_.empty() ? high_ : normal_;
      if (queue.empty()) return;
      job = std::move(queue.front());
      queue.pop_front();
    }
    auto t = std::make_unique<Transfer>();
    t->job = std::move(job);
    const HttpRequest& r = t->job->request;
    const HttpLimits& limits = t->job->limits;
    CURL* e = t->easy = curl_easy_init();
    for (const auto& [name, value] : r.headers) t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    t->headers = curl_slist_append(t->headers, "Expect:");  // no 100-continue round trip
    std::string unproxied;
    for (const auto& entry : t->job->routing.connectTo) {
      t->connectTo = curl_slist_append(t->connectTo, entry.c_str());
      if (!unproxied.empty()) unproxied += ',';
      // Keeps the part before the first colon, so entries for a.test and b.test give the no-proxy
      // list a.test,b.test.
      unproxied.append(entry, 0, entry.find(':'));
    }

    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(r.body.size()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_CONNECT_TO, t->connectTo);
    if (!unproxied.empty()) curl_easy_setopt(e, CURLOPT_NOPROXY, unproxied.c_str());
    // Security: always verified, HTTPS only, no redirects, TLS 1.2 or newer.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!t->job->routing.trustedCaPem.empty()) {
      curl_blob ca{t->job->routing.trustedCaPem.data(), t->job->routing.trustedCaPem.size(), CURL_BLOB_COPY};
      curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &ca);
    }
    // Bounds.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, long(limits.connectTimeoutSeconds));
    if (r.timeoutSeconds > 0) {
      curl_easy_setopt(e, CURLOPT_TIMEOUT, long(r.timeoutSeconds));
    } else {
      curl_easy_setopt(e, CURLOPT_TIMEOUT, long(limits.defaultTimeoutSeconds));
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, long(limits.lowSpeedSeconds));
    }
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxResponseBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_multi_add_handle(Multi(multi_), e);
    running_.push_back(std::move(t));
  }
}

void HttpWorker::Finish(Transfer* t, int code) {
  HttpCompletion done;
  done.id = t->job->id;
  HttpResponse& r = done.response;
  curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
  const std::string where = " (POST " + Where(t->job->request.url) + ")";
  // The size test goes first: a transfer stopped by Append reports a write error, which would
  // otherwise read as a ConnectionError. CURLE_FILESIZE_EXCEEDED covers answers whose announced
  // length is already too large.
  if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    r.result = HttpResult::DataProcessingError;
    r.error = "the answer is larger than " + std::to_string(t->job->limits.maxResponseBytes) + " bytes" + where;
  } else if (code != CURLE_OK) {
    // An answer cut off midway lands here even when its status was 200, because the transfer code
    // is tested before the status.
    r.result = HttpResult::ConnectionError;
    r.error = std::string(t->error[0] ? t->error : curl_easy_strerror(CURLcode(code))) + where;
  } else if (r.status < 200 || r.status > 299) {
    r.result = HttpResult::ProtocolError;
    r.error = "HTTP status " + std::to_string(r.status) + where;
  } else {
    r.result = HttpResult::Success;
  }
  r.body = std::move(t->body);
  {
    std::lock_guard lock(mutex_);
    completions_.push_back(std::move(done));
  }
  finished_.notify_all();
}

}  // namespace engine::detail
