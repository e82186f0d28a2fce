#pragma once
// The analytics service's HTTP API: four JSON POSTs over HTTPS and the answers they return.
//
// Every operation returns a routine: nothing is sent until the caller starts it, the body is built
// when it first runs, and it ends in exactly one of its two callbacks once the answer (or the
// failure) arrives, unless it is stopped first (its owner destroyed), which cancels the transfer
// and calls neither. Nothing is queued for later, stored or retried.
//
// Request bodies are flat JSON objects of texts, members in the service's order, absent texts as
// null; "event_data" carries the JSON text of a tree inside one string.
#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "sdk/services/analytics/korvalytics_models.h"

namespace korval {

template <class T>
using KorvalyticsCallback = std::function<void(const T&)>;
using KorvalyticsErrorCallback = std::function<void(const KorvalyticsResponse&)>;

// The application and device description a new session carries, in the service's order.
struct KorvalyticsNewSessionArguments {
  OptionalText gameId, platform, buildVersion, companyName, productName, identifier, buildGuid, engineVersion,
      deviceUniqueIdentifier;
  bool advertisingTrackingEnabled = true;
  OptionalText advertisingId, installerName, systemLanguage, deviceModel, deviceName, operatingSystem;
  int systemMemorySize = 0, processorCount = 0, processorFrequency = 0;
  OptionalText processorType, graphicsDeviceName, graphicsDeviceType, graphicsDeviceVendor, graphicsDeviceVersion;
  int graphicsMemorySize = 0;
  bool graphicsMultiThreaded = false;
  int graphicsShaderLevel = 0;
  bool firstOpen = true;  // "first_open", else "re_open" (a session restarted after a time-out)
};

class KorvalyticsApi {
 public:
  static constexpr const char* RouteNameNewSession = "/v1/newSession";
  static constexpr const char* RouteNameHandleRemoteConfig = "/v1/handleRemoteConfig";
  static constexpr const char* RouteNameHandleAttribution = "/v1/handleAttribution";
  static constexpr const char* RouteNameCustomEvent = "/v1/customEvent";
  static constexpr int Port = 8443;

  // "https://" + the API host + ":8443", and the same for the event host.
  [[nodiscard]] static std::string BaseURLAPI();
  [[nodiscard]] static std::string BaseURLEvent();
  // The service's hosts, settings of the client. StaticState::ResetAll() restores the defaults.
  static void SetHosts(std::string apiHost, std::string eventHost);
  [[nodiscard]] static const std::string& apiHost();
  [[nodiscard]] static const std::string& eventHost();

  // API host, 10 s.
  [[nodiscard]] static engine::Routine NewSession(KorvalyticsNewSessionArguments arguments,
                                                  KorvalyticsCallback<KorvalyticsResponseNewSession> callbackSuccess,
                                                  KorvalyticsErrorCallback callbackError);
  // API host, 10 s.
  [[nodiscard]] static engine::Routine HandleRemoteConfig(
      OptionalText gaid, OptionalText buid, OptionalText deid, OptionalText geid, OptionalText seid, int seno, OptionalText platform, OptionalText buildVersion,
      KorvalyticsCallback<KorvalyticsResponseHandleRemoteConfig> callbackSuccess, KorvalyticsErrorCallback callbackError);
  // API host, no time-out of its own (the transport's default bound).
  [[nodiscard]] static engine::Routine HandleAttribution(
      OptionalText gaid, OptionalText buid, OptionalText deid, OptionalText seid, EventData eventData,
      KorvalyticsCallback<KorvalyticsResponseHandleAttribution> callbackSuccess, KorvalyticsErrorCallback callbackError);
  // Event host, no time-out of its own.
  [[nodiscard]] static engine::Routine CustomEvent(OptionalText gaid, OptionalText seid, std::string eventName, EventData eventData,
                                                   KorvalyticsCallback<KorvalyticsResponseCustomEvent> callbackSuccess,
                                                   KorvalyticsErrorCallback callbackError);

  // The one transport routine: POSTs `bytes` to `url` with "Content-Type" and then "Accept" set
  // to "application/json". A 2xx answer that reads as T goes to `callbackSuccess`; anything else
  // (no answer, a time-out, another status, an answer that does not read, one carrying an error)
  // is logged as an information line and goes to `callbackError`. Unset callbacks are skipped.
  // `timeout` in seconds; 0 leaves the request to the transport's default bound. Session and
  // configuration requests go High, ahead of events.
  template <class T>
  [[nodiscard]] static engine::Routine HttpPost(std::string url, std::string bytes, KorvalyticsCallback<T> callbackSuccess,
                                                KorvalyticsErrorCallback callbackError, int timeout,
                                                engine::HttpPriority priority = engine::HttpPriority::Normal);

  // The request HttpPost sends.
  [[nodiscard]] static engine::HttpRequest PostRequest(std::string url, std::string bytes, int timeout,
                                                       engine::HttpPriority priority);
};

}  // namespace korval
