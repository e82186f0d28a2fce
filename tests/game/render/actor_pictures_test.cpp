// Pictures of the shipped actors on each map: every enemy kind in its own colour where the camera
// projects it, an arrow in flight, a pickup lying on the ground.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/find.h"
#include "engine/core/scene.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "foundation/pooling/pooling_manager.h"
#include "game/combat/player_attack.h"
#include "game/combat/player_projectile.h"
#include "game/enemies/enemy_fx.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/mob_config.h"
#include "game/flow/game_flow_test.h"
#include "game/player/collectible_controller.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/world/map_manager.h"
#include "game/world/vector3_extensions.h"
#include "support/picture_test.h"

using namespace engine;
using testsupport::PictureTest;

namespace {

const char* const kMaps[] = {"prefabs/map_forest.prefab.json", "prefabs/map_caves.prefab.json"};

// The enemy recipes a map's spawners make, read from its prefab.
std::vector<std::string> KindsOf(const nlohmann::json& node) {
  std::vector<std::string> kinds;
  for (const auto& c : node.value("components", nlohmann::json::array()))
    if (c["type"] == "Spawner")
      for (const auto& entry : c["spawnArgs"]) kinds.push_back(entry["config"]["mobRecipe"]["asset"]);
  for (const auto& child : node.value("children", nlohmann::json::array()))
    for (std::string& k : KindsOf(child)) kinds.push_back(std::move(k));
  return kinds;
}

class ActorPictures : public testsupport::GameTest, public PictureTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    MarkTutorialDone();
    UseProjectContent();
    // The maps' own spawners are taken out (their kinds noted first): a test places what it draws.
    for (int m = 0; m < 2; ++m) {
      nlohmann::json doc = Content::ReadJson(kMaps[m]);
      for (const std::string& k : KindsOf(doc["root"])) kinds[m].insert(k);
      kinds[m].insert("pools/enemy_nightmare");  // the dark brings them to either map
      auto& children = doc["root"]["children"];
      for (auto it = children.begin(); it != children.end();)
        it = it->value("name", "").starts_with("Spawner_") ? children.erase(it) : it + 1;
      WriteContent(kMaps[m], doc.dump());
    }
    // A brain that stands where it is put.
    WriteContent("prefabs/brain_still.prefab.json",
                 R"({"root": {"id": 1, "name": "StillBrain", "components": [{"type": "AggressiveBrain", "chaseStartRange": -1}]}})");
    Screen::SetCurrentResolution({540, 960, {60, 1}});
    SceneManager::SetBuildList(Content::LoadBuildList());
    SceneManager::LoadScene(2);
    ASSERT_TRUE(RunUntil(LevelActive, 10));
    ScriptableRenderer::SetPipeline(Content::LoadAsset<RenderPipelineAsset>("render/pipeline"));
    player = game::PlayerAccessor::instance.Get();
    ASSERT_NE(player, nullptr);
    pools = zelto::PoolingManager::instance.Get();
    ASSERT_NE(pools, nullptr);
  }

  void EnsurePool(const std::string& recipe) {
    auto* r = Content::LoadAsset<zelto::PoolRecipe>(recipe);
    if (!pools->HasPool(r)) pools->CreatePool(r, nullptr);
  }

  // An enemy of `recipe` that stands still `offset` from the player, grown to its full size.
  game::EnemyPoolable* Place(const std::string& recipe, const Vector3& offset) {
    EnsurePool(recipe);
    EnsurePool("pools/enemy_hit_fx");
    EnsurePool("pools/enemy_death_fx");
    game::MobConfig config;
    config.mobRecipe = Content::LoadAsset<zelto::PoolRecipe>(recipe);
    config.brainPrefab = Content::LoadPrefab("brain_still")->GetComponent<game::BaseBrain>();
    config.health = 1000;
    config.moveSpeed = 0;
    config.attackSpeedMultiplier = 1;
    const Vector3 p = game::Vector3Extensions::ToNavMesh(Feet() + offset);
    auto* enemy = pools->Request<game::EnemyPoolable>(config.mobRecipe.Get());
    if (!enemy || !enemy->Initialize(p, p, config)) return nullptr;
    StepSeconds(1.2);  // past the scale-in
    return enemy;
  }

  void EnterMap(int index) {
    if (game::MapManager::instance->IsAtMap()) {
      game::MapManager::instance->LoadBase();
      StepSeconds(1.5);
    }
    game::MapManager::instance->LoadMap(index);
    StepSeconds(0.5);
  }

  Vector3 Feet() const { return player->movement->position; }

  // The scene without the interface over it.
  static Picture DrawWorld() {
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) canvas->SetEnabled(false);
    return Draw();
  }

  // The picture pixel of a world point, and whether any pixel within `r` of it passes `test`.
  static Color32 At(const Picture& p, const Vector3& world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return p.At(int(s.x), p.height - 1 - int(s.y));
  }
  template <class F>
  static bool AnyNear(const Picture& p, const Vector3& world, int r, F test) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        const int x = int(s.x) + dx, y = p.height - 1 - int(s.y) + dy;
        if (x >= 0 && y >= 0 && x < p.width && y < p.height && test(p.At(x, y))) return true;
      }
    return false;
  }

  // The colour's direction, without its brightness.
  static Vector3 Chroma(float r, float g, float b) {
    const Vector3 v(r, g, b);
    return v / std::max(v.Magnitude(), 1e-4f);
  }

  std::set<std::string> kinds[2];
  game::PlayerAccessor* player = nullptr;
  zelto::PoolingManager* pools = nullptr;
};

TEST_F(ActorPictures, EveryEnemyKindShowsInItsOwnColourWhereTheCameraProjectsIt) {
  player->GetComponent<game::PlayerAttack>()->SetEnabled(false);  // no shots, no hit flashes
  // Every kind's body colour, to tell the kinds apart.
  std::vector<std::pair<std::string, Vector3>> tints;
  for (const auto& set : kinds)
    for (const std::string& recipe : set) {
      auto* prefab = Content::LoadAsset<zelto::PoolRecipe>(recipe)->poolablePrefab.Get();
      auto* skin = prefab->GetComponentInChildren<SkinnedMeshRenderer>(true);
      ASSERT_TRUE(skin && skin->sharedMesh && skin->sharedMaterial()) << recipe << " has no drawn body";
      const Color c = skin->sharedMaterial()->GetColor("_tint");
      tints.emplace_back(recipe, Chroma(c.r, c.g, c.b));
    }
  for (int map = 0; map < 2; ++map) {
    EnterMap(map);
    for (const std::string& recipe : kinds[map]) {
      SCOPED_TRACE("map " + std::to_string(map) + ", " + recipe);
      const Vector3 spot(0, 0, 3);
      const Color32 ground = At(DrawWorld(), Feet() + spot);
      game::EnemyPoolable* enemy = Place(recipe, spot);
      ASSERT_NE(enemy, nullptr);
      const Vector3 body = enemy->GetComponentInChildren<SkinnedMeshRenderer>()->transform()->position();
      const Color32 seen = At(DrawWorld(), body);
      const int change = std::abs(int(seen.r) - int(ground.r)) + std::abs(int(seen.g) - int(ground.g)) +
                         std::abs(int(seen.b) - int(ground.b));
      EXPECT_GT(change, 90) << "the body stands out from the ground: " << int(seen.r) << " " << int(seen.g) << " "
                            << int(seen.b);
      // Its colour is nearer its own kind's than any other kind's.
      const Vector3 chroma = Chroma(seen.r, seen.g, seen.b);
      std::string nearest;
      float best = -2;
      for (const auto& [other, tint] : tints)
        if (Vector3::Dot(chroma, tint) > best) best = Vector3::Dot(chroma, tint), nearest = other;
      EXPECT_EQ(nearest, recipe) << "seen " << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
      enemy->Dispose();
      StepSeconds(0.1);
    }
  }
}

TEST_F(ActorPictures, ABossIsDrawnLargerThanTheKindsAroundIt) {
  player->GetComponent<game::PlayerAttack>()->SetEnabled(false);
  EnterMap(0);
  const auto height = [&](const char* recipe) {
    game::EnemyPoolable* enemy = Place(recipe, {0, 0, 3});
    const float h = enemy->GetComponentInChildren<SkinnedMeshRenderer>()->bounds().extents.y;
    enemy->Dispose();
    StepSeconds(0.1);
    return h;
  };
  EXPECT_GT(height("pools/enemy_bear"), 1.5f * height("pools/enemy_wolf"));
  EXPECT_GT(height("pools/enemy_lobber_boss"), 1.5f * height("pools/enemy_lobber"));
}

TEST_F(ActorPictures, AnArrowInFlightAndAPickupOnTheGroundShowOnEachMap) {
  const auto arrowColoured = [](Color32 c) { return c.r > 170 && c.g > 150 && c.r >= c.b + 30; };
  for (int map = 0; map < 2; ++map) {
    SCOPED_TRACE("map " + std::to_string(map));
    EnterMap(map);
    // An arrow: the bow shoots at a target in the torch's light.
    game::EnemyPoolable* target = Place("pools/enemy_hare", {0, 0, 6});
    ASSERT_NE(target, nullptr);
    game::PlayerProjectile* arrow = nullptr;
    for (int frame = 0; frame < 600 && !arrow; ++frame) {
      Step();
      for (game::PlayerProjectile* p : FindObjectsOfType<game::PlayerProjectile>())
        if (Vector3::Distance(p->transform()->position(), Feet()) > 1.5f) arrow = p;  // clear of the player
    }
    ASSERT_NE(arrow, nullptr) << "no arrow was shot";
    const Picture shot = DrawWorld();
    const Color32 c = At(shot, arrow->transform()->position());
    EXPECT_TRUE(AnyNear(shot, arrow->transform()->position(), 2, arrowColoured))
        << "at the arrow: " << int(c.r) << " " << int(c.g) << " " << int(c.b);
    target->Dispose();
    StepSeconds(2);  // the arrows run out

    // A pickup: meat hops to the ground beside the player and rests there.
    auto* pickup = pools->Request<game::CollectibleController>(Content::LoadAsset<zelto::PoolRecipe>("pools/collectible"));
    ASSERT_NE(pickup, nullptr);
    pickup->transform()->SetPosition(Feet() + Vector3(0, 1, 6));
    const Vector3 landing = Feet() + Vector3(-2, 0, 4) + Vector3(0, 1, 0);
    pickup->Initialize(landing, {1, Content::LoadAsset<game::ItemSO>("items/meat")});
    StepSeconds(0.6);  // landed, not yet homing
    const Picture lying = DrawWorld();
    const Color32 meat = At(lying, pickup->transform()->position());
    EXPECT_GT(meat.r, meat.g + 40) << int(meat.r) << " " << int(meat.g) << " " << int(meat.b);
    EXPECT_GT(meat.r, meat.b + 40) << int(meat.r) << " " << int(meat.g) << " " << int(meat.b);
    StepSeconds(2);  // into the bag
  }
}

}  // namespace
