#pragma once
// Stand-in of the social-network SDK: initialised once with a completion callback and a callback
// for when its own screen hides or shows the game again; app activation, automatic app-event
// logging, advertiser-id collection and data-processing options. Every call is recorded.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "partners/common/call_record.h"
#include "partners/common/process_wide.h"
#include "partners/common/delivery.h"

namespace partners {

class SocialSdk {
 public:
  using InitCallback = std::function<void()>;
  using HideCallback = std::function<void(bool isGameShown)>;

  static SocialSdk& Instance();

  [[nodiscard]] bool IsInitialized() const { return initialized; }
  // Completes ("Init.complete") initialised unless initSucceeds is false.
  void Init(InitCallback onInitComplete, HideCallback onHideGame);
  void ActivateApp();
  void SetAutoLogAppEventsEnabled(bool enabled);
  void SetAdvertiserIDCollectionEnabled(bool enabled);
  void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);

  // The SDK's own screen covers the game (isGameShown false) or leaves it ("Init.hide").
  void CoverGame(bool covered);

  // ---- What a test shapes, and the state ----
  bool initSucceeds = true;
  std::atomic<bool> initialized = false;  // set where the completion is delivered
  int activations = 0;
  bool autoLogAppEvents = true;
  bool advertiserIdCollection = true;
  std::vector<std::string> dataProcessingOptions;

  Deliverer delivery;
  CallRecord record;
  void Reset();

 private:
  SocialSdk() = default;
  friend SocialSdk& ProcessWide<SocialSdk>(const char*);
  HideCallback onHide_;
};

}  // namespace partners
