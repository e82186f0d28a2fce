#pragma once
// What the ad-mediation SDK reports with its events: the ad's information with its waterfall,
// errors, rewards and the SDK's configuration.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace partners {

enum class AdLoadState { AdLoadNotAttempted, AdLoaded, AdFailedToLoad };

struct NetworkResponseInfo {
  AdLoadState adLoadState = AdLoadState::AdLoadNotAttempted;
  std::string networkName;
  int64_t latencyMillis = 0;
};

struct WaterfallInfo {
  std::string name;
  std::string testName;
  int64_t latencyMillis = 0;
  std::vector<NetworkResponseInfo> networkResponses;
};

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "BANNER", "INTER" or "REWARDED"
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
  double revenue = 0;
  std::string revenuePrecision;
  std::string dspName;
  WaterfallInfo waterfallInfo;

  // "[AdInfo adUnitIdentifier: ..., adFormat: ..., ...]" without the waterfall.
  [[nodiscard]] std::string ToString() const;
};

enum class ErrorCode {
  Unspecified,
  NoFill,
  AdLoadFailed,
  AdDisplayFailed,
  NetworkError,
  NetworkTimeout,
  NoNetwork,
  FullscreenAdAlreadyShowing,
  FullscreenAdNotReady,
};
const char* ErrorCodeName(ErrorCode code);

struct ErrorInfo {
  ErrorCode code = ErrorCode::Unspecified;
  std::string message;
  std::string adLoadFailureInfo;
  std::optional<WaterfallInfo> waterfallInfo;
};

struct Reward {
  std::string label;
  int amount = 0;
};

struct SdkConfiguration {
  std::string countryCode;
};

enum class BannerPosition { TopCenter, BottomCenter };

}  // namespace partners
