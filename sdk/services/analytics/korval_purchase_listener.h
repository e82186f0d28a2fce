#pragma once
// KorvalPurchaseListener: connects the SDK to the publisher's Android purchase plug-in. On Android
// it initialises the plug-in at start; each purchase the plug-in reports (a JSON object as text)
// becomes the success or failure event, and the first success of a session also the first-purchase
// event. Tokens and signatures never reach the log.
#include <string>

#include "engine/core/component.h"
#include "partners/android/purchase_plugin.h"

namespace korval {

class KorvalPurchaseListener : public engine::Behaviour, public partners::JavaMessageReceiver {
  ENGINE_OBJECT(KorvalPurchaseListener, engine::Behaviour)
 public:
  void OnPurchaseSuccess(const std::string& purchaseData);
  void OnPurchaseFailure(const std::string& errorData);
  void OnJavaMessage(const std::string& method, const std::string& text) override;

  [[nodiscard]] bool isFirstPurchase() const { return _isFirstPurchase; }

  void Awake() override;
  void Start() override;

 private:
  partners::AndroidPurchasePlugin* korvalAndroidWrapperIapInstance = nullptr;
  bool _isFirstPurchase = true;
};

}  // namespace korval
