#pragma once
// What the game's analytics asks of two partner SDKs directly, outside the facade: the
// product-analytics SDK's launch marker and the social-network SDK's app activation. Each link
// calls its partner SDK; a test may bind its own, and an unbound link reads as "not initialised"
// and sends nothing. Main thread only.
#include <functional>
#include <string>

namespace game {

struct ProductAnalyticsLink {
  static std::function<bool()>& IsInitializationRequested();
  static std::function<void(const std::string& eventId)>& SendDesignEvent();
};

struct SocialNetworkLink {
  static std::function<bool()>& IsInitialized();
  static std::function<void()>& ActivateApp();
};

}  // namespace game
