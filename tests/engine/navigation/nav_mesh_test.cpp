/*
 * Builds navigation meshes from plain triangles and from collider trees, then queries them through
 * the static NavMesh functions and checks hits, paths and lifetimes. Build turns triangles into a
 * loaded mesh and gives back a handle that is not valid when the build fails. Loaded meshes form
 * one shared set: a query names no mesh, so it may be answered by whichever loaded mesh is near
 * enough. The later tests reach the same set through BuildData with an object tree and through a
 * surface component whose mesh comes and goes with it.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "nav_fixture.h"

using namespace engine;
using namespace navtest;

namespace {

class Meshes : public NavTest {};

// One query against a 10 by 10 floor centred on the origin. When hit is false, expected stays
// empty and is not compared.
struct SampleCase {
  const char* name;
  Vector3 source;
  float maxDistance;
  int areaMask;
  bool hit;
  Vector3 expected;  // when hit
};

class SamplePosition : public NavTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePosition, FindsTheNearestFloorPointWithinTheDistance) {
  // The fatal ASSERT stops the case here when the floor does not build; without a mesh the cases
  // that expect no hit would pass for the wrong reason.
  ASSERT_TRUE(Build(Floor(Vector3::zero, 10)).valid()) << log.Dump();
  const SampleCase& c = GetParam();
  NavMeshHit hit;
  EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, c.areaMask), c.hit);
  // The out parameter must agree with the return value on a miss too, so callers may test either
  // one.
  EXPECT_EQ(hit.hit, c.hit);
  if (!c.hit) return;
  // The surface lies within a cell height above the floor; edges are eroded by the agent radius.
  EXPECT_NEAR(hit.position.x, c.expected.x, 0.2f);
  EXPECT_NEAR(hit.position.y, c.expected.y, 0.1f);
  EXPECT_NEAR(hit.position.z, c.expected.z, 0.2f);
  // The reported distance runs from the query point to the point found on the mesh, height
  // included, and is not just the horizontal gap.
  EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.source), 1e-4f);
  // mask is the area as a bit, here bit 0, so it can be compared directly with an areaMask
  // argument.
  EXPECT_EQ(hit.mask, 1);
}

// The floor ends at x = 5 and its walkable part near 4.5, so from x = 8 the gap is about 3.5: a
// limit of 5 finds the edge and a limit of 3 does not. The mask ~1 clears just bit 0, the area
// this floor is built with, so a point one unit above the floor still finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SamplePosition,
    ::testing::Values(SampleCase{"AboveMapsDown", Vector3(1, 2, -2), 3, NavMesh::AllAreas, true, Vector3(1, 0, -2)},
                      SampleCase{"TooFarAbove", Vector3(1, 5, -2), 3, NavMesh::AllAreas, false, {}},
                      SampleCase{"BesideGoesToTheEdge", Vector3(8, 0, 0), 5, NavMesh::AllAreas, true,
                                 Vector3(4.5f, 0, 0)},
                      SampleCase{"BesideButTooFar", Vector3(8, 0, 0), 3, NavMesh::AllAreas, false, {}},
                      SampleCase{"OtherAreasOnly", Vector3(1, 1, 1), 3, ~1, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Triangles that must be refused, with the part of the log message that tells the reasons apart.
struct BadBuild {
  const char* name;
  Triangles triangles;
  const char* message;
};

class FailedBuild : public NavTest, public ::testing::WithParamInterface<BadBuild> {};

TEST_P(FailedBuild, IsLoggedAndLoadsNothing) {
  EXPECT_FALSE(Build(GetParam().triangles).valid());
  EXPECT_TRUE(log.Contains("NavMesh.BuildData failed: ")) << log.Dump();
  EXPECT_TRUE(log.Contains(GetParam().message)) << log.Dump();
  // A refused build must not take up a place among the loaded meshes.
  EXPECT_EQ(NavMesh::loadedCount(), 0);
}

// Winding decides which way a triangle faces. In FacingDown the edges (5, 0, 0) and (0, 0, 5) have
// the cross product (0, -25, 0), which points down; in WallOnly the product is (0, 0, -4), which
// is horizontal. The 0.6 wide floor does face up, but erosion from both sides leaves nothing of
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedBuild,
    ::testing::Values(
        BadBuild{"Empty", {}, "no triangles"},
        BadBuild{"BadIndex", {{Vector3(0, 0, 0), Vector3(0, 0, 1)}, {0, 1, 2}}, "index 2 is outside the 2 vertices"},
        BadBuild{"WallOnly", {{Vector3(0, 0, 0), Vector3(0, 2, 0), Vector3(2, 2, 0)}, {0, 1, 2}}, "faces up"},
        BadBuild{"FacingDown", {{Vector3(0, 0, 0), Vector3(5, 0, 0), Vector3(0, 0, 5)}, {0, 1, 2}}, "faces up"},
        BadBuild{"TooSmallForTheAgent", Floor(Vector3::zero, 0.6f), "no walkable area is left"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Meshes, SeveralMeshesAnswerTogetherAndAreRemovedOneByOne) {
  const NavMeshDataHandle a = Build(Floor(Vector3::zero, 10));
  // The second floor is 100 units away and 3 higher, so with a search distance of 2 each probe
  // below can be answered by one mesh alone.
  const NavMeshDataHandle b = Build(Floor(Vector3(100, 3, 0), 10));
  ASSERT_TRUE(a.valid() && b.valid());
  EXPECT_NE(a, b);
  EXPECT_EQ(NavMesh::loadedCount(), 2);
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition(Vector3(0, 1, 0), hit, 2, NavMesh::AllAreas));
  EXPECT_TRUE(NavMesh::SamplePosition(Vector3(100, 4, 0), hit, 2, NavMesh::AllAreas));
  // hit was used for the first floor as well; a height of 3 shows that the second query overwrote
  // it.
  EXPECT_NEAR(hit.position.y, 3.0f, 0.1f);

  NavMesh::RemoveData(a);
  EXPECT_FALSE(NavMesh::IsLoaded(a));
  EXPECT_TRUE(NavMesh::IsLoaded(b));
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 1, 0), hit, 2, NavMesh::AllAreas));
  EXPECT_TRUE(NavMesh::SamplePosition(Vector3(100, 4, 0), hit, 2, NavMesh::AllAreas));
  NavMesh::RemoveData(a);  // stale: ignored
  // An empty handle is accepted like a stale one, and the count below stays at 1 after both calls.
  NavMesh::RemoveData({});
  EXPECT_EQ(NavMesh::loadedCount(), 1);
}

TEST_F(Meshes, AMeshBuiltRightAfterARemovalNeverShowsTheOldOne) {
  const NavMeshDataHandle old = Build(Floor(Vector3::zero, 10));
  NavMesh::RemoveData(old);
  // The new floor is smaller and one unit higher than the old, so leftovers of the old mesh would
  // show up in places where the new one has none.
  const NavMeshDataHandle fresh = Build(Floor(Vector3(0, 1, 0), 4));
  ASSERT_TRUE(fresh.valid());
  EXPECT_FALSE(NavMesh::IsLoaded(old)) << "the old handle stays stale though its slot was reused";
  NavMeshHit hit;
  // This point is 0.5 above the old floor, which reached to about 4.5, but more than 3 units from
  // the new one, which ends near 1.5. A hit here could come just from old data.
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(4, 0.5f, 4), hit, 1.0f, NavMesh::AllAreas));
  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 2.0f, NavMesh::AllAreas));
  EXPECT_NEAR(hit.position.y, 1.0f, 0.1f);
}

TEST_F(Meshes, MoreThanTheMaximumOfLoadedMeshesIsRefused) {
  // Floors 4 wide are set 20 apart, so they do not overlap and each counts as a mesh of its own.
  for (int i = 0; i < NavMesh::kMaxLoadedMeshes; ++i)
    ASSERT_TRUE(Build(Floor(Vector3(float(i) * 20, 0, 0), 4)).valid()) << i;
  // The extra floor has a free spot and valid triangles, which leaves the number of loaded meshes
  // as the reason for the refusal.
  EXPECT_FALSE(Build(Floor(Vector3(0, 0, 100), 4)).valid());
  EXPECT_TRUE(log.Contains("meshes are loaded already"));
}

// A floor of colliders with a wall across the middle, and an island out of reach.
GameObject* Course() {
  GameObject* root = GameObject::Create("Course");
  auto box = [root](const char* name, Vector3 center, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(root->transform());
    go->transform()->SetPosition(center);
    go->AddComponent<BoxCollider>()->SetSize(size);
  };
  // Centre -0.5 and height 1 put the top of the floor at y = 0, the height the path end points
  // use.
  box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  // The wall covers z from -10 to 6, flush with one side of the floor, so the way round is the gap
  // between z = 6 and z = 10.
  box("Wall", Vector3(0, 1, -2), Vector3(2, 2, 16));
  GameObject* island = GameObject::Create("Island");
  island->transform()->SetParent(root->transform());
  island->transform()->SetPosition(Vector3(40, 0, 0));
  island->AddComponent<MeshCollider>()->SetMesh(Floor(Vector3::zero, 6).vertices, Floor(Vector3::zero, 6).indices);
  island->GetComponent<MeshCollider>()->SetEnabled(false);  // a shape kept for navigation only
  return root;
}

TEST_F(Meshes, PathsGoAroundWallsAndEndPartialShortOfIslands) {
  ASSERT_TRUE(NavMesh::BuildData({}, Course()).valid()) << log.Dump();
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  ASSERT_GE(path.corners.size(), 3u) << "it turns around the wall";
  float length = 0;
  for (size_t i = 1; i < path.corners.size(); ++i) length += Vector3::Distance(path.corners[i - 1], path.corners[i]);
  // The straight line is 10 long. The detour past the wall's end at z = 6 comes to roughly 17 or
  // 18, so 15 separates a path that goes round from one that cuts through.
  EXPECT_GT(length, 15.0f);
  EXPECT_NEAR(path.corners.back().x, 5.0f, 0.2f);

  // A partial path still returns true, so callers that must arrive have to look at the status as
  // well.
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(40, 0, 0), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  EXPECT_NEAR(path.corners.back().x, 9.5f, 0.3f) << "the reachable point nearest the island";
  // The target lies 50 units beyond the floor's edge with no mesh near it. This returns false and
  // resets the status of the reused path object.
  EXPECT_FALSE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(0, 0, 60), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(Meshes, SurfaceKeepsItsMeshWhileEnabled) {
  GameObject* course = Course();
  auto* surface = course->AddComponent<NavMeshSurface>();
  ASSERT_TRUE(surface->BuildNavMesh()) << log.Dump();
  NavMeshHit hit;
  // The main floor ends near x = 9.5, so a hit within 1.5 of x = 40 must be on the island,
  // although its collider is disabled.
  EXPECT_TRUE(NavMesh::SamplePosition(Vector3(40, 1, 0), hit, 1.5f, NavMesh::AllAreas)) << "the island was collected";
  surface->SetEnabled(false);
  EXPECT_EQ(NavMesh::loadedCount(), 0);
  // Enabling brings the mesh back without another call to BuildNavMesh.
  surface->SetEnabled(true);
  EXPECT_EQ(NavMesh::loadedCount(), 1);
  EXPECT_TRUE(surface->BuildNavMesh());
  EXPECT_EQ(NavMesh::loadedCount(), 1) << "a rebuild replaces the surface's mesh";
  Object::DestroyImmediate(course);
  EXPECT_EQ(NavMesh::loadedCount(), 0);
}

}  // namespace
