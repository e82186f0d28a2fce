/*
 * Answers POST requests from settings that a test can change while the server runs. A request
 * enters through the TLS front, which records it in requests_ and relays it to the plain HTTP
 * server, whose handler builds the answer. Test, handler and connection threads share this state
 * under mutex_; arrived_ wakes a test waiting for requests and released_ wakes held answers. The
 * HTTP server starts before the front, which needs its port, and stops after it.
 */
#include "loopback_https/loopback_https_server.h"

#include <httplib.h>

#include <stdexcept>

namespace testsupport {

// Ignores case and returns the first match. A missing header and an empty one both give "".
std::string RecordedRequest::Header(const std::string& name) const {
  for (const auto& [n, v] : headers)
    if (strcasecmp(n.c_str(), name.c_str()) == 0) return v;
  return "";
}

LoopbackHttpsServer::LoopbackHttpsServer(std::vector<std::string> hosts, ServerCertificate certificate)
    : hosts_(std::move(hosts)) {
  authority_ = MakeAuthority("Zelto test authority");
  authorityPem_ = authority_.CertificatePem();
  switch (certificate) {
    case ServerCertificate::Trusted: leaf_ = MakeLeaf(authority_, hosts_); break;
    // authorityPem_ stays that of authority_, so a client trusting it finds no chain to this leaf.
    case ServerCertificate::OtherAuthority: leaf_ = MakeLeaf(MakeAuthority("Someone else's authority"), hosts_); break;
    case ServerCertificate::OtherName: leaf_ = MakeLeaf(authority_, {"another.name.example"}); break;
  }
  server_ = std::make_unique<httplib::Server>();
  server_->set_keep_alive_max_count(1000);
  server_->set_tcp_nodelay(true);

  // Only POST has a handler. Other methods get the HTTP library's 404, though the front still
  // records them.
  server_->Post(".*", [this](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    // The settings are copied before any wait, which gives up the mutex, so a later Answer() or
    // SetFault() does not alter an answer already held.
    const ServerFault fault = fault_;
    int status = status_;
    std::string body = body_;
    if (fault == ServerFault::Hang) released_.wait(lock, [this] { return stopped_ || hangsReleased_; });
    // Only Stop() ends this delay early; ReleaseHangs() wakes the wait, but its condition still
    // fails. After either wait the configured status and body are sent.
    if (fault == ServerFault::Slow) released_.wait_for(lock, delay_, [this] { return stopped_; });
    lock.unlock();
    switch (fault) {
      case ServerFault::Status500: status = 500, body = R"({"error":"internal"})"; break;
      case ServerFault::NotJson: status = 200, body = "<html>not json</html>"; break;
      case ServerFault::ErrorMember: status = 200, body = R"({"error":"unknown game"})"; break;
      case ServerFault::Empty: status = 200, body.clear(); break;
      case ServerFault::Redirect: res.set_header("Location", "/elsewhere"), status = 302; break;
      case ServerFault::ResetMidBody:
        res.status = 200;
        res.set_content_provider(1000, "application/json", [](size_t offset, size_t, httplib::DataSink& sink) {
          if (offset > 0) return false;  // closes with 500 bytes still owed; the front resets
          const std::string half(500, ' ');
          sink.write(half.data(), half.size());
          return true;
        });
        // The provider already supplies this answer, so the common status and body below are
        // passed over.
        return;
      default: break;
    }
    res.status = status;
    res.set_content(body, "application/json");
  });

  // Binding comes before the thread starts, so the port is known when the front is made.
  const int backendPort = server_->bind_to_any_port("127.0.0.1");
  if (backendPort <= 0) throw std::runtime_error("loopback HTTPS server: no free port on 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() only reaches a server that is listening already.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();

  // Requests are recorded as they pass the TLS front, before the HTTP server sees them.
  front_ = std::make_unique<TlsFront>(leaf_, backendPort, [this](RawRequest raw) {
    RecordedRequest r{std::move(raw.method), std::move(raw.path), "", std::move(raw.headers), std::move(raw.body)};
    // Read from the headers moved in above, hence the empty host in the initializer.
    r.host = r.Header("Host");
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(r));
    arrived_.notify_all();
  });
  port_ = front_->port();
}

LoopbackHttpsServer::~LoopbackHttpsServer() { Stop(); }

engine::HttpRouting LoopbackHttpsServer::Routing(int productionPort) const {
  engine::HttpRouting routing;
  routing.trustedCaPem = authorityPem_;
  for (const auto& host : hosts_)
    routing.connectTo.push_back(host + ":" + std::to_string(productionPort) + ":127.0.0.1:" + std::to_string(port_));
  return routing;
}

// Status500, NotJson, ErrorMember and Empty override both values; Redirect replaces only the
// status.
void LoopbackHttpsServer::Answer(int status, std::string body) {
  std::lock_guard lock(mutex_);
  status_ = status;
  body_ = std::move(body);
}

void LoopbackHttpsServer::SetFault(ServerFault fault, std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  fault_ = fault;
  delay_ = delay;
  // The front's flag covers all its connections, open ones included. Setting another fault turns
  // it off again.
  front_->SetResetWhenTheServerCloses(fault == ServerFault::ResetMidBody);
}

std::vector<RecordedRequest> LoopbackHttpsServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

size_t LoopbackHttpsServer::requestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

bool LoopbackHttpsServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Counts from the server's start, not from this call: to wait for one more, pass requestCount()
  // + 1.
  return arrived_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void LoopbackHttpsServer::ReleaseHangs() {
  {
    // Changed under the mutex so that a handler between testing its condition and falling asleep
    // cannot miss the notification.
    std::lock_guard lock(mutex_);
    hangsReleased_ = true;
  }
  released_.notify_all();
}

void LoopbackHttpsServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  // Held handlers must be woken before the join below, which would otherwise wait for a hanging
  // answer.
  released_.notify_all();
  if (front_) front_->Stop();
  if (!server_) return;
  server_->stop();
  // A second Stop(), as from the destructor after an explicit call, finds nothing left to join.
  if (thread_.joinable()) thread_.join();
}

}  // namespace testsupport
