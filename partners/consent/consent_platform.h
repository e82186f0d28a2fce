#pragma once
// Stand-in of the consent-management platform: one instance with a scene object of its own,
// initialised once per run, answering from the consents it holds (its cache) or asking for them on
// its first consent layer. Tests shape what it holds and answer the layer for the user; every call
// is recorded and each callback is delivered as the test chooses (delivery.h).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "partners/common/call_record.h"
#include "partners/common/process_wide.h"
#include "partners/common/delivery.h"

namespace engine {
class GameObject;
}

namespace partners {

// One service's consent record.
struct ServiceConsent {
  std::string templateId;
  bool status = false;  // consented
  std::string dataProcessor;
  std::string version;
  bool isEssential = false;
  friend bool operator==(const ServiceConsent&, const ServiceConsent&) = default;
};

struct ConsentReadyStatus {
  bool shouldCollectConsent = false;
  std::vector<ServiceConsent> consents;
};

struct ConsentUserResponse {
  std::vector<ServiceConsent> consents;
};

struct UsPrivacyData {
  bool optedOut = false;
};

class ConsentPlatform {
 public:
  using ReadyCallback = std::function<void(const ConsentReadyStatus&)>;
  using ErrorCallback = std::function<void(const std::string& message)>;
  using DismissCallback = std::function<void(const ConsentUserResponse&)>;

  static ConsentPlatform& Instance();

  // The instance's scene object, made on first use (a root of the active scene).
  engine::GameObject* gameObject();

  // Answers `onReady` ("Initialize.ready"), or `onError` ("Initialize.error") when an error is set.
  void Initialize(ReadyCallback onReady, ErrorCallback onError);
  // Opens the first consent layer; it stays open until the user answers (DismissFirstLayer).
  void ShowFirstLayer(DismissCallback onDismiss);
  [[nodiscard]] std::string GetControllerId();
  [[nodiscard]] UsPrivacyData GetUsPrivacyData();

  // ---- What a test shapes ----
  // The consents already given (the cache); empty means the user was never asked.
  std::vector<ServiceConsent> storedConsents;
  // Whether the platform needs to ask the user; by default it answers from what it holds.
  bool shouldCollectConsent = false;
  // Initialise fails with this message.
  std::optional<std::string> initializeError;
  std::string controllerId = "controller-1";
  bool usPrivacyOptedOut = false;

  // The user answers the open layer with these consents ("ShowFirstLayer.dismiss"); they are stored.
  void DismissFirstLayer(std::vector<ServiceConsent> consents);
  [[nodiscard]] bool IsFirstLayerOpen() const { return static_cast<bool>(onDismiss_); }

  Deliverer delivery;
  CallRecord record;

  void Reset();

 private:
  ConsentPlatform() = default;
  friend ConsentPlatform& ProcessWide<ConsentPlatform>(const char*);
  engine::Ref<engine::GameObject> object_;
  DismissCallback onDismiss_;
};

}  // namespace partners
