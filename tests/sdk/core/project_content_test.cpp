#include <gtest/gtest.h>

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "foundation/register_types.h"
#include "game/register_types.h"
#include "korval_test.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/core/facade/korval.h"
#include "sdk/services/register_services_types.h"

using namespace korval;

namespace {

using ProjectContent = korvaltest::KorvalTest;

// The committed scene 0: boots the SDK behind its loading screen and hands over to the entry scene.
TEST_F(ProjectContent, TheBootstrapSceneBootsAndLoadsTheEntryScene) {
  UseProjectContent();
  zelto::RegisterFoundationTypes();
  korval::RegisterServicesTypes();
  game::RegisterGameTypes();
  engine::SceneManager::SetBuildList(engine::Content::LoadBuildList());
  engine::SceneManager::LoadScene(0);
  EXPECT_EQ(Korval::KorvalConfigObject.Get(), engine::Content::LoadAsset<KorvalConfigObject>("sdk/KorvalConfig"));

  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene()->buildIndex() == 1; }, 400)) << log.Dump();
  EXPECT_TRUE(engine::SceneManager::loadErrors().empty());
  EXPECT_TRUE(Korval::Existing()->Initialized());
  EXPECT_TRUE(log.Contains("KorvalInitializer.OnSdkInitializationEndInternal"));
  // The lifetime clock was handed to the facade's object and lives on with it.
  Korval* korval = Korval::Existing();
  ASSERT_GE(korval->transform()->childCount(), 1);
  EXPECT_EQ(korval->transform()->GetChild(0)->gameObject()->name(), "KorvalLifetime");
  EXPECT_EQ(engine::GameObject::Find("KorvalLoadingCanvas"), nullptr);
}

}  // namespace
