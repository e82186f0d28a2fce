#include "game/analytics/partner_links.h"

#include "engine/core/static_state.h"

namespace game {
namespace {
struct Links {
  std::function<bool()> productRequested;
  std::function<void(const std::string&)> designEvent;
  std::function<bool()> socialInitialized;
  std::function<void()> activateApp;
};
Links& L() {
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
