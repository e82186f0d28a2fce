/*
 * Answers consent requests from the fields of one process-wide instance and hands its callbacks to
 * the deliverer. Initialize reports the held consents or the set error; ShowFirstLayer parks its
 * callback until DismissFirstLayer stores the user's answer and passes it on. The parked callback
 * doubles as the open-layer flag.
 */
#include "partners/consent/consent_platform.h"

#include "engine/core/game_object.h"

namespace partners {

ConsentPlatform& ConsentPlatform::Instance() { return ProcessWide<ConsentPlatform>("partners.ConsentPlatform"); }

engine::GameObject* ConsentPlatform::gameObject() {
  if (!object_) object_ = engine::GameObject::Create("ConsentPlatform");
  return object_.Get();
}

void ConsentPlatform::Initialize(ReadyCallback onReady, ErrorCallback onError) {
  record.Add("Initialize");
  gameObject();
  if (initializeError) {
    delivery.Deliver("Initialize.error", [onError, message = *initializeError] {
      if (onError) onError(message);
    });
    return;
  }
  // Copied now, so a held or next-frame delivery reports the consents as they were at the call.
  ConsentReadyStatus status{shouldCollectConsent, storedConsents};
  delivery.Deliver("Initialize.ready", [onReady, status] {
    if (onReady) onReady(status);
  });
}

void ConsentPlatform::ShowFirstLayer(DismissCallback onDismiss) {
  record.Add("ShowFirstLayer");
  onDismiss_ = std::move(onDismiss);
}

void ConsentPlatform::DismissFirstLayer(std::vector<ServiceConsent> consents) {
  // Taken out before delivery, so a callback run at once can open a new layer without that one
  // being cleared afterwards.
  DismissCallback onDismiss = std::move(onDismiss_);
  onDismiss_ = nullptr;
  storedConsents = consents;
  if (!onDismiss) return;
  delivery.Deliver("ShowFirstLayer.dismiss", [onDismiss, response = ConsentUserResponse{std::move(consents)}] {
    onDismiss(response);
  });
}

std::string ConsentPlatform::GetControllerId() {
  record.Add("GetControllerId");
  return controllerId;
}

UsPrivacyData ConsentPlatform::GetUsPrivacyData() {
  record.Add("GetUsPrivacyData");
  return {usPrivacyOptedOut};
}

void ConsentPlatform::Reset() {
  // Goes first because it waits for the worker, so no foreign callback is running while the fields
  // change.
  delivery.Reset();
  record.Clear();
  object_ = nullptr;
  onDismiss_ = nullptr;
  storedConsents.clear();
  shouldCollectConsent = false;
  initializeError.reset();
  controllerId = "controller-1";
  usPrivacyOptedOut = false;
}

}  // namespace partners
