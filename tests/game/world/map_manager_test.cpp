/*
 * Drives the map manager through a base scene: loading a map, going back to base, refusing calls
 * made in the wrong state, and the navigation mesh that comes and goes with a map. Each test
 * starts with MakeBase, which fills the fixture's manager, and then moves time on by hand, because
 * set-up, mesh building and the removal of an old map follow frames or a second after the call
 * that causes them. The last test loads no map and inspects the prefabs in the manager's list
 * instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/player/bonfire_controller.h"
#include "game/world/level_shape_controller.h"
#include "world_test.h"

using namespace engine;
using game::MapController;
using worldtest::WorldTest;

namespace {

// Compares axis by axis, so two points pass even when they differ by the tolerance along all three
// axes at once.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Accepts a mesh point up to one unit away, so a position meant to be off the mesh must lie more
// than that beyond its edge.
bool OnMesh(const Vector3& at) {
  NavMeshHit hit;
  return NavMesh::SamplePosition(at, hit, 1.0f, NavMesh::AllAreas);
}

TEST_F(WorldTest, LoadMapRaisesLoadedAtOnceThenSetUpAndSetUpCompleteOneFrameApart) {
  MakeBase();
  std::vector<std::string> road;
  MapController* loaded = nullptr;
  // The load event is raised inside LoadMap, a frame before set-up, so a handler that subscribes
  // to the new map's events here is still in time for both of them.
  manager->MapLoadedEvent.Subscribe([&](MapController* map) {
    loaded = map;
    road.push_back("loaded@" + std::to_string(Time::frameCount()));
    map->SetUpEvent.Subscribe([&] { road.push_back("setUp@" + std::to_string(Time::frameCount())); });
    map->SetUpCompleteEvent.Subscribe([&] { road.push_back("complete@" + std::to_string(Time::frameCount())); });
  });
  // Taken before the load, because the expected entries count from it: a load in frame 10 must
  // give loaded@10, setUp@11 and complete@12.
  const int frame = Time::frameCount();
  manager->LoadMap(0);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded, manager->GetActiveMap());
  EXPECT_TRUE(manager->IsAtMap());
  EXPECT_EQ(manager->GetActiveMapIndex(), 0);
  EXPECT_EQ(NavMesh::loadedCount(), 0) << "the mesh is built a frame after the load";
  Step(3);
  const std::vector<std::string> expected{"loaded@" + std::to_string(frame), "setUp@" + std::to_string(frame + 1),
                                          "complete@" + std::to_string(frame + 2)};
  EXPECT_EQ(road, expected);
}

TEST_F(WorldTest, EachMapLandsItsSelfAnchorOnTheMapAnchorWithoutTurning) {
  MakeBase();
  for (int index : {0, 1}) {
    SCOPED_TRACE("map " + std::to_string(index));
    manager->LoadMap(index);
    MapController* map = manager->GetActiveMap();
    ASSERT_NE(map, nullptr);
    ExpectNear(map->selfAnchor->position(), manager->mapAnchor->position());
    EXPECT_LT(Quaternion::Angle(map->transform()->rotation(), Quaternion::identity), 1e-3f);
    manager->LoadBase();
    // A map left behind by LoadBase lives on for a second, so this wait lets the first one go
    // before the next is loaded.
    StepSeconds(1.1);
  }
}

TEST_F(WorldTest, LoadBaseTearsDownFirstAndTheMapGoesASecondLater) {
  MakeBase();
  manager->LoadMap(1);
  // Two frames carry the map through set-up and its completion, so the tear-down below meets a
  // fully set-up map.
  Step(2);
  // Held as a Ref and not as a plain pointer, because the test asks it after the map's destruction
  // whether the object is still there.
  Ref<MapController> map = manager->GetActiveMap();
  std::vector<std::string> road;
  map->TearDownEvent.Subscribe([&] { road.push_back("tearDown"); });
  manager->BaseLoadedEvent.Subscribe([&] { road.push_back("base"); });
  manager->LoadBase();
  EXPECT_EQ(road, (std::vector<std::string>{"tearDown", "base"}));
  EXPECT_TRUE(manager->IsAtBase());
  EXPECT_EQ(manager->GetActiveMapIndex(), -1);
  EXPECT_EQ(manager->GetActiveMapSO(), manager->maps[1].Get()) << "the last map's asset stays";
  Step();
  EXPECT_TRUE(map) << "the torn-down map lingers";
  // Together with the single step above this passes the one-second delay by a small margin.
  StepSeconds(1.05);
  EXPECT_FALSE(map);
}

TEST_F(WorldTest, WrongStateCallsLogTheErrorAndChangeNothing) {
  MakeBase();
  int based = 0;
  manager->BaseLoadedEvent.Subscribe([&] { ++based; });
  manager->LoadBase();
  EXPECT_TRUE(log.Contains("Can't load base if there isn't any map loaded!"));
  EXPECT_EQ(based, 0);

  manager->LoadMap(0);
  MapController* first = manager->GetActiveMap();
  int loads = 0;
  // Subscribed after the first load, so the count stays at zero unless the refused second call
  // raises the event.
  manager->MapLoadedEvent.Subscribe([&](MapController*) { ++loads; });
  manager->LoadMap(1);
  EXPECT_TRUE(log.Contains("Can't load map while there is an active map!"));
  EXPECT_EQ(manager->GetActiveMap(), first);
  EXPECT_EQ(loads, 0);

  // Back at base first, so that index 7 is refused for being out of the list and not because a map
  // is active.
  manager->LoadBase();
  manager->LoadMap(7);
  EXPECT_TRUE(log.Contains("no map at index 7"));
  EXPECT_TRUE(manager->IsAtBase());
}

TEST_F(WorldTest, TheBuiltMeshAnswersNearestPointsAndAnAgentReachesItsDestination) {
  MakeBase();
  manager->LoadMap(0);
  Step();
  MapController* map = manager->GetActiveMap();
  auto* shape = map->GetComponentInChildren<game::LevelShapeController>();
  ASSERT_NE(shape, nullptr);
  EXPECT_FALSE(shape->GetComponent<MeshRenderer>()->enabled()) << "the shape is only for navigation";
  ASSERT_EQ(NavMesh::loadedCount(), 1);

  NavMeshHit hit;
  const Vector3 anchor = map->playerAnchor->position();
  // The query starts 1.5 above the anchor with a reach of 3, so the hit has to come down to the
  // floor near y = 0 while x and z stay close to the anchor.
  ASSERT_TRUE(NavMesh::SamplePosition(anchor + Vector3(0, 1.5f, 0), hit, 3.0f, NavMesh::AllAreas));
  EXPECT_NEAR(hit.position.x, anchor.x, 0.3f);
  EXPECT_NEAR(hit.position.z, anchor.z, 0.3f);
  EXPECT_NEAR(hit.position.y, 0.0f, 0.3f);
  NavMeshHit outside;
  EXPECT_FALSE(NavMesh::SamplePosition(anchor + Vector3(200, 0, 0), outside, 3.0f, NavMesh::AllAreas));

  auto* walker = GameObject::Create("Walker");
  // The walker is put on the sampled mesh point before the agent is added, so the agent finds
  // itself on the mesh from the start.
  walker->transform()->SetPosition(hit.position);
  auto* agent = walker->AddComponent<NavMeshAgent>();
  agent->SetSpeed(6);
  ASSERT_TRUE(agent->isOnNavMesh());
  const Vector3 goal = manager->mapAnchor->position() + Vector3(20, 0, 20);
  ASSERT_TRUE(agent->SetDestination(goal));
  // Arrival counts within half a unit, since the agent need not stop exactly on the goal.
  ASSERT_TRUE(RunUntil([&] { return (walker->transform()->position() - goal).Magnitude() < 0.5f; }, 900))
      << "agent stopped at " << walker->transform()->position().x << ", " << walker->transform()->position().z;
}

TEST_F(WorldTest, AMapLoadedRightAfterATearDownNeverSeesTheOldMesh) {
  MakeBase();
  manager->LoadMap(0);
  Step();
  // A point 25 units along z that lies on map 0's mesh but not on map 1's, which lets one position
  // tell the two meshes apart.
  const Vector3 forestOnly = manager->mapAnchor->position() + Vector3(0, 0, 25);
  ASSERT_TRUE(OnMesh(forestOnly));
  manager->LoadBase();
  EXPECT_EQ(NavMesh::loadedCount(), 0) << "the mesh goes with the tear-down, not with the object";
  // No time passes between the two calls, so the old map object still exists while the new map
  // builds its mesh.
  manager->LoadMap(1);
  Step();
  EXPECT_EQ(NavMesh::loadedCount(), 1);
  EXPECT_FALSE(OnMesh(forestOnly));
  EXPECT_TRUE(OnMesh(manager->mapAnchor->position() + Vector3(50, 0, 0)));
}

TEST_F(WorldTest, EveryListedMapHasAnchorsAWalkableShapeAndBonfires) {
  MakeBase();
  ASSERT_GE(manager->maps.size(), 2u);
  for (auto& so : manager->maps) {
    ASSERT_TRUE(so);
    SCOPED_TRACE(so->path());
    // Reads the prefab itself without making an instance, so a missing reference shows up for the
    // listed asset without loading the map.
    const MapController* prefab = so->mapPrefab.Get();
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(prefab->selfAnchor);
    EXPECT_TRUE(prefab->playerAnchor);
    EXPECT_TRUE(prefab->startCam);
    EXPECT_NE(prefab->GetComponentInChildren<game::LevelShapeController>(true), nullptr);
    std::vector<game::BonfireController*> bonfires;
    prefab->gameObject()->GetComponentsInChildren(bonfires, true);
    EXPECT_GE(bonfires.size(), 1u);
    for (auto* bonfire : bonfires) {
      auto* trigger = bonfire->GetComponent<Collider>();
      ASSERT_NE(trigger, nullptr);
      EXPECT_TRUE(trigger->isTrigger());
    }
  }
  EXPECT_TRUE(manager->basePlayerAnchor);
  EXPECT_TRUE(manager->mapAnchor);
}

}  // namespace
