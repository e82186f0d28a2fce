// The purchase plug-in's messages, delivered to the purchase listener as a success and as a failure.
#include <string>

#include "engine/core/game_object.h"
#include "fuzz_support.h"
#include "sdk/services/analytics/korval_purchase_listener.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)fuzz::Fresh();
  auto* listener = engine::GameObject::Create("KorvalPurchaseListener")->AddComponent<korval::KorvalPurchaseListener>();
  const std::string message(fuzz::Text(data, size));
  listener->OnPurchaseSuccess(message);
  listener->OnPurchaseFailure(message);
  return 0;
}
