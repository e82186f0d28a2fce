/*
 * Drives the Http module against a local HTTPS server and checks what a caller gets back for good
 * answers, server faults, limits and cancellation. Send gives each request an owner object of its
 * own and starts PostAndKeep on it; that routine posts, waits, and appends the response to
 * answers. Routing leads the production host name to the loopback server, so certificate checks
 * and Host headers work with the real name. Tests set faults or limits before sending, step frames
 * until the answers are in, and then compare them with what the server saw and with the module's
 * counters.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine_test.h"
#include "loopback_https/loopback_https_server.h"

namespace engine {
namespace {

using testsupport::LoopbackHttpsServer;
using testsupport::ServerCertificate;
using testsupport::ServerFault;
using namespace std::chrono_literals;

constexpr const char* kHost = "api.zelto-test.example";
constexpr int kPort = 8443;
const std::string kUrl = std::string("https://") + kHost + ":8443/v1/echo";

// Has no behaviour of its own; it exists so that a routine has a component to run on and ends when
// that component is destroyed.
class Owner : public Behaviour {
  ENGINE_OBJECT(Owner, Behaviour)
};

// What a caller of the module does: post, wait as a routine, keep the answer.
Routine PostAndKeep(HttpRequest request, std::vector<HttpResponse>* answers) {
  // The request is taken by value because it must live in the coroutine's own frame; a reference
  // to a caller's temporary could dangle. The part up to the first wait runs inside StartRoutine,
  // so a request is posted before any frame is stepped, and several tests count on that.
  HttpOperation op = Http::Post(std::move(request));
  co_await op.Completion();
  // Reached just when the transfer ends while the owner still exists. A cancelled routine never
  // gets here, so a missing entry in answers means cancellation or an unfinished transfer.
  answers->push_back(op.response());
}

// A timeout of 0 means that the request sets no bound itself and the default from HttpLimits
// applies.
HttpRequest Request(std::string body = "{}", int timeout = 0, HttpPriority priority = HttpPriority::Normal) {
  return {kUrl, {{"Content-Type", "application/json"}, {"Accept", "application/json"}}, std::move(body), timeout, priority};
}

class HttpTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    // The engine is set up first, then routing and limits are applied to it by Serve.
    EngineTest::SetUp();
    Serve(ServerCertificate::Trusted);
  }
  void Serve(ServerCertificate certificate) {
    // The old server is gone before the new one starts. Faults and request counts live in the
    // server object, so a second call begins with none of them, and a test must set its fault
    // after calling Serve.
    server.reset();
    server = std::make_unique<LoopbackHttpsServer>(std::vector<std::string>{kHost}, certificate);
    Http::SetRouting(server->Routing(kPort));
    // Starts from a fresh HttpLimits, so a call to Serve also undoes limits changed earlier. The
    // short bounds keep the tests for hanging requests down to seconds.
    HttpLimits limits;
    limits.connectTimeoutSeconds = 5;
    limits.defaultTimeoutSeconds = 5;
    limits.lowSpeedSeconds = 2;
    Http::SetLimits(limits);
  }
  void TearDown() override {
    // The engine shuts down while the server still exists, so transfers left hanging by a test end
    // before their peer goes away.
    EngineTest::TearDown();
    server.reset();
  }
  Owner* NewOwner() { return GameObject::Create("requester")->AddComponent<Owner>(); }
  void Send(HttpRequest request) { NewOwner()->StartRoutine(PostAndKeep(std::move(request), &answers)); }
  // Frames wait for awaited transfers, so a few frames always suffice; more frames show that no
  // second answer comes.
  void Settle() { Step(10); }

  std::unique_ptr<LoopbackHttpsServer> server;
  // Running routines hold a pointer to this vector, so it has to stay in place as long as one of
  // them may resume.
  std::vector<HttpResponse> answers;
};

TEST_F(HttpTest, PostsTheBodyAndHeadersAndDeliversTheAnswerOnTheMainThread) {
  server->Answer(201, R"({"ok":true})");
  Send(Request(R"({"a":"b"})"));
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, HttpResult::Success) << answers[0].error;
  EXPECT_EQ(answers[0].status, 201);
  EXPECT_EQ(answers[0].body, R"({"ok":true})");
  EXPECT_EQ(answers[0].error, "");

  // The server's own record shows what really went over the wire, apart from what the client
  // reports.
  const auto seen = server->requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].path, "/v1/echo");
  EXPECT_EQ(seen[0].host, std::string(kHost) + ":8443");  // the production name, not the loopback port
  EXPECT_EQ(seen[0].body, R"({"a":"b"})");
  std::string names;
  for (const auto& [name, value] : seen[0].headers) names += name + ": " + value + "\n";
  // Comparing the whole list pins the order and also rules out extra headers added by the
  // transport. The body {"a":"b"} has 9 characters, hence the length.
  EXPECT_EQ(names, "Host: " + std::string(kHost) + ":8443\nContent-Type: application/json\nAccept: application/json\n"
                   "Content-Length: 9\n");
  EXPECT_EQ(Http::inFlight(), 0u);
  EXPECT_EQ(Http::stats().succeeded, 1u);
}

TEST_F(HttpTest, SeveralRequestsInFlightEachGetTheirOwnAnswer) {
  for (int i = 0; i < 12; ++i) Send(Request(std::to_string(i)));
  Settle();
  ASSERT_EQ(answers.size(), 12u);
  for (const auto& a : answers) EXPECT_TRUE(a.ok()) << a.error;
  // Twelve answers to twelve requests at the server also means that nothing was sent twice.
  EXPECT_EQ(server->requestCount(), 12u);
}

// A way for the exchange to go wrong and the single answer it must lead to. reachesServer is false
// where the connection breaks before a request is read.
struct FaultCase {
  const char* name;
  ServerFault fault;
  ServerCertificate certificate;
  HttpResult result;
  const char* errorPart;
  bool reachesServer;
};

class HttpFaults : public HttpTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(HttpFaults, EndInExactlyOneErrorAnswer) {
  const FaultCase& c = GetParam();
  // SetUp has already started a server with the trusted certificate, so just the other kinds need
  // a restart.
  if (c.certificate != ServerCertificate::Trusted) Serve(c.certificate);
  // The 4 s matter to the Slow fault: they outlast the 1 s time-out of the request below, so the
  // client gives up first.
  server->SetFault(c.fault, 4s);
  Send(Request("{}", 1));  // a 1 s time-out of its own
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, c.result) << HttpResultName(answers[0].result) << ": " << answers[0].error;
  EXPECT_NE(answers[0].error.find(c.errorPart), std::string::npos) << answers[0].error;
  // Each failure text names the method and URL, so a log line can be traced to its request.
  EXPECT_NE(answers[0].error.find("POST " + kUrl), std::string::npos) << answers[0].error;
  EXPECT_EQ(server->requestCount(), c.reachesServer ? 1u : 0u);
  EXPECT_EQ(Http::stats().failed, 1u);
}

// ProtocolError stands for a complete answer with a status that is not a success, and that
// includes a 302, since redirects are not followed. ConnectionError covers exchanges that broke
// off. The two certificate cases fail in the TLS handshake, so the server counts no request.
INSTANTIATE_TEST_SUITE_P(
    Server, HttpFaults,
    ::testing::Values(
        FaultCase{"Status500", ServerFault::Status500, ServerCertificate::Trusted, HttpResult::ProtocolError, "HTTP status 500", true},
        FaultCase{"SlowPastTheTimeOut", ServerFault::Slow, ServerCertificate::Trusted, HttpResult::ConnectionError, "Operation timed out", true},
        FaultCase{"RedirectNotFollowed", ServerFault::Redirect, ServerCertificate::Trusted, HttpResult::ProtocolError, "HTTP status 302", true},
        FaultCase{"ResetMidBody", ServerFault::ResetMidBody, ServerCertificate::Trusted, HttpResult::ConnectionError, "reset by peer", true},
        FaultCase{"OtherAuthority", ServerFault::None, ServerCertificate::OtherAuthority, HttpResult::ConnectionError, "certificate", false},
        FaultCase{"OtherName", ServerFault::None, ServerCertificate::OtherName, HttpResult::ConnectionError, "certificate", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpTest, ANonSuccessStatusKeepsTheBody) {
  server->SetFault(ServerFault::Status500);
  Send(Request());
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].status, 500);
  // The body of an error answer is kept for the caller, who may need the server's explanation.
  EXPECT_EQ(answers[0].body, R"({"error":"internal"})");
}

TEST_F(HttpTest, AClosedPortFailsAtOnce) {
  // The routing set up earlier still leads to the port, where nothing listens any more.
  server->Stop();
  Send(Request());
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, HttpResult::ConnectionError);
  EXPECT_NE(answers[0].error.find("Couldn't connect"), std::string::npos) << answers[0].error;
}

TEST_F(HttpTest, WithoutATimeOutOfItsOwnTheDefaultBoundEndsAHangingRequest) {
  server->SetFault(ServerFault::Hang);
  // Two bounds from Serve can end this request, 2 s of low speed or 5 s in total, and the text
  // checked below is short enough to fit either.
  Send(Request("{}", 0));
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, HttpResult::ConnectionError);
  EXPECT_NE(answers[0].error.find("Operation"), std::string::npos) << answers[0].error;
}

TEST_F(HttpTest, AnAnswerOverTheSizeCapIsAnError) {
  // Changes a copy of the current limits, so the short time-outs from Serve stay in force.
  HttpLimits limits = Http::limits();
  limits.maxResponseBytes = 1000;
  Http::SetLimits(limits);
  // 5000 bytes against a cap of 1000: the status is 200 and the transfer works, yet the caller
  // must get an error and not a cut-off body.
  server->Answer(200, std::string(5000, 'x'));
  Send(Request());
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, HttpResult::DataProcessingError);
  EXPECT_NE(answers[0].error.find("larger than 1000 bytes"), std::string::npos) << answers[0].error;
}

TEST_F(HttpTest, PlainHttpIsRefusedWithoutAConnection) {
  HttpRequest request = Request();
  request.url = "http://" + std::string(kHost) + ":8443/v1/echo?token=secret";
  Send(request);
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, HttpResult::ConnectionError);
  EXPECT_NE(answers[0].error.find("only https://"), std::string::npos);
  EXPECT_EQ(answers[0].error.find("secret"), std::string::npos) << "the query is left out of error texts";
  // The refusal comes before any traffic, so neither the body nor the query leaves the process.
  EXPECT_EQ(server->requestCount(), 0u);
}

TEST_F(HttpTest, DestroyingTheOwnerCancelsTheTransfer) {
  server->SetFault(ServerFault::Hang);
  Http::SetFrameWaits(false);  // the transfer hangs; frames must not wait for it
  Owner* owner = NewOwner();
  owner->StartRoutine(PostAndKeep(Request(), &answers));
  // Waits until the server holds the request, so that the owner is destroyed during a transfer and
  // not before it starts.
  ASSERT_TRUE(server->WaitForRequests(1));
  Object::Destroy(owner->gameObject());
  // Destroy takes effect at the end of a frame, so one step is needed before the transfer is gone.
  Step();
  EXPECT_EQ(Http::inFlight(), 0u);
  Http::SetFrameWaits(true);
  // Further frames would bring out a late answer if the cancelled routine were still resumed.
  Settle();
  EXPECT_TRUE(answers.empty());
}

TEST_F(HttpTest, AResetCancelsEverythingAndNothingReachesTheNextRun) {
  server->SetFault(ServerFault::Hang);
  // Posted without a routine or an owner, so the handle outlives the reset and can be asked
  // afterwards.
  HttpOperation kept = Http::Post(Request());
  ASSERT_TRUE(server->WaitForRequests(1));
  Engine::Reset();
  EXPECT_EQ(Http::inFlight(), 0u);
  EXPECT_EQ(Http::stats().sent, 0u);
  EXPECT_FALSE(kept.response().ok());
  // A reset is not reported as a failure: the old operation stays InProgress for good, and code
  // polling it must not wait for an end.
  EXPECT_EQ(kept.response().result, HttpResult::InProgress);

  // The next run starts clean and works.
  server->SetFault(ServerFault::None);
  Http::SetRouting(server->Routing(kPort));
  Send(Request());
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].ok()) << answers[0].error;
  EXPECT_EQ(kept.response().result, HttpResult::InProgress);
}

TEST_F(HttpTest, RealTimeFramesNeverWaitForTheNetwork) {
  server->SetFault(ServerFault::Hang);
  Http::SetFrameWaits(false);
  Send(Request());
  Step(3);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(Http::inFlight(), 1u);
}

TEST_F(HttpTest, HeadlessFramesWaitForAwaitedTransfers) {
  server->SetFault(ServerFault::Slow, 300ms);
  Send(Request());
  // The answer takes 300 ms of real time. Two frames that did not wait would be over long before
  // that, so an answer here shows that the frame held on.
  Step(2);  // the first frame waits for the answer, the routine reads it in the next at the latest
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(HttpTest, AFullQueueRefusesTheNewestEventAndKeepsSessionRequestsAhead) {
  HttpLimits limits = Http::limits();
  // One transfer and two waiting places: event 1 runs, events 2 and 3 wait, event 4 finds no room.
  // The session request then takes the place of event 3 and moves ahead of event 2.
  limits.maxTransfers = 1;
  limits.maxQueued = 2;
  Http::SetLimits(limits);
  server->SetFault(ServerFault::Hang);
  Send(Request("event 1"));
  ASSERT_TRUE(server->WaitForRequests(1));  // holds the only transfer slot
  Send(Request("event 2"));
  Send(Request("event 3"));
  Send(Request("event 4"));                                   // the queue is full: refused
  Send(Request("session", 10, HttpPriority::High));           // pushes out event 3, goes first
  // Counted without a step in between, because refusals are decided while posting.
  EXPECT_EQ(Http::stats().refused, 2u);
  EXPECT_EQ(log.Count("the request queue is full (2 waiting); refused a request (1 refused so far)"), 1);
  server->ReleaseHangs();
  // Five answers for five requests: a refused one also gets its answer, so no routine is left
  // waiting.
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 5; }, 1000));

  std::vector<std::string> order;
  for (const auto& r : server->requests()) order.push_back(r.body);
  // The two refused bodies are missing, which shows that they never reached the server.
  EXPECT_EQ(order, (std::vector<std::string>{"event 1", "session", "event 2"}));
  int refused = 0;
  for (const auto& a : answers) refused += a.error == "the request queue is full (2 waiting) (POST " + kUrl + ")";
  EXPECT_EQ(refused, 2);
}

}  // namespace
}  // namespace engine
