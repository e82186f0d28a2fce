/*
 * Exercises the facade by hand. Start sends a fixed series of analytics events, and OnGUI draws a
 * panel whose buttons call the click handlers below. The ad handlers get their answers through
 * callbacks, while the remote configuration value is returned directly and shown in the panel's
 * second text field.
 */
#include "sdk/core/demo/korval_demo_script.h"

#include <limits>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/facade/korval_event_labels.h"

namespace korval {
namespace {
const std::string kClickPrefix = "KorvalDemoScript: ";
void LogClick(const std::string& click) { engine::Debug::Log(kClickPrefix + click); }
}  // namespace

void KorvalDemoScript::Start() {
  Korval* korval = Korval::Instance();
  korval->ANALYTICS_CustomEvent("KorvalDemo:WithValue", 3.0f);
  korval->ANALYTICS_CustomEvent("KorvalDemo:WithoutValue", std::numeric_limits<float>::quiet_NaN());
  // This key already begins with a label name, so the facade sends it without adding a prefix.
  korval->ANALYTICS_CustomEvent(std::string(KorvalEventLabelName(KorvalEventLabels::Korval_Custom)) +
                                    ":KorvalDemo:Dictionary",
                                ValueMap{{"placement", std::string("DemoScript")}});
  korval->ANALYTICS_ProgressionEvents().LevelStart(1);
  korval->ANALYTICS_ProgressionEvents().LevelFail(1);
  korval->ANALYTICS_GameEconomyEvents.Earned_Soft_Currency(12, "gold", "levelComplete");
  korval->ANALYTICS_ProgressionEvents().TutorialStart("BasicMovement");
  // Here the label is left out, so the facade adds it and the event goes out as
  // "Korval_Custom:KorvalDemo:Dictionary".
  korval->ANALYTICS_CustomEvent("KorvalDemo:Dictionary", ValueMap{{"placement", std::string("DemoScript")}});
}

void KorvalDemoScript::OnGUI() {
  // The layout is in fractions of the screen, read again on each call so that it follows a change
  // of size. Rows start 0.10 of the height apart and are 0.08 high: on a screen 2000 high, the
  // first button starts at 300, is 160 high and leaves a gap of 40.
  const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
  engine::Gui::backgroundColor = {0, 0, 1, 1};
  engine::Gui::buttonFontSize = int(w * 0.035f);
  if (engine::Gui::Button({0.1f * w, 0.15f * h, 0.8f * w, 0.08f * h}, "Show Rewarded")) ShowRewardedVideoButtonClicked();
  if (engine::Gui::Button({0.1f * w, 0.25f * h, 0.8f * w, 0.08f * h}, "Show Interstitial"))
    ShowInterstitialVideoButtonClicked();
  if (engine::Gui::Button({0.1f * w, 0.35f * h, 0.35f * w, 0.08f * h}, "Load Banner")) LoadBannerButtonClicked();
  if (engine::Gui::Button({0.55f * w, 0.35f * h, 0.35f * w, 0.08f * h}, "Destroy Banner"))
    DestroyBannerButtonClicked();
  // The field returns the edited text, which must be stored back or typing would be lost on the
  // next call.
  remoteConfigKey = engine::Gui::TextField({0.1f * w, 0.45f * h, 0.8f * w, 0.08f * h}, remoteConfigKey, 48);
  if (engine::Gui::Button({0.1f * w, 0.55f * h, 0.8f * w, 0.08f * h}, "Get Remote Config"))
    RemoteConfigButtonClicked();
  // Typing here changes only the displayed text, until the next fetch overwrites it.
  remoteConfigValue = engine::Gui::TextField({0.1f * w, 0.65f * h, 0.8f * w, 0.08f * h}, remoteConfigValue, 48);
}

void KorvalDemoScript::ShowRewardedVideoButtonClicked() {
  LogClick("ShowRewardedVideoButtonClicked");
  auto fail = [](const std::string& message) {
    engine::Debug::Log("isRewardedVideoAvailable - False - " + message);
  };
  // Showing is requested from the success callback of the availability check. The callbacks may
  // run after this method has returned, so fail is captured by copy. A failure of either request
  // logs the same "False" line with its own message, and "True" is logged when the show request
  // succeeds.
  Korval::Instance()->MEDIATION_HasRewarded(
      [fail] {
        Korval::Instance()->MEDIATION_ShowRewarded(
            "demo", [] { engine::Debug::Log("isRewardedVideoAvailable - True"); }, fail);
      },
      fail);
}

void KorvalDemoScript::ShowInterstitialVideoButtonClicked() {
  LogClick("showInterstitialVideoButtonClicked");
  auto fail = [](const std::string& message) {
    engine::Debug::Log("isInterstitialVideoAvailable - False - " + message);
  };
  // The same two steps as for rewarded ads, but this request takes no placement.
  Korval::Instance()->MEDIATION_HasInterstitial(
      [fail] {
        Korval::Instance()->MEDIATION_ShowInterstitial(
            [] { engine::Debug::Log("isInterstitialVideoAvailable - True"); }, fail);
      },
      fail);
}

void KorvalDemoScript::LoadBannerButtonClicked() {
  LogClick("loadBannerButtonClicked");
  Korval::Instance()->MEDIATION_ShowBanner();
}

void KorvalDemoScript::DestroyBannerButtonClicked() {
  LogClick("destroyBannerButtonClicked");
  Korval::Instance()->MEDIATION_DestroyBanner();
}

void KorvalDemoScript::RemoteConfigButtonClicked() {
  // The literal is the fallback, so seeing "value" in the panel can mean that the key has no
  // remote value.
  remoteConfigValue = Korval::Instance()->REMOTECONFIG_Get<std::string>(remoteConfigKey, "value");
  LogClick("remoteConfigButtonClicked value: " + remoteConfigValue);
}

void KorvalDemoScript::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("remoteConfigKey", remoteConfigKey);
  v.Field("remoteConfigValue", remoteConfigValue);
}

}  // namespace korval
