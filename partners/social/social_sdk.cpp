/*
 * Keeps the social SDK's switches as plain state and answers its callers through the deliverer.
 * Init stores the hide callback for CoverGame and hands over a completion. Only that completion
 * can turn initialized true, so returning from Init does not mean the SDK is ready.
 */
#include "partners/social/social_sdk.h"

namespace partners {

SocialSdk& SocialSdk::Instance() { return ProcessWide<SocialSdk>("partners.SocialSdk"); }

void SocialSdk::Init(InitCallback onInitComplete, HideCallback onHideGame) {
  record.Add("Init");
  onHide_ = std::move(onHideGame);
  // The outcome is fixed when Init is called, so changing initSucceeds afterwards does not affect
  // this completion. The flag is set before the callback, which can therefore read it, and the
  // callback runs on failure too.
  delivery.Deliver("Init.complete", [this, onInitComplete = std::move(onInitComplete), ok = initSucceeds] {
    initialized = ok;
    if (onInitComplete) onInitComplete();
  });
}

void SocialSdk::ActivateApp() {
  record.Add("ActivateApp");
  ++activations;
}

void SocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
  record.Add("SetAutoLogAppEventsEnabled", {ArgText(enabled)});
  autoLogAppEvents = enabled;
}

void SocialSdk::SetAdvertiserIDCollectionEnabled(bool enabled) {
  record.Add("SetAdvertiserIDCollectionEnabled", {ArgText(enabled)});
  advertiserIdCollection = enabled;
}

void SocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
  std::string list;
  for (const std::string& o : options) list += (list.empty() ? "" : " ") + o;
  record.Add("SetDataProcessingOptions", {list, ArgText(int64_t(country)), ArgText(int64_t(state))});
  dataProcessingOptions = options;
}

void SocialSdk::CoverGame(bool covered) {
  if (!onHide_) return;
  // The callback is copied, so a later Init cannot swap it under a pending delivery.
  delivery.Deliver("Init.hide", [onHide = onHide_, shown = !covered] { onHide(shown); });
}

void SocialSdk::Reset() {
  delivery.Reset();
  record.Clear();
  onHide_ = nullptr;
  initSucceeds = true;
  initialized = false;
  activations = 0;
  autoLogAppEvents = true;
  advertiserIdCollection = true;
  dataProcessingOptions.clear();
}

}  // namespace partners
