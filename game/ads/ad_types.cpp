/*
 * Turns the ad enumerations into names, with one table per type serving both the engine's
 * EnumNames and the log text.
 */
#include "game/ads/ad_types.h"

namespace {
// Indexed by enumerator value, so the order must follow the enums.
const char* const kTypes[] = {"Interstitial", "Rewarded"};
const char* const kResults[] = {"Success", "Fail"};
}  // namespace

std::span<const char* const> engine::EnumNames<game::AdsIntegration::AdType>::Get() { return kTypes; }
std::span<const char* const> engine::EnumNames<game::AdsIntegration::AdResult>::Get() { return kResults; }

namespace game::AdsIntegration {

std::string AdTypeName(AdType type) {
  // A negative value becomes a huge size_t, so the single comparison below rejects both ends; 7
  // gives "7".
  const auto i = size_t(type);
  return i < std::size(kTypes) ? kTypes[i] : std::to_string(int(type));
}

std::string AdResultName(AdResult result) {
  const auto i = size_t(result);
  return i < std::size(kResults) ? kResults[i] : std::to_string(int(result));
}

}  // namespace game::AdsIntegration
