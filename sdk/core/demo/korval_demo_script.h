#pragma once
// A hand test of the SDK facade for a scene: at start it sends one sample of each kind of
// analytics event; its panel's buttons ask for ads and banners and read remote configuration.
#include <string>

#include "engine/imgui/gui.h"

namespace korval {

class KorvalDemoScript : public engine::GuiBehaviour {
  ENGINE_OBJECT(KorvalDemoScript, engine::GuiBehaviour)
 public:
  std::string remoteConfigKey = "key";
  std::string remoteConfigValue = "...";

  void Start() override;
  void OnGUI() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void ShowRewardedVideoButtonClicked();
  void ShowInterstitialVideoButtonClicked();
  void LoadBannerButtonClicked();
  void DestroyBannerButtonClicked();
  void RemoteConfigButtonClicked();
};

}  // namespace korval
