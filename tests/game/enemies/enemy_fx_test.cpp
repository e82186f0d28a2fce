// An enemy's hit and death effects, its flash and scale-in, and the particle clean-up of pooled effects.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "enemy_test.h"
#include "game/enemies/enemy_fx.h"
#include "game/enemies/enemy_unit.h"
#include "game/enemies/poolable_particle_clearer.h"

using namespace engine;
using enemytest::EnemyTest;

namespace {

TEST_F(EnemyTest, AnEnemyGrowsInOverASecondEachTimeItLeavesItsPool) {
  game::EnemyPoolable* wolf = Spawn(Wolf(), NearPlayer(Vector3(9, 0, 0)));
  ASSERT_NE(wolf, nullptr);
  Transform* mesh = wolf->fx->meshParent.Get();
  ASSERT_NE(mesh, nullptr);
  const Vector3 full = wolf->fx->originalScale;
  // With a full scale of zero the comparisons below could not tell growing from standing still.
  ASSERT_GT(full.x, 0.0f);
  // No step has run yet, so the scale is already zero when Spawn returns and the wolf is not seen
  // at full size first.
  EXPECT_EQ(mesh->localScale(), Vector3::zero);
  StepSeconds(0.5);
  EXPECT_GT(mesh->localScale().x, 0.0f);
  EXPECT_LT(mesh->localScale().x, full.x);
  // The total is now 1.05 s, just past the one-second growth. The comparison is exact, so the
  // growth has to end on originalScale itself and not merely near it.
  StepSeconds(0.55);
  EXPECT_EQ(mesh->localScale(), full);

  // Put back and taken out again: it grows in again from nothing.
  wolf->Dispose();
  game::EnemyPoolable* again = nullptr;
  // The pool decides which instance a request gets, so this asks up to 40 times and puts every
  // other wolf straight back. The loop ends with the wanted wolf out of the pool and freshly
  // started.
  for (int i = 0; i < 40 && again != wolf; ++i) {
    again = Spawn(Wolf(), NearPlayer(Vector3(9, 0, 0)));
    if (again && again != wolf) again->Dispose();
  }
  ASSERT_EQ(again, wolf) << "the pool never handed the same wolf out again";
  EXPECT_EQ(mesh->localScale(), Vector3::zero);
  StepSeconds(0.9);
  EXPECT_LT(mesh->localScale().x, full.x) << "still growing";
  StepSeconds(0.15);
  EXPECT_EQ(mesh->localScale(), full);
}

// A wolf whose body has a material, so that its flash can be seen.
class LitWolfTest : public EnemyTest {
 protected:
  void PrepareContent() override {
    EnemyTest::PrepareContent();
    nlohmann::json doc = Content::ReadJson("prefabs/enemy_wolf.prefab.json");
    // The renderers sit two levels below the root. The contains check matters because operator[]
    // on a non-const json object adds a null entry for a missing key, which would then be written
    // into the new prefab.
    for (auto& model : doc["root"]["children"])
      if (model.contains("children"))
        for (auto& body : model["children"])
          for (auto& c : body["components"])
            if (c["type"] == "SkinnedMeshRenderer") c["sharedMaterial"] = {{"asset", "materials/player"}};
    // The changed wolf is saved under a new name with its own recipe, so the ordinary wolf prefab
    // keeps its content.
    WriteContent("prefabs/enemy_wolf_lit.prefab.json", doc.dump());
    WriteContent("assets/pools/enemy_wolf_lit.asset.json",
                 R"({"type": "PoolRecipe", "startingPoolSize": 2, "poolablePrefab": {"prefab": "enemy_wolf_lit"}})");
  }
  game::EnemyPoolable* SpawnLitWolf() {
    game::MobConfig config = Wolf();
    // Only the recipe differs from Wolf(), so health, damage and drops stay the same. The pool has
    // to exist before Spawn requests from it.
    config.mobRecipe = Content::LoadAsset<zelto::PoolRecipe>("pools/enemy_wolf_lit");
    pools->CreatePool(config.mobRecipe.Get(), nullptr);
    return Spawn(config, NearPlayer(Vector3(9, 0, 0)));
  }
};

TEST_F(LitWolfTest, ASurvivedHitPlacesTheHitEffectAtTheOriginAndFlashesTwice) {
  game::EnemyPoolable* wolf = SpawnLitWolf();
  ASSERT_NE(wolf, nullptr);
  StepSeconds(1.1);
  game::EnemyFX* fx = wolf->fx.Get();
  ASSERT_FALSE(fx->overriders.empty());
  // If the origin were the wolf's own transform, the position check below could not tell the two
  // apart.
  ASSERT_NE(fx->fxOrigin.Get(), wolf->transform()) << "the origin is its own point";
  const auto hitsBefore = OutOf("pools/enemy_hit_fx").size();
  // 5 from 30 leaves the wolf alive, so one more hit effect and no death effect are expected.
  wolf->unit->TakeDamage(5);
  const auto hits = OutOf("pools/enemy_hit_fx");
  ASSERT_EQ(hits.size(), hitsBefore + 1);
  zelto::StandardPoolable* hit = hits.back();
  EXPECT_LT(Vector3::Distance(hit->transform()->position(), fx->fxOrigin->position()), 1e-4f);
  EXPECT_EQ(hit->transform()->localScale(), fx->fxOrigin->localScale());
  EXPECT_TRUE(OutOf("pools/enemy_death_fx").empty());
  // The samples fall after frames 1, 4, 7, 10 and 13. The pulse is on at the first and third,
  // which are the two flashes, and the 0 at the fifth shows that no third one follows.
  for (const auto& trace : PulseTraces(fx->overriders)) EXPECT_EQ(trace, (std::vector<float>{1, 0, 1, 0, 0}));
}

TEST_F(EnemyTest, AKillingHitPlacesOnlyTheDeathEffect) {
  game::EnemyPoolable* wolf = Spawn(Wolf(), NearPlayer(Vector3(9, 0, 0)));
  ASSERT_NE(wolf, nullptr);
  StepSeconds(1.1);
  // Read before the hit, because a killing hit puts the wolf back in its pool.
  const Vector3 origin = wolf->fx->fxOrigin->position();
  wolf->unit->TakeDamage(100);
  EXPECT_TRUE(OutOf("pools/enemy_hit_fx").empty());
  const auto deaths = OutOf("pools/enemy_death_fx");
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_LT(Vector3::Distance(deaths[0]->transform()->position(), origin), 1e-4f);
}

// A pooled object whose systems nothing else plays: one on the root, two under "Effects".
class ParticleClearerTest : public EnemyTest {
 protected:
  void PrepareContent() override {
    EnemyTest::PrepareContent();
    // With playOnAwake off, a system found playing must have been started by the clearer. Looping
    // keeps it from ending by itself during the steps of the test.
    const std::string still = R"({"type": "ParticleSystem", "playOnAwake": false, "looping": true})";
    WriteContent("prefabs/test_fx.prefab.json",
                 R"({"root": {"id": 1, "name": "TestFx", "components": [{"type": "StandardPoolable"},
                     {"type": "PoolableParticleClearer", "particleParent": {"ref": 2}}, )" + still + R"(],
                     "children": [{"id": 2, "name": "Effects", "components": [)" + still + R"(],
                       "children": [{"id": 3, "name": "Sparks", "components": [)" + still + R"(]}]}]}})");
    WriteContent("assets/pools/test_fx.asset.json",
                 R"({"type": "PoolRecipe", "startingPoolSize": 2, "poolablePrefab": {"prefab": "test_fx"}})");
  }
};

TEST_F(ParticleClearerTest, LeavingThePoolRestartsTheSystemsUnderItsParentEveryTime) {
  auto* recipe = Content::LoadAsset<zelto::PoolRecipe>("pools/test_fx");
  pools->CreatePool(recipe, nullptr);
  zelto::StandardPoolable* first = pools->Request(recipe);
  auto* clearer = first->GetComponent<game::PoolableParticleClearer>();
  // The two are "Effects", which particleParent refers to, and "Sparks" below it. The system on
  // the root lies outside that parent and must stay stopped.
  ASSERT_EQ(clearer->particles.size(), 2u) << "the systems under its parent only";
  for (auto& p : clearer->particles) EXPECT_TRUE(p->isPlaying()) << p->name();
  EXPECT_FALSE(first->GetComponent<ParticleSystem>()->isPlaying()) << "outside its parent";
  Step(10);
  first->Dispose();
  zelto::StandardPoolable* again = nullptr;
  // The recipe starts its pool with two instances, so the first object may not come back at once;
  // the others are returned until it does.
  for (int i = 0; i < 8 && again != first; ++i) {
    again = pools->Request(recipe);
    if (again != first) again->Dispose();
  }
  ASSERT_EQ(again, first);
  for (auto& p : clearer->particles) EXPECT_TRUE(p->isPlaying()) << p->name();
}

TEST_F(EnemyTest, AParticleClearerOutsideAPooledObjectSaysWhere) {
  auto* go = GameObject::Create("LooseFx");
  // The message is expected without a step, so the component looks for its StandardPoolable while
  // it is being added.
  go->AddComponent<game::PoolableParticleClearer>();
  EXPECT_TRUE(log.Contains("PoolableParticleClearer on 'LooseFx': no StandardPoolable on it or above it")) << log.Dump();
}

}  // namespace
