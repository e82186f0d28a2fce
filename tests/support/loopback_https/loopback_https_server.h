#pragma once
// A real HTTPS server on 127.0.0.1 for tests: cpp-httplib answering behind a TLS front on
// OpenSSL. It makes a fresh authority and server certificate when it starts, records every request
// as it was sent and can be told to misbehave. Clients reach it by routing the production host and port here (Routing()), so the URL,
// the Host header, the TLS server name and the certificate check are the production ones.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/http.h"
#include "loopback_https/test_certificates.h"
#include "loopback_https/tls_front.h"

namespace httplib {
class Server;
}

namespace testsupport {

// What the server presents.
enum class ServerCertificate {
  Trusted,         // signed by authorityPem(), for the served host names
  OtherAuthority,  // for the right names, signed by an authority the client does not trust
  OtherName,       // signed by authorityPem(), for another host name
};

// How the server answers.
enum class ServerFault {
  None,         // the status and body set by Answer()
  Slow,         // the same, after the delay given to SetFault
  Status500,    // 500 with a valid JSON body
  NotJson,      // 200 with a body that is not JSON
  ErrorMember,  // 200 with {"error": "..."}
  Empty,        // 200 with an empty body
  ResetMidBody, // promises a body and resets the connection half way through it
  Hang,         // answers only once ReleaseHangs() is called or the server stops
  Redirect,     // 302 to another path of the same host
};

struct RecordedRequest {
  std::string method;
  std::string path;
  std::string host;  // the Host header
  std::vector<std::pair<std::string, std::string>> headers;  // in the order sent
  std::string body;
  [[nodiscard]] std::string Header(const std::string& name) const;
};

class LoopbackHttpsServer {
 public:
  // Serves `hosts` (the names on its certificate) at a free port of 127.0.0.1.
  explicit LoopbackHttpsServer(std::vector<std::string> hosts,
                               ServerCertificate certificate = ServerCertificate::Trusted);
  ~LoopbackHttpsServer();
  LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
  LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

  [[nodiscard]] int port() const { return port_; }
  // The authority a client should trust: this server's unless it presents another one's.
  [[nodiscard]] const std::string& authorityPem() const { return authorityPem_; }
  // Trust of authorityPem() and a route from every served host at `productionPort` to this server.
  [[nodiscard]] engine::HttpRouting Routing(int productionPort) const;

  void Answer(int status, std::string body);
  void SetFault(ServerFault fault, std::chrono::milliseconds delay = std::chrono::milliseconds(0));

  [[nodiscard]] std::vector<RecordedRequest> requests() const;
  [[nodiscard]] size_t requestCount() const;
  // Blocks until `count` requests have arrived; false when `timeout` passed first.
  bool WaitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // Lets hanging answers go, and later ones answer at once.
  void ReleaseHangs();

  // Closes the port (later requests find nobody listening) and releases hanging answers.
  void Stop();

 private:
  std::vector<std::string> hosts_;
  KeyPair authority_, leaf_;
  std::string authorityPem_;
  std::unique_ptr<httplib::Server> server_;  // plain HTTP behind front_
  std::unique_ptr<TlsFront> front_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable released_, arrived_;
  bool stopped_ = false;
  bool hangsReleased_ = false;
  int status_ = 200;
  std::string body_ = "{}";
  ServerFault fault_ = ServerFault::None;
  std::chrono::milliseconds delay_{0};
  std::vector<RecordedRequest> requests_;
};

}  // namespace testsupport
