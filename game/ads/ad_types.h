#pragma once
// The vocabulary of the ads layer: the kinds of ad, their outcomes, a request and the callbacks.
#include <functional>
#include <span>
#include <string>

#include "engine/core/reflect.h"

namespace game::AdsIntegration {

enum class AdType { Interstitial = 0, Rewarded = 1 };
enum class AdResult { Success = 0, Fail = 1 };

// Usually authored on the requesting component.
struct AdRequest {
  AdType adType = AdType::Interstitial;
  std::string rwItem;  // the placement passed to mediation for rewarded ads
  void Reflect(engine::Visitor& v) {
    v.Field("adType", adType);
    v.Field("rwItem", rwItem);
  }
};

using AdResultDelegate = std::function<void(AdResult result)>;
using IntegrationAdResultDelegate = std::function<void(AdType adType, AdResult adResult)>;  // any thread
using AdResultConfirmedDelegate = std::function<void(const AdRequest& request, AdResult result)>;

// "Interstitial", "Rewarded"; "Success", "Fail"; a value outside the enumeration gives its number.
[[nodiscard]] std::string AdTypeName(AdType type);
[[nodiscard]] std::string AdResultName(AdResult result);

}  // namespace game::AdsIntegration

template <>
struct engine::EnumNames<game::AdsIntegration::AdType> {
  static std::span<const char* const> Get();
};
template <>
struct engine::EnumNames<game::AdsIntegration::AdResult> {
  static std::span<const char* const> Get();
};
