/*
 * Checks which colliders the overlap and ray queries report, when transform changes become visible
 * to them, and whether distances and normals match values worked out by hand. The NonAlloc queries
 * fill the caller's buffer and return a count, and the tests read just that many leading entries.
 * Two parameterized suites run one test body over a table of cases. Many tests query without
 * stepping first, because a newly enabled collider can be found at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "engine/core/engine.h"
#include "physics_fixture.h"

using namespace engine;
using namespace physicstest;

namespace {

class Queries : public PhysicsTest {
 protected:
  // A (layer 0) and B (layer 8) solid, T a trigger on layer 0, all near the origin; Far away.
  void Scene() {
    Ball("A", Vector3(0, 0, 0));
    Ball("B", Vector3(1, 0, 0))->SetLayer(8);
    Box("T", Vector3(0, 1, 0), Vector3::one, true);
    Ball("Far", Vector3(10, 0, 0));
  }
  // Reused by several queries within a test, so its entries belong to the latest query and count
  // only up to the number it returned.
  std::array<Collider*, 16> buffer{};
};

struct OverlapCase {
  // Becomes the last part of the test's name, so it must be unique in the suite and hold just
  // letters, digits or underscores.
  const char* name;
  int mask;
  QueryTriggerInteraction triggers;
  // Decides the outcome for UseGlobal alone; Ignore and Collide in the case override it.
  bool globalHitsTriggers;
  int expected;
};

class OverlapCounts : public Queries, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapCounts, SphereAndBoxAgree) {
  Scene();
  const OverlapCase& c = GetParam();
  // The setting is global, so each case sets it rather than depend on what another left behind.
  Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
  const int spheres = Physics::OverlapSphereNonAlloc(Vector3::zero, 2.0f, buffer, c.mask, c.triggers);
  EXPECT_EQ(spheres, c.expected);
  std::set<Collider*> distinct(buffer.begin(), buffer.begin() + spheres);
  EXPECT_EQ(int(distinct.size()), spheres) << "each collider once";
  // Even turned by 45 degrees the box reaches A, B and T and stays clear of Far at x = 10, so its
  // count must equal the sphere's.
  const int boxes = Physics::OverlapBoxNonAlloc(Vector3::zero, Vector3(1.8f, 1.8f, 1.8f), buffer,
                                                Quaternion::Euler(0, 45, 0), c.mask, c.triggers);
  EXPECT_EQ(boxes, c.expected);
}

// Three colliders lie near the origin, which gives 3 when triggers count. Mask 1 << 8 keeps B
// alone, and leaving out the trigger T gives 2. NoLayers asks for triggers yet finds none, since
// the mask still applies.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapCounts,
    ::testing::Values(OverlapCase{"All", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, 3},
                      OverlapCase{"OnlyLayer8", 1 << 8, QueryTriggerInteraction::UseGlobal, true, 1},
                      OverlapCase{"NoLayers", 0, QueryTriggerInteraction::Collide, true, 0},
                      OverlapCase{"IgnoreTriggers", Physics::AllLayers, QueryTriggerInteraction::Ignore, true, 2},
                      OverlapCase{"GlobalOff", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, 2},
                      OverlapCase{"CollideOverridesGlobal", Physics::AllLayers, QueryTriggerInteraction::Collide, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, OverlapStopsAtTheBufferSize) {
  // The centres run from x = 0 to 2.7, so all ten touch the sphere of radius 5 around x = 1.5.
  // With four slots the result is 4, not 10: a full buffer does not tell the caller how many were
  // left out.
  for (int i = 0; i < 10; ++i) Ball(std::string("B").append(std::to_string(i)), Vector3(float(i) * 0.3f, 0, 0), 0.2f);
  std::array<Collider*, 4> small{};
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(1.5f, 0, 0), 5.0f, small), 4);
  EXPECT_EQ(std::set<Collider*>(small.begin(), small.end()).size(), 4u);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(1.5f, 0, 0), 5.0f, buffer), 10);
}

TEST_F(Queries, OverlapIsExactNotByBounds) {
  // The sphere reaches into the box's bounds diagonally but not into the box.
  Box("Cube", Vector3::zero, Vector3(2, 2, 2));
  // The nearest point of the cube is its edge at (1, 1, 0), and sqrt(0.6² + 0.6²) is about 0.85,
  // more than the radius 0.8. In the next query the face at x = 1 is 0.5 away, within the radius
  // 0.6.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(1.6f, 1.6f, 0), 0.8f, buffer), 0);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(1.5f, 0, 0), 0.6f, buffer), 1);
}

TEST_F(Queries, SeeCollidersEnabledSinceTheLastStepButNotDisabledOnes) {
  GameObject* a = Ball("A", Vector3::zero);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero, 1.0f, buffer), 1);
  a->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero, 1.0f, buffer), 0);
  a->GetComponent<Collider>()->SetEnabled(true);
  // Moved after being enabled, with no sync or step, and still found at x = 5: a collider that was
  // just enabled is placed by its transform when the query runs. The next test shows the other
  // case, where a step has already taken the collider in.
  a->transform()->SetPosition(Vector3(5, 0, 0));
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(5, 0, 0), 1.0f, buffer), 1) << "placed where it was enabled";
}

TEST_F(Queries, TransformMovesReachQueriesAfterSyncOrStep) {
  GameObject* a = Ball("A", Vector3::zero);
  // This step takes the collider in at the origin. From then on a move of the transform stays
  // invisible to queries until a sync or another step.
  Step();
  a->transform()->SetPosition(Vector3(5, 0, 0));
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(5, 0, 0), 1.0f, buffer), 0);
  Physics::SyncTransforms();
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(5, 0, 0), 1.0f, buffer), 1);
}

TEST_F(Queries, BodyChildCollidersAreReportedOneByOneWithTheirOwnLayers) {
  GameObject* body = GameObject::Create("Body");
  Body(body, true);
  GameObject* left = Ball("Left", Vector3(-2, 0, 0));
  GameObject* right = Ball("Right", Vector3(2, 0, 0));
  right->SetLayer(8);
  left->transform()->SetParent(body->transform());
  right->transform()->SetParent(body->transform());
  ASSERT_EQ(Physics::OverlapSphereNonAlloc(Vector3(2, 0, 0), 0.3f, buffer), 1);
  EXPECT_EQ(buffer[0], right->GetComponent<Collider>());
  // The sphere touches both balls, but the mask is compared with each collider's own layer, so
  // Right alone passes although it shares its body with Left.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero, 3.0f, buffer, 1 << 8), 1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(-10, 0, 0), Vector3::right, hit));
  EXPECT_EQ(hit.collider, left->GetComponent<Collider>());
  // The collider names the shape that was struck, while rigidbody() and transform() lead to the
  // body that owns it.
  EXPECT_EQ(hit.rigidbody(), body->GetComponent<Rigidbody>());
  EXPECT_EQ(hit.transform(), body->transform());
  // Left is centred at x = -2 with radius 0.5, so its near side is at -2.5, which is 7.5 from the
  // start at -10.
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

// A ray from the origin along +z (unless the case moves it) against one shape; the answer is
// worked out by hand.
struct RayCase {
  const char* name;
  // A function and not a ready object, because the table is built before any test runs and the
  // object must be created inside the running test. Lambdas without captures convert to this
  // pointer type.
  GameObject* (*make)();
  Vector3 origin;
  float distance;
  Vector3 normal;
};

class RaycastDistance : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastDistance, MatchesTheAnalyticAnswer) {
  const RayCase& c = GetParam();
  GameObject* target = c.make();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(c.origin, Vector3::forward, hit));
  EXPECT_EQ(hit.collider, target->GetComponent<Collider>());
  EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
  EXPECT_NEAR((hit.point - (c.origin + Vector3::forward * c.distance)).Magnitude(), 0.0f, 2e-3f);
  // For two unit vectors the dot product is the cosine of the angle between them, so the tolerance
  // allows about 2.6 degrees.
  EXPECT_NEAR(Vector3::Dot(hit.normal, c.normal), 1.0f, 1e-3f);
}

// In SphereOffCentre the ray passes 0.5 beside the centre of a sphere of radius 1. Half the chord
// is sqrt(1 - 0.25), about 0.866, so the hit is at 5 - 0.866 = 4.134, and the normal is the hit
// point minus the centre.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastDistance,
    ::testing::Values(
        RayCase{"SphereCentre", [] { return Ball("S", Vector3(0, 0, 5), 1.0f); }, Vector3::zero, 4.0f,
                Vector3::back},
        RayCase{"SphereOffCentre", [] { return Ball("S", Vector3(0, 0, 5), 1.0f); },
                Vector3(0.5f, 0, 0), 5.0f - std::sqrt(0.75f), Vector3(0.5f, 0, -std::sqrt(0.75f))},
        RayCase{"ScaledSphere",
                [] {
                  GameObject* s = Ball("S", Vector3(0, 0, 5), 0.5f);
                  // The scale multiplies the radius, 0.5 * 3 = 1.5, so the near side is at 5 - 1.5
                  // = 3.5.
                  s->transform()->SetLocalScale(Vector3(3, 3, 3));
                  return s;
                },
                Vector3::zero, 3.5f, Vector3::back},
        RayCase{"TurnedBoxEdge",
                [] {
                  GameObject* b = Box("B", Vector3(0, 0, 5), Vector3(2, 2, 2));
                  // Turned by 45 degrees, the box points an edge at the ray's start, at z = 5 -
                  // sqrt(2), about 3.586. The faces recede by 1 for each unit sideways, so a ray
                  // at x = 0.5 hits 0.5 later, at about 4.086.
                  b->transform()->SetEulerAngles(Vector3(0, 45, 0));
                  return b;
                },
                Vector3(0.5f, 0, 0), 5.0f - std::sqrt(2.0f) + 0.5f, Vector3(0.70710678f, 0, -0.70710678f)},
        RayCase{"BoxWithCenter",
                [] {
                  GameObject* b = Box("B", Vector3(0, 0, 5), Vector3(1, 1, 1));
                  // The centre is an offset from the object: the box stands at z = 5 + 2 = 7 and
                  // its near face at 6.5.
                  b->GetComponent<BoxCollider>()->SetCenter(Vector3(0, 0, 2));
                  return b;
                },
                Vector3::zero, 6.5f, Vector3::back},
        RayCase{"CapsuleAcross",
                [] {
                  GameObject* go = GameObject::Create("C");
                  go->transform()->SetPosition(Vector3(0, 0, 5));
                  auto* c = go->AddComponent<CapsuleCollider>();
                  // Direction 0 lays the capsule along x. Along another axis, its radius of 0.5
                  // would not reach the ray at x = 1.5.
                  c->SetDirection(0);
                  c->SetRadius(0.5f);
                  c->SetHeight(4.0f);
                  return go;
                },
                Vector3(1.5f, 0, 0), 4.5f, Vector3::back},
        RayCase{"MeshQuad",
                [] {
                  GameObject* go = GameObject::Create("M");
                  go->transform()->SetPosition(Vector3(0, 0, 5));
                  // The ray at (0.2, 0.3) hits the second triangle, off the diagonal that both
                  // share. Crossing the edges 0-1 and 0-2 gives +z, yet the expected normal points
                  // back at the ray's start.
                  go->AddComponent<MeshCollider>()->SetMesh(
                      {Vector3(-1, -1, 0), Vector3(1, -1, 0), Vector3(1, 1, 0), Vector3(-1, 1, 0)}, {0, 1, 2, 0, 2, 3});
                  return go;
                },
                Vector3(0.2f, 0.3f, 0), 5.0f, Vector3::back}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, RaycastHonoursMaskTriggersAndDistance) {
  Box("Trigger", Vector3(0, 0, 3), Vector3::one, true);
  Ball("Near", Vector3(0, 0, 6))->SetLayer(8);
  Ball("Far", Vector3(0, 0, 9));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
  EXPECT_EQ(hit.collider->name(), "Trigger");
  ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "Near");
  ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100, ~(1 << 8), QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "Far");
  // Near is masked out and Far's surface starts at 9 - 0.5 = 8.5, beyond the limit of 8.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, 8.0f, ~(1 << 8), QueryTriggerInteraction::Ignore));
  // A direction of zero length is a miss, not an error.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero, hit));
}

TEST_F(Queries, RaycastNonAllocReportsEveryColliderOnceAndStopsAtTheBuffer) {
  for (int i = 1; i <= 5; ++i) Ball(std::string("B").append(std::to_string(i)), Vector3(0, 0, float(i) * 2), 0.5f);
  std::array<RaycastHit, 8> hits{};
  ASSERT_EQ(Physics::RaycastNonAlloc(Vector3::zero, Vector3::forward, hits), 5);
  std::set<std::string> names;
  for (int i = 0; i < 5; ++i) {
    names.insert(hits[size_t(i)].collider->name());
    // The hits are not assumed to be in order of distance, so each ball's number is read from its
    // name, which works for a single digit. B3 stands at z = 6 and must be hit at 5.5.
    const int n = hits[size_t(i)].collider->name()[1] - '0';
    EXPECT_NEAR(hits[size_t(i)].distance, float(n) * 2 - 0.5f, 2e-3f);
  }
  EXPECT_EQ(names.size(), 5u);
  std::array<RaycastHit, 2> two{};
  // The count is checked but not which two balls were reported.
  EXPECT_EQ(Physics::RaycastNonAlloc(Vector3::zero, Vector3::forward, two), 2);
}

}  // namespace
