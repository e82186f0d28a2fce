/*
 * Builds the service's JSON requests and posts them, handing the outcome to a callback. Each
 * operation follows the same path: Body flattens its arguments into one object of texts, the URL
 * is put together from the current hosts, and HttpPost sends it, waits and reads the reply as the
 * operation's answer type. The hosts are state shared by all requests and are read when a routine
 * runs, so a change also reaches routines created earlier but not yet run.
 */
#include "sdk/services/analytics/korvalytics_api.h"

#include <initializer_list>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/static_state.h"

namespace korval {
namespace {

constexpr const char* kDefaultApiHost = "api.korvalytics.example";
constexpr const char* kDefaultEventHost = "events.korvalytics.example";
// Applies to the session and remote configuration requests; the other two pass 0.
constexpr int kSessionTimeoutSeconds = 10;

struct Hosts {
  std::string api = kDefaultApiHost;
  std::string event = kDefaultEventHost;
};

Hosts& CurrentHosts() {
  // The initialiser runs once, on first use, so the reset is registered a single time. The
  // registered function calls CurrentHosts() itself and may therefore run only after this
  // initialisation has finished.
  static Hosts hosts = [] {
    engine::StaticState::Register("korval.KorvalyticsApi.hosts", [] { CurrentHosts() = Hosts{}; });
    return Hosts{};
  }();
  return hosts;
}

// A flat object of texts, members in the given order; absent texts are null.
std::string Body(std::initializer_list<std::pair<const char*, OptionalText>> members) {
  EventData body = EventData::object();
  // Assignment by name means a name given twice ends up as one member with the last value.
  for (const auto& [name, value] : members) body[name] = value ? EventData(*value) : EventData(nullptr);
  return WriteJson(body);
}

// Numbers travel as text, so 4096 becomes the JSON string "4096", not a JSON number.
OptionalText Number(int64_t value) { return std::to_string(value); }
OptionalText Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string KorvalyticsApi::BaseURLAPI() { return "https://" + CurrentHosts().api + ":" + std::to_string(Port); }
std::string KorvalyticsApi::BaseURLEvent() { return "https://" + CurrentHosts().event + ":" + std::to_string(Port); }
// Replaces both hosts in place, so references obtained from apiHost() or eventHost() stay valid
// and show the new text.
void KorvalyticsApi::SetHosts(std::string apiHost, std::string eventHost) {
  CurrentHosts() = Hosts{std::move(apiHost), std::move(eventHost)};
}
const std::string& KorvalyticsApi::apiHost() { return CurrentHosts().api; }
const std::string& KorvalyticsApi::eventHost() { return CurrentHosts().event; }

engine::HttpRequest KorvalyticsApi::PostRequest(std::string url, std::string bytes, int timeout,
                                                engine::HttpPriority priority) {
  engine::HttpRequest request;
  request.url = std::move(url);
  request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
  request.body = std::move(bytes);
  // Zero and negative values both mean no limit of its own: -5 gives 0, 10 stays 10.
  request.timeoutSeconds = timeout >= 1 ? timeout : 0;
  request.priority = priority;
  return request;
}

// The arguments are taken by value because the coroutine keeps them in its frame across the wait,
// when the caller's own objects may be gone. Success returns early and the other outcomes fall
// through to the failure block, so the two callbacks exclude each other.
template <class T>
engine::Routine KorvalyticsApi::HttpPost(std::string url, std::string bytes, KorvalyticsCallback<T> callbackSuccess,
                                         KorvalyticsErrorCallback callbackError, int timeout,
                                         engine::HttpPriority priority) {
  // Must be built before url is moved into the request, since the moved-from string no longer has
  // a known content.
  const std::string where = "POST " + url;
  engine::HttpOperation operation = engine::Http::Post(PostRequest(std::move(url), std::move(bytes), timeout, priority));
  co_await operation.Completion();
  const engine::HttpResponse& response = operation.response();
  std::string error = response.error;
  if (response.ok()) {
    T answer;
    // A 2xx status is not enough: when the body does not read as T, control goes on to the failure
    // path below.
    if (ReadResponse(response.body, answer, error)) {
      if (callbackSuccess) callbackSuccess(answer);
      co_return;
    }
    // Only reading failures get the request appended, as in "reason (POST url)"; a transport error
    // is passed on as the response gave it.
    error += " (" + where + ")";
  }
  // Failures are reported as a plain KorvalyticsResponse whatever T is, so one error callback type
  // serves all operations.
  KorvalyticsResponse failed;
  failed.Error = error;
  engine::Debug::Log(error);
  if (callbackError) callbackError(failed);
}

// The template body lives in this source file, so other files can link only against the types
// instantiated here; a new answer type used elsewhere needs its own line.
template engine::Routine KorvalyticsApi::HttpPost(std::string, std::string, KorvalyticsCallback<KorvalyticsResponseNewSession>,
                                                  KorvalyticsErrorCallback, int, engine::HttpPriority);
template engine::Routine KorvalyticsApi::HttpPost(std::string, std::string,
                                                  KorvalyticsCallback<KorvalyticsResponseHandleRemoteConfig>,
                                                  KorvalyticsErrorCallback, int, engine::HttpPriority);
template engine::Routine KorvalyticsApi::HttpPost(std::string, std::string,
                                                  KorvalyticsCallback<KorvalyticsResponseHandleAttribution>,
                                                  KorvalyticsErrorCallback, int, engine::HttpPriority);
template engine::Routine KorvalyticsApi::HttpPost(std::string, std::string, KorvalyticsCallback<KorvalyticsResponseCustomEvent>,
                                                  KorvalyticsErrorCallback, int, engine::HttpPriority);

engine::Routine KorvalyticsApi::NewSession(KorvalyticsNewSessionArguments a,
                                           KorvalyticsCallback<KorvalyticsResponseNewSession> callbackSuccess,
                                           KorvalyticsErrorCallback callbackError) {
  // This tree is written to text and then stored as a string member, so the receiver has to parse
  // event_data a second time to reach appStatus.
  EventData eventData = EventData::object();
  eventData["appStatus"] = a.firstOpen ? "first_open" : "re_open";
  std::string body = Body({
      {"event_name", "Korval_App:New_Session"},
      {"event_data", WriteJson(eventData)},
      {"game_id", a.gameId},
      {"platform", a.platform},
      {"build_version", a.buildVersion},
      {"company_name", a.companyName},
      {"product_name", a.productName},
      {"identifier", a.identifier},
      {"build_guid", a.buildGuid},
      {"engine_version", a.engineVersion},
      {"device_unique_identifier", a.deviceUniqueIdentifier},
      {"advertising_tracking_enabled", Flag(a.advertisingTrackingEnabled)},
      {"advertising_id", a.advertisingId},
      {"installer_name", a.installerName},
      {"system_language", a.systemLanguage},
      {"device_model", a.deviceModel},
      {"device_name", a.deviceName},
      {"operating_system", a.operatingSystem},
      {"system_memory_size", Number(a.systemMemorySize)},
      {"processor_count", Number(a.processorCount)},
      {"processor_frequency", Number(a.processorFrequency)},
      {"processor_type", a.processorType},
      {"graphics_device_name", a.graphicsDeviceName},
      {"graphics_device_type", a.graphicsDeviceType},
      {"graphics_device_vendor", a.graphicsDeviceVendor},
      {"graphics_device_version", a.graphicsDeviceVersion},
      {"graphics_memory_size", Number(a.graphicsMemorySize)},
      {"graphics_multi_threaded", Flag(a.graphicsMultiThreaded)},
      {"graphics_shader_level", Number(a.graphicsShaderLevel)},
  });
  co_await HttpPost<KorvalyticsResponseNewSession>(BaseURLAPI() + RouteNameNewSession, std::move(body),
                                                   std::move(callbackSuccess), std::move(callbackError),
                                                   kSessionTimeoutSeconds, engine::HttpPriority::High);
}

engine::Routine KorvalyticsApi::HandleRemoteConfig(OptionalText gaid, OptionalText buid, OptionalText deid, OptionalText geid, OptionalText seid, int seno,
                                                   OptionalText platform, OptionalText buildVersion,
                                                   KorvalyticsCallback<KorvalyticsResponseHandleRemoteConfig> callbackSuccess,
                                                   KorvalyticsErrorCallback callbackError) {
  std::string body = Body({{"gaid", gaid}, {"buid", buid}, {"deid", deid}, {"geid", geid}, {"seid", seid},
                           {"seno", Number(seno)}, {"platform", platform}, {"build_version", buildVersion}});
  co_await HttpPost<KorvalyticsResponseHandleRemoteConfig>(BaseURLAPI() + RouteNameHandleRemoteConfig, std::move(body),
                                                           std::move(callbackSuccess), std::move(callbackError),
                                                           kSessionTimeoutSeconds, engine::HttpPriority::High);
}

// The event name is fixed here; the caller chooses the content of event_data. Leaving out the
// priority argument gives Normal, so session and configuration requests go ahead of this one.
engine::Routine KorvalyticsApi::HandleAttribution(OptionalText gaid, OptionalText buid, OptionalText deid, OptionalText seid, EventData eventData,
                                                  KorvalyticsCallback<KorvalyticsResponseHandleAttribution> callbackSuccess,
                                                  KorvalyticsErrorCallback callbackError) {
  std::string body = Body({{"gaid", gaid}, {"buid", buid}, {"deid", deid}, {"seid", seid},
                           {"event_name", "Korval_UA:Attribution"}, {"event_data", WriteJson(eventData)}});
  co_await HttpPost<KorvalyticsResponseHandleAttribution>(BaseURLAPI() + RouteNameHandleAttribution, std::move(body),
                                                          std::move(callbackSuccess), std::move(callbackError), 0);
}

// The one operation that goes to the event host. Name and data come from the caller, and an empty
// data object is sent as the string "{}".
engine::Routine KorvalyticsApi::CustomEvent(OptionalText gaid, OptionalText seid, std::string eventName, EventData eventData,
                                            KorvalyticsCallback<KorvalyticsResponseCustomEvent> callbackSuccess,
                                            KorvalyticsErrorCallback callbackError) {
  std::string body = Body({{"gaid", gaid}, {"seid", seid}, {"event_name", eventName}, {"event_data", WriteJson(eventData)}});
  co_await HttpPost<KorvalyticsResponseCustomEvent>(BaseURLEvent() + RouteNameCustomEvent, std::move(body),
                                                    std::move(callbackSuccess), std::move(callbackError), 0);
}

}  // namespace korval
