/*
 * Plays the part of an ads provider without displaying anything: a request starts a routine that
 * logs it, waits three frames and raises the finished event with a result chosen by ad type.
 * Banner calls are just logged.
 */
#include "game/ads/ad_test_integration.h"

#include "engine/core/reflect.h"
#include "engine/core/routine.h"
#include "game/ads/ads_logger.h"

namespace game {

using AdsIntegration::AdResult;
using AdsIntegration::AdsLogger;
using AdsIntegration::AdType;

void AdTestIntegration::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("interstitialResult", interstitialResult);
  v.Field("rewardedResult", rewardedResult);
}

void AdTestIntegration::ShowAd(const AdsIntegration::AdRequest& request) { StartRoutine(Answer(request.adType)); }

engine::Routine AdTestIntegration::Answer(AdType type) {
  AdsLogger::Log("Ad request received: " + AdTypeName(type));
  // The wait keeps the report out of the ShowAd call, so the requester has returned before the
  // outcome arrives.
  for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
  // Read after the wait, so a result changed on the component during those frames still counts. A
  // type that is neither of the two reports Success.
  const AdResult result = type == AdType::Rewarded       ? rewardedResult
                          : type == AdType::Interstitial ? interstitialResult
                                                         : AdResult::Success;
  AdsLogger::Log("Ad finished with result: " + AdTypeName(type) + " | " + AdResultName(result));
  AdFinishedEvent_ThreadUnsafe.Raise(type, result);
}

void AdTestIntegration::SetBanner(bool active) { AdsLogger::Log(std::string("banner is set as: ") + (active ? "True" : "False")); }

}  // namespace game
