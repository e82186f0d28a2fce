#include "partners/product_analytics/product_analytics.h"

#include <cstdio>

#include "engine/core/reflect.h"
#include "engine/core/time.h"

namespace partners {
namespace {
engine::Ref<ProductAnalyticsComponent>& LiveComponent() {
  static engine::Ref<ProductAnalyticsComponent> live;
  return live;
}
}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "?";
}

ProductAnalytics& ProductAnalytics::Instance() { return ProcessWide<ProductAnalytics>("partners.ProductAnalytics"); }

void ProductAnalytics::SetEnabledEventSubmission(bool enabled) {
  record.Add("SetEnabledEventSubmission", {ArgText(enabled)});
  submissionEnabled = enabled;
}

void ProductAnalytics::SetCustomId(const std::string& id) {
  record.Add("SetCustomId", {id});
  customId = id;
}

void ProductAnalytics::Initialize(const std::string& gameKey, const std::string& secretKey) {
  record.Add("Initialize");
  initializationRequested = true;
  // A refused call leaves initialized and keysGiven as they were. Because initializationRequested
  // is already true, a reader can tell a refusal from no call.
  if (!ProductAnalyticsComponent::Live()) {
    initializeError = "no ProductAnalyticsComponent in the scene";
    return;
  }
  // Empty keys do not stop initialisation; they only leave keysGiven false.
  keysGiven = !gameKey.empty() && !secretKey.empty();
  initialized = true;
}

void ProductAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& part1,
                                           const std::optional<std::string>& part2) {
  if (part2)
    record.Add("NewProgressionEvent", {ProgressionStatusName(status), part1, *part2});
  else
    record.Add("NewProgressionEvent", {ProgressionStatusName(status), part1});
  // Complete with "world1" and "level2" gives "progression Complete world1 level2"; without part2
  // the text ends after part1.
  Submit(std::string("progression ") + ProgressionStatusName(status) + " " + part1 + (part2 ? " " + *part2 : ""));
}

void ProductAnalytics::NewDesignEvent(const std::string& eventName, std::optional<float> value) {
  std::string text = "design " + eventName;
  if (value) {
    const std::string number = ArgText(double(*value));
    record.Add("NewDesignEvent", {eventName, number});
    text += " " + number;
  } else {
    record.Add("NewDesignEvent", {eventName});
  }
  Submit(std::move(text));
}

// The choice is made once per event: nothing here moves suppressed events across when
// initialisation succeeds later.
void ProductAnalytics::Submit(std::string event) {
  (initialized && submissionEnabled ? submitted : suppressed).push_back(std::move(event));
}

void ProductAnalytics::Reset() {
  settingsPresent = true;
  settings = {};
  initializationRequested = false;
  initialized = false;
  initializeError.clear();
  submissionEnabled = true;
  customId.clear();
  keysGiven = false;
  submitted.clear();
  suppressed.clear();
  record.Clear();
  // Initialize is refused after this until a component's Awake runs again.
  LiveComponent() = nullptr;
}

void ProductAnalyticsComponent::Awake() { LiveComponent() = this; }
void ProductAnalyticsComponent::OnDestroy() {
  // If a second component woke after this one, the reference is already the newer one's and must
  // survive this destruction.
  if (LiveComponent().Get() == this) LiveComponent() = nullptr;
}
ProductAnalyticsComponent* ProductAnalyticsComponent::Live() { return LiveComponent().Get(); }

void ProductAnalyticsSpecialEvents::Update() {
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  if (since_ < 0) {  // the first frame starts the count
    since_ = now;
    return;
  }
  ++frames_;
  // The average divides by the time really elapsed, not by intervalSeconds: 1830 frames over 30.5
  // s report 60.
  if (now - since_ < intervalSeconds) return;
  ProductAnalytics& sdk = ProductAnalytics::Instance();
  if (sdk.initialized && sdk.Settings() && sdk.Settings()->submitFpsAverage)
    sdk.NewDesignEvent("FPS:Average", float(frames_ / (now - since_)));
  // The window restarts even when nothing was sent, so a later report covers its own frames only.
  frames_ = 0;
  since_ = now;
}

void ProductAnalyticsSpecialEvents::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("intervalSeconds", intervalSeconds);
}

}  // namespace partners
