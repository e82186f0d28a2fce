#pragma once
// Stand-in of the mobile analytics SDK: an asynchronous check of its dependencies that answers
// with a status, a default app, user properties, a user id, a collection switch, and named events
// with typed parameters. Event and parameter names must be 1 to 40 letters, digits or underscores
// and begin with a letter; an event breaking the rules, or with more than 25 parameters, is
// rejected. While collection is off, events are not collected. Every call is recorded.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "partners/common/call_record.h"
#include "partners/common/process_wide.h"
#include "partners/common/delivery.h"

namespace partners {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

struct MobileAnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
  friend bool operator==(const MobileAnalyticsParameter&, const MobileAnalyticsParameter&) = default;
};

class MobileAnalyticsApp {
 public:
  [[nodiscard]] const std::string& name() const { return name_; }

 private:
  std::string name_ = "[DEFAULT]";
};

class MobileAnalytics {
 public:
  static MobileAnalytics& Instance();

  // Answers `continuation` with `dependencyStatus` ("CheckAndFixDependencies").
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  MobileAnalyticsApp* DefaultInstance();
  void SetUserProperty(const std::string& name, const std::string& value);
  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetUserId(const std::string& id);
  void LogEvent(const std::string& name, const std::vector<MobileAnalyticsParameter>& parameters = {});

  // Why a name breaks the naming rules, or empty when it keeps them.
  static std::string NameProblem(const std::string& name);
  // "(level=3, tutorialName=intro)".
  static std::string ParametersText(const std::vector<MobileAnalyticsParameter>& parameters);
  // "korval_level_start(level=3, tutorialName=intro)".
  static std::string EventText(const std::string& name, const std::vector<MobileAnalyticsParameter>& parameters);

  // ---- What a test shapes, and the state ----
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  bool collectionEnabled = true;
  std::string userId;
  std::map<std::string, std::string> userProperties;
  std::vector<std::string> logged;       // collected events, as EventText
  std::vector<std::string> uncollected;  // valid events while collection was off
  std::vector<std::string> rejected;     // "<event>: <why>"

  Deliverer delivery;
  CallRecord record;
  void Reset();

 private:
  MobileAnalytics() = default;
  friend MobileAnalytics& ProcessWide<MobileAnalytics>(const char*);
  MobileAnalyticsApp app_;
};

}  // namespace partners
