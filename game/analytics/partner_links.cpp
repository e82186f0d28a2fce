/*
 * Keeps four replaceable callbacks in one record, built on first use, and hands out references to
 * them, so a caller invokes or rebinds a link through the same accessor. The default callbacks
 * look up the partner SDK instance inside each call, not when the record is built.
 */
#include "game/analytics/partner_links.h"

#include "engine/core/static_state.h"
#include "partners/product_analytics/product_analytics.h"
#include "partners/social/social_sdk.h"

namespace game {
namespace {
// Bound to the partner SDKs; tests may put their own in place.
struct Links {
  std::function<bool()> productRequested = [] { return partners::ProductAnalytics::Instance().initializationRequested; };
  std::function<void(const std::string&)> designEvent = [](const std::string& id) {
    partners::ProductAnalytics::Instance().NewDesignEvent(id);
  };
  std::function<bool()> socialInitialized = [] { return partners::SocialSdk::Instance().IsInitialized(); };
  std::function<void()> activateApp = [] { partners::SocialSdk::Instance().ActivateApp(); };
};
Links& L() {
  // The reset hook is registered once, along with the record. It assigns fresh defaults into the
  // same object, so references handed out earlier stay valid.
  static Links* links = [] {
    engine::StaticState::Register("game.PartnerLinks", [] { L() = Links{}; });
    return new Links;
  }();
  return *links;
}
}  // namespace

std::function<bool()>& ProductAnalyticsLink::IsInitializationRequested() { return L().productRequested; }
std::function<void(const std::string&)>& ProductAnalyticsLink::SendDesignEvent() { return L().designEvent; }
std::function<bool()>& SocialNetworkLink::IsInitialized() { return L().socialInitialized; }
std::function<void()>& SocialNetworkLink::ActivateApp() { return L().activateApp; }

}  // namespace game
