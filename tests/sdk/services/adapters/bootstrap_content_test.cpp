#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapter_test.h"
#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/register_types.h"
#include "game/register_types.h"
#include "partners/attribution/attribution_sdk.h"
#include "partners/consent/consent_platform.h"
#include "partners/mediation/mediation_sdk.h"
#include "partners/mobile_analytics/mobile_analytics.h"
#include "partners/product_analytics/product_analytics.h"
#include "partners/social/social_sdk.h"

using namespace korval;

namespace {

// The committed scene 0 with every adapter: the boot reaches the entry scene with each partner
// initialised, the adapters and the partners' objects kept under the facade.
class BootstrapContent : public adaptertest::AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    UseProjectContent();
    zelto::RegisterFoundationTypes();
    game::RegisterGameTypes();
    Korval::OnSdkInitializationEnd.Subscribe([this](float, const std::string&) { endTime = engine::Time::timeAsDouble(); });
    engine::SceneManager::SetBuildList(engine::Content::LoadBuildList());
  }
  double endTime = -1;
};

TEST_F(BootstrapContent, EveryPartnerIsInitialisedOnTheWayToTheEntryScene) {
  partners::ConsentPlatform::Instance().storedConsents = {{"fHczTMzX8", true, "Mediation", "1", false},
                                                          {"uNl9XGnZC", true, "MobileAnalytics", "1", false}};
  engine::SceneManager::LoadScene(0);
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene()->buildIndex() == 1; }, 400)) << log.Dump();
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << log.Dump();
  // The boot's fixed 2.9 s, plus the consent step's 0.1 s and the analytics step's two hooks
  // (0.1 s pause each, and the mobile analytics routine's 0.1 s).
  EXPECT_NEAR(endTime, 1.0 / 60 + 3.3, 1e-6);

  EXPECT_TRUE(partners::SocialSdk::Instance().IsInitialized());
  EXPECT_TRUE(partners::ProductAnalytics::Instance().initialized);
  EXPECT_TRUE(partners::MobileAnalytics::Instance().collectionEnabled);
  EXPECT_TRUE(partners::AttributionSdk::Instance().started);
  EXPECT_TRUE(partners::MediationSdk::Instance().hasUserConsent);
  EXPECT_EQ(partners::MediationSdk::Instance().userId, "controller-1");

  std::vector<std::string> kept;
  engine::Transform* facade = Korval::Existing()->transform();
  for (int i = 0; i < facade->childCount(); ++i) kept.push_back(facade->GetChild(i)->gameObject()->name());
  EXPECT_EQ(kept, (std::vector<std::string>{"KorvalLifetime", "KorvalConsent", "KorvalSocialSdk",
                                            "KorvalProductAnalytics", "KorvalMobileAnalytics", "KorvalAttribution",
                                            "KorvalMediation", "KorvalKorvalytics", "KorvalPurchaseListener",
                                            "ProductAnalytics", "ConsentPlatform"}));

  // After the hand-over the facade reaches the adapters.
  Korval::Existing()->GetInternalProgressionEventsForSDK().LevelStart(2);
  EXPECT_EQ(partners::MobileAnalytics::Instance().logged.back(), "korval_level_start(level=2)");
  EXPECT_EQ(partners::ProductAnalytics::Instance().suppressed.back(), "progression Start level 2");
}

}  // namespace
