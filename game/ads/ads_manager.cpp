#include "game/ads/ads_manager.h"

#include "engine/core/log.h"

namespace game {

void AdsManager::ShowAd(const AdRequest&, const AdResultDelegate& callback) {
  engine::Debug::Log("AdsManager instance is null, assuming success.");
  if (callback) callback(AdResult::Success);
}

}  // namespace game
