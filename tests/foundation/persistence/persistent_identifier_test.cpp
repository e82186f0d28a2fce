/*
 * Checks how PersistentIdentifier builds an identifier: ten random lowercase letters, behind a
 * scene or custom prefix when one is chosen. The fixture creates a named scene, and its helper
 * fills the component from JSON fields as content would. Clashes are forced by rewinding the
 * engine's random state, so two objects draw the same letters first. A locked identifier must come
 * through a generation call unchanged.
 */
#include <gtest/gtest.h>

#include <regex>

#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/random.h"
#include "foundation/persistence/persistent_identifier.h"
#include "support/engine_test.h"

using zelto::PersistentIdentifier;

namespace {

class Identifier : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The scene's name is what the SceneName prefix turns into "Forest_".
    engine::SceneManager::CreateScene("Forest");
  }
  PersistentIdentifier* Make(const nlohmann::json& fields, bool active = true) {
    auto* go = engine::GameObject::Create("Object");
    auto* id = go->AddComponent<PersistentIdentifier>();
    engine::Content::ReadFields(*id, fields, "test");
    // The object is switched off only after its fields are read, so an inactive one is set up just
    // like an active one.
    go->SetActive(active);
    return id;
  }
};

TEST_F(Identifier, GeneratesTenLowercaseLettersWithTheChosenPrefix) {
  auto* plain = Make({});
  plain->GenerateRandomIdentifier();
  EXPECT_TRUE(std::regex_match(plain->GetIdentifier(), std::regex("[a-z]{10}"))) << plain->GetIdentifier();
  auto* scene = Make({{"prependType", "SceneName"}});
  scene->GenerateRandomIdentifier();
  EXPECT_TRUE(std::regex_match(scene->GetIdentifier(), std::regex("Forest_[a-z]{10}"))) << scene->GetIdentifier();
  auto* custom = Make({{"prependType", "Custom"}, {"customPrefix", "chest"}});
  custom->GenerateRandomIdentifier();
  EXPECT_TRUE(std::regex_match(custom->GetIdentifier(), std::regex("chest_[a-z]{10}"))) << custom->GetIdentifier();
}

TEST_F(Identifier, RedrawsWhenTheFullIdentifierIsTakenEvenByAnInactiveObject) {
  // Saved before the first draw, so that restoring it replays the same letters.
  const engine::Random::State seed = engine::Random::GetState();
  auto* first = Make({{"prependType", "Custom"}, {"customPrefix", "p"}}, false);
  first->GenerateRandomIdentifier();
  engine::Random::SetState(seed);  // the same first draw again
  auto* second = Make({{"prependType", "Custom"}, {"customPrefix", "p"}});
  second->GenerateRandomIdentifier();
  // Both objects start from the same state and prefix, so the second would repeat the first
  // identifier unless it searched inactive objects too and drew again.
  EXPECT_NE(second->GetIdentifier(), first->GetIdentifier());
  // Another prefix does not clash, so the same letters are kept.
  engine::Random::SetState(seed);
  auto* other = Make({{"prependType", "Custom"}, {"customPrefix", "q"}});
  other->GenerateRandomIdentifier();
  // Both prefixes are two characters long with the underscore, "p_" and "q_", so substr(2) leaves
  // just the letters.
  EXPECT_EQ(other->GetIdentifier().substr(2), first->GetIdentifier().substr(2));
}

TEST_F(Identifier, LockedIdentifierIsNeverRegenerated) {
  auto* id = Make({{"lockIdentifier", true}, {"identifier", "abcdefghij"}});
  id->GenerateRandomIdentifier();
  EXPECT_TRUE(id->IsIdentifierLocked());
  EXPECT_EQ(id->GetIdentifier(), "abcdefghij");
}

}  // namespace
