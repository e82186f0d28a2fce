// The HTTPS transport: sequential requests to the loopback server through the module (worker
// thread, queues, delivery in the frame loop) against plain libcurl easy calls doing the same
// requests on one kept connection; and a real-time frame with 100 requests in flight against one
// with none (such a frame must not wait on the network).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/net/http.h"
#include "loopback_https/loopback_https_server.h"
#include "ratio_reporter.h"

namespace {

constexpr const char* kHost = "api.zelto-bench.example";
// The name in the URL stays the one used for TLS and the Host header, while the routing decides
// where the connection really goes.
const std::string kUrl = std::string("https://") + kHost + ":8443/v1/customEvent";
const std::string kBody = R"({"gaid":"g1","seid":"s1","event_name":"Korval_Custom:x","event_data":"{}"})";

// The caller must hold the returned server for as long as requests run. The benchmarks reset the
// engine explicitly at their end because the local server is destroyed only after that.
std::unique_ptr<testsupport::LoopbackHttpsServer> Serve() {
  engine::Engine::Reset();
  auto server = std::make_unique<testsupport::LoopbackHttpsServer>(std::vector<std::string>{kHost});
  engine::Http::SetRouting(server->Routing(8443));
  return server;
}

engine::HttpRequest Request() {
  // RequestsBaseline spells out the same headers by hand, so a change here must be repeated there
  // to keep the pair comparable.
  return {kUrl, {{"Content-Type", "application/json"}, {"Accept", "application/json"}}, kBody, 10};
}

void Requests(benchmark::State& state) {
  auto server = Serve();
  for (auto _ : bench::Loop(state)) {
    engine::HttpOperation op = engine::Http::Post(Request());
    (void)op.Completion();  // as a routine would: the frame waits for it
    while (!op.isDone()) engine::Engine::Step();
    if (!op.response().ok()) state.SkipWithError(op.response().error.c_str());
  }
  state.SetItemsProcessed(state.iterations());
  engine::Engine::Reset();
}

// Reports the whole block as consumed; any other count would make libcurl abort the transfer with
// a write error.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

void RequestsBaseline(benchmark::State& state) {
  auto server = Serve();
  const engine::HttpRouting routing = server->Routing(8443);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // One handle serves the whole loop, which lets libcurl reuse its connection instead of paying
  // for a TLS handshake per request.
  CURL* easy = curl_easy_init();
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  headers = curl_slist_append(headers, "Accept: application/json");
  // A header with no value removes it, so libcurl does not pause for a 100 Continue answer before
  // sending the body.
  headers = curl_slist_append(headers, "Expect:");
  curl_slist* connectTo = curl_slist_append(nullptr, routing.connectTo[0].c_str());
  // With the copy flag libcurl takes its own copy of the certificate data when the option is set.
  curl_blob ca{const_cast<char*>(routing.trustedCaPem.data()), routing.trustedCaPem.size(), CURL_BLOB_COPY};
  curl_easy_setopt(easy, CURLOPT_URL, kUrl.c_str());
  // Makes the request a POST. libcurl keeps only the pointer, which holds because kBody lives as
  // long as the program.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, kBody.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connectTo);
  curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &ca);
  curl_easy_setopt(easy, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, 10L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
  for (auto _ : bench::Loop(state)) {
    const CURLcode code = curl_easy_perform(easy);
    if (code != CURLE_OK) state.SkipWithError(curl_easy_strerror(code));
  }
  state.SetItemsProcessed(state.iterations());
  curl_easy_cleanup(easy);
  // The handle refers to both lists without copying them, so they are freed only after it is
  // cleaned up.
  curl_slist_free_all(headers);
  curl_slist_free_all(connectTo);
}

void FrameInFlight(benchmark::State& state) {
  auto server = Serve();
  server->SetFault(testsupport::ServerFault::Hang);
  engine::HttpLimits limits;
  // Both limits equal the Arg(100) this benchmark is registered with; raise them along with it, or
  // the extra requests may not be in flight together.
  limits.maxTransfers = 100;
  limits.maxConnectionsPerHost = 100;
  engine::Http::SetLimits(limits);
  engine::Http::SetFrameWaits(false);  // a frame paced to real time
  std::vector<engine::HttpOperation> inFlight;
  for (int i = 0; i < state.range(0); ++i) inFlight.push_back(engine::Http::Post(Request()));
  for (auto _ : bench::Loop(state)) engine::Engine::Step();
  // Drops the operations before the engine is reset, with the server still alive.
  inFlight.clear();
  engine::Engine::Reset();
}

void FrameInFlightBaseline(benchmark::State& state) {
  auto server = Serve();
  // Same setting as in FrameInFlight, so the two sides differ by the pending requests and not by
  // how a frame is paced.
  engine::Http::SetFrameWaits(false);
  for (auto _ : bench::Loop(state)) engine::Engine::Step();
  engine::Engine::Reset();
}

}  // namespace

// Wall time is needed because the transfer runs on another thread, whose work the benchmark
// thread's CPU time would leave out.
BENCH_PAIR(Requests, RequestsBaseline, 1.2)
    ->UseRealTime()
    ->WithoutInstructions("the module's transfer runs on its worker thread, which callgrind does not count; counting "
                          "every thread would add the loopback server's TLS work to both sides")
    ->CountedIterations(20);
BENCH_PAIR(FrameInFlight, FrameInFlightBaseline, 1.1)->Arg(100);

BENCH_MAIN();
