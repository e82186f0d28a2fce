/*
 * Ends TLS for the loopback server and relays the plain bytes to the HTTP server behind it. One
 * thread accepts clients and starts a relay thread for each, which copies bytes both ways and also
 * cuts the client's side into requests for the callback. The callback runs on those relay threads,
 * so it must do its own locking. The loops wake at least every kTickMs while idle to look at
 * stopping_, which lets Stop() join them all.
 */
#include "loopback_https/tls_front.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace testsupport {
namespace {

// How often blocked loops look whether the server is stopping.
constexpr int kTickMs = 50;

// Port 0 lets the system pick a free one.
sockaddr_in Loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(uint16_t(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// send() may take only part of the data, so the rest is offered again. On false, some bytes may
// already have gone out.
bool SendAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    const ssize_t sent = send(fd, data, n, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent, n -= size_t(sent);
  }
  return true;
}

// Takes every complete request off the front of `raw`.
void Parse(std::string& raw, const std::function<void(RawRequest)>& onRequest) {
  for (;;) {
    const size_t end = raw.find("\r\n\r\n");
    // An incomplete request stays in `raw` and is parsed again from its start when more bytes
    // arrive.
    if (end == std::string::npos) return;
    RawRequest r;
    size_t length = 0;
    size_t line = raw.find("\r\n");
    const std::string first = raw.substr(0, line);
    const size_t space = first.find(' ');
    r.method = first.substr(0, space);
    // For "POST /a HTTP/1.1" the spaces are at 4 and 7, so the path is the 7 - 4 - 1 = 2
    // characters from 5: "/a".
    r.path = first.substr(space + 1, first.find(' ', space + 1) - space - 1);
    // `line` stands on the line break before a header. The break ending the last header is at
    // `end`, which stops the loop.
    while (line < end) {
      const size_t next = raw.find("\r\n", line + 2);
      const std::string h = raw.substr(line + 2, next - line - 2);
      const size_t colon = h.find(':');
      std::string value = h.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      r.headers.emplace_back(h.substr(0, colon), value);
      if (strcasecmp(r.headers.back().first.c_str(), "Content-Length") == 0) length = std::strtoul(value.c_str(), nullptr, 10);
      line = next;
    }
    // With Content-Length 10 and 6 body bytes so far, nothing is taken yet. Without that header
    // the length stays 0.
    if (raw.size() < end + 4 + length) return;
    r.body = raw.substr(end + 4, length);
    raw.erase(0, end + 4 + length);
    onRequest(std::move(r));
  }
}

}  // namespace

TlsFront::TlsFront(const KeyPair& certificate, int backendPort, std::function<void(RawRequest)> onRequest)
    : backendPort_(backendPort), onRequest_(std::move(onRequest)) {
  signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test program
  context_ = SSL_CTX_new(TLS_server_method());
  if (!context_ || SSL_CTX_use_certificate(context_, certificate.certificate.get()) != 1 ||
      SSL_CTX_use_PrivateKey(context_, certificate.key.get()) != 1 ||
      SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION) != 1)
    throw std::runtime_error("loopback HTTPS server: the TLS set-up failed");

  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 64) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("loopback HTTPS server: no free port on 127.0.0.1");
  // The system chose the port at bind(); getsockname() wrote it into `address`.
  port_ = ntohs(address.sin_port);
  // Started last, since the thread uses the listener and its relays use the TLS context.
  acceptor_ = std::thread([this] { Accept(); });
}

TlsFront::~TlsFront() {
  Stop();
  // Freed after Stop() has joined the relay threads, which make their sessions from it.
  SSL_CTX_free(context_);
}

void TlsFront::Stop() {
  if (stopping_.exchange(true)) return;
  // Once the acceptor has ended, no connection is added and nobody polls the listener about to be
  // closed.
  acceptor_.join();
  close(listener_);
  std::vector<std::thread> connections;
  {
    std::lock_guard lock(mutex_);
    connections.swap(connections_);
  }
  for (auto& t : connections) t.join();
}

void TlsFront::Accept() {
  while (!stopping_) {
    pollfd p{listener_, POLLIN, 0};
    // Waiting here with a limit, rather than in accept4(), lets the loop notice stopping_ within
    // about 50 ms.
    if (poll(&p, 1, kTickMs) <= 0) continue;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    std::lock_guard lock(mutex_);
    // A finished thread stays in the list until Stop() joins it.
    connections_.emplace_back([this, client] { Relay(client); });
  }
}

void TlsFront::Relay(int client) {
  const int one = 1;
  setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  const timeval handshakeLimit{5, 0};  // a client stuck in the handshake cannot hold up Stop() for long
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &handshakeLimit, sizeof handshakeLimit);
  SSL* ssl = SSL_new(context_);
  SSL_set_fd(ssl, client);
  int backend = -1;
  bool reset = false;
  // A failed or timed-out handshake goes straight to the clean-up, with no connection to the HTTP
  // server.
  if (SSL_accept(ssl) == 1) {
    backend = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(backendPort_);
    setsockopt(backend, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (connect(backend, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      std::string raw;
      char buffer[16384];
      bool open = true;
      while (open && !stopping_) {
        pollfd p[2] = {{client, POLLIN, 0}, {backend, POLLIN, 0}};
        // Bytes OpenSSL has already decrypted do not show up in poll(), so waiting while some are
        // pending could stall the request. In that case poll() is skipped and revents stay 0 for
        // this pass.
        if (SSL_pending(ssl) == 0 && poll(p, 2, kTickMs) <= 0) continue;
        if (SSL_pending(ssl) > 0 || p[0].revents) {
          const int n = SSL_read(ssl, buffer, sizeof buffer);
          if (n <= 0) {
            // WANT_READ means that no whole TLS record has come yet; any other result, such as the
            // client closing, ends the relay.
            open = SSL_get_error(ssl, n) == SSL_ERROR_WANT_READ;
            continue;
          }
          raw.append(buffer, size_t(n));
          // Recorded before it is passed on, so a client that has its answer finds its request
          // already recorded.
          Parse(raw, onRequest_);
          open = SendAll(backend, buffer, size_t(n));
        }
        if (open && p[1].revents) {
          const ssize_t n = recv(backend, buffer, sizeof buffer, 0);
          open = n > 0 && SSL_write(ssl, buffer, int(n)) > 0;
          // 0 means the HTTP server closed the connection; an error, below 0, ends the relay
          // without a reset.
          if (n == 0 && reset_) {
            const linger abort{1, 0};  // closing now sends a reset
            setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            reset = true;
          }
        }
      }
      // Left out for a reset, because the closing alert would tell the client that the connection
      // ended in order.
      if (!reset) SSL_shutdown(ssl);
    }
  }
  SSL_free(ssl);
  if (backend >= 0) close(backend);
  // SSL_set_fd() leaves the socket to its caller, so SSL_free() did not close it.
  close(client);
}

}  // namespace testsupport
