#pragma once
// The Android side the SDK reaches through the Java bridge: the player's current activity and
// the platform's advertising-identifier information. Tests shape what the device answers.
#include <optional>
#include <string>

namespace partners {

class AndroidBridge {
 public:
  static AndroidBridge& Instance();

  // The player class's current activity; empty when none is running.
  std::string currentActivity = "com.zelto.game/.PlayerActivity";

  // What AdvertisingIdClient.getAdvertisingIdInfo gives: the user's limit-tracking choice and the
  // identifier (none when the device has none), or a thrown failure of the Java side.
  bool limitAdTracking = false;
  std::optional<std::string> advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
  bool advertisingIdInfoFails = false;

  // isLimitAdTrackingEnabled and getId of a fresh info object from `activity`; each throws
  // std::runtime_error when the Java side fails. Counted, so tests see that a read was skipped.
  [[nodiscard]] bool IsLimitAdTrackingEnabled(const std::string& activity);
  [[nodiscard]] std::optional<std::string> GetAdvertisingId(const std::string& activity);
  [[nodiscard]] int advertisingIdInfoCalls() const { return advertisingIdInfoCalls_; }

  void Reset();

 private:
  AndroidBridge() = default;
  template <class T>
  friend T& ProcessWide(const char*);
  void InfoCall(const std::string& activity);
  int advertisingIdInfoCalls_ = 0;
};

}  // namespace partners
