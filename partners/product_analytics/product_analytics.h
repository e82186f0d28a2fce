#pragma once
// Stand-in of the product-analytics SDK: progression events (a status and up to two name parts)
// and design events (a name and an optional number), submitted once it is initialised and while
// event submission is on, suppressed otherwise. It needs its main component in a live scene to
// initialise. Every call is recorded.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "partners/common/call_record.h"
#include "partners/common/process_wide.h"

namespace partners {

enum class ProgressionStatus { Start, Complete, Fail };
const char* ProgressionStatusName(ProgressionStatus status);

// The SDK's own settings object: which automatic reports it submits.
struct ProductAnalyticsSettings {
  bool submitErrors = true;
  bool submitFpsAverage = true;
  bool submitFpsCritical = true;
};

class ProductAnalytics {
 public:
  static ProductAnalytics& Instance();

  void SetEnabledEventSubmission(bool enabled);
  void SetCustomId(const std::string& id);
  // Needs a live ProductAnalyticsComponent; without one it stays uninitialised (initializeError).
  void Initialize(const std::string& gameKey, const std::string& secretKey);
  void NewProgressionEvent(ProgressionStatus status, const std::string& part1,
                           const std::optional<std::string>& part2 = std::nullopt);
  void NewDesignEvent(const std::string& eventName, std::optional<float> value = std::nullopt);

  // Null when the project has no settings object (settingsPresent false).
  ProductAnalyticsSettings* Settings() { return settingsPresent ? &settings : nullptr; }

  // ---- State, for tests and the run summary ----
  bool settingsPresent = true;
  ProductAnalyticsSettings settings;
  bool initializationRequested = false;  // Initialize was called, whatever came of it
  bool initialized = false;
  std::string initializeError;
  bool submissionEnabled = true;
  std::string customId;
  bool keysGiven = false;  // both keys were non-empty at initialisation
  // Events as texts: "progression Start level 3", "design GameEconomy:x:gold 5", "design Tap".
  std::vector<std::string> submitted;
  std::vector<std::string> suppressed;

  CallRecord record;
  void Reset();

 private:
  ProductAnalytics() = default;
  friend ProductAnalytics& ProcessWide<ProductAnalytics>(const char*);
  void Submit(std::string event);
};

// The SDK's main component: the object the game places in its first scene.
class ProductAnalyticsComponent : public engine::Behaviour {
  ENGINE_OBJECT(ProductAnalyticsComponent, engine::Behaviour)
 public:
  void Awake() override;
  void OnDestroy() override;
  // The live component, or null.
  static ProductAnalyticsComponent* Live();
};

// The SDK's automatic reports: the average frame rate every `intervalSeconds` of real time, as the
// design event "FPS:Average", while the settings ask for it.
class ProductAnalyticsSpecialEvents : public engine::Behaviour {
  ENGINE_OBJECT(ProductAnalyticsSpecialEvents, engine::Behaviour)
 public:
  float intervalSeconds = 30;
  void Update() override;
  void Reflect(engine::Visitor& v) override;

 private:
  int frames_ = 0;
  double since_ = -1;
};

}  // namespace partners
