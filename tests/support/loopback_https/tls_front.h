#pragma once
// The TLS side of the loopback server: accepts TLS on a free port of 127.0.0.1, hands the
// decrypted bytes on to a plain HTTP server at `backendPort` and its answers back, and passes
// each request it sees, as sent (headers in their order), to `onRequest`. A client that refuses
// the certificate never gets a request through.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "loopback_https/test_certificates.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace testsupport {

struct RawRequest {
  std::string method, path;
  std::vector<std::pair<std::string, std::string>> headers;  // in the order sent
  std::string body;
};

class TlsFront {
 public:
  TlsFront(const KeyPair& certificate, int backendPort, std::function<void(RawRequest)> onRequest);
  ~TlsFront();  // Stop()
  TlsFront(const TlsFront&) = delete;
  TlsFront& operator=(const TlsFront&) = delete;

  [[nodiscard]] int port() const { return port_; }
  // Closes the port and every connection.
  void Stop();
  // When the HTTP server closes a connection, reset the client's (a connection lost mid-answer)
  // instead of closing it cleanly.
  void SetResetWhenTheServerCloses(bool reset) { reset_ = reset; }

 private:
  void Accept();
  void Relay(int client);

  SSL_CTX* context_ = nullptr;
  int backendPort_;
  std::function<void(RawRequest)> onRequest_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> reset_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> connections_;  // guarded by mutex_
};

}  // namespace testsupport
