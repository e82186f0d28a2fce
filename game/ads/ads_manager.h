#pragma once
// The game's one door to ads. A request carries its type and, for rewarded ads, the placement
// name; the result comes back through the callback. With no ads layer in the scene every
// request succeeds at once.
#include <functional>
#include <span>
#include <string>

#include "engine/core/leaf_codecs.h"
#include "engine/core/reflect.h"

namespace game {

enum class AdType { Interstitial = 0, Rewarded = 1 };
enum class AdResult { Success = 0, Fail = 1 };

struct AdRequest {
  AdType adType = AdType::Rewarded;
  std::string rwItem;  // placement name of a rewarded ad

  void Reflect(engine::Visitor& v) {
    v.Field("adType", adType);
    v.Field("rwItem", rwItem);
  }
};

using AdResultDelegate = std::function<void(AdResult)>;

class AdsManager {
 public:
  // Without an ads layer: logs "AdsManager instance is null, assuming success." and answers
  // Success at once.
  static void ShowAd(const AdRequest& request, const AdResultDelegate& callback);
};

}  // namespace game

template <>
struct engine::EnumNames<game::AdType> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"Interstitial", "Rewarded"};
    return names;
  }
};
