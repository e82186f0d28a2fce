/*
 * Holds one process-wide bridge whose public fields decide what the two advertising-identifier
 * reads return. Both go through InfoCall first, which counts the read and may throw.
 */
#include "partners/android/android_bridge.h"

#include <stdexcept>

#include "partners/common/process_wide.h"

namespace partners {

AndroidBridge& AndroidBridge::Instance() { return ProcessWide<AndroidBridge>("partners.android"); }

// Assigns a default-built bridge, which restores the field defaults and zeroes the counter while
// references from Instance stay valid.
void AndroidBridge::Reset() { *this = AndroidBridge(); }

void AndroidBridge::InfoCall(const std::string& activity) {
  // Counted before the checks, so a read that throws counts too.
  ++advertisingIdInfoCalls_;
  if (activity.empty()) throw std::runtime_error("AdvertisingIdClient.getAdvertisingIdInfo: no current activity");
  if (advertisingIdInfoFails)
    throw std::runtime_error("AdvertisingIdClient.getAdvertisingIdInfo: the advertising-identifier service is unavailable");
}

bool AndroidBridge::IsLimitAdTrackingEnabled(const std::string& activity) {
  InfoCall(activity);
  return limitAdTracking;
}

std::optional<std::string> AndroidBridge::GetAdvertisingId(const std::string& activity) {
  InfoCall(activity);
  return advertisingId;
}

}  // namespace partners
