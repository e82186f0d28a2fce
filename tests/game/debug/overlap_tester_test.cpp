// The developer overlap tester against real colliders.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/gizmos/gizmos.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/debug/overlap_tester.h"
#include "game/flow/game_flow_test.h"

using namespace engine;

namespace {

class OverlapTesterTest : public testsupport::GameTest {
 protected:
  void TearDown() override {
    // Turned off again here, since the flag is process-wide and would otherwise leak into later
    // tests.
    Application::SetIsDevelopmentBuild(false);
    GameTest::TearDown();
  }
  // The tester draws one ray for a collider it finds, so this number stands for the colliders
  // inside the sphere.
  int Rays() const {
    int n = 0;
    for (const GizmoCommand& g : Gizmos::drawn()) n += g.kind == GizmoCommand::Kind::Ray;
    return n;
  }
};

TEST_F(OverlapTesterTest, MarksTheCollidersInsideAndPaintsTheRendererOnTheColliderNotItsBody) {
  Application::SetIsDevelopmentBuild(true);
  auto* tester = GameObject::Create("Tester")->AddComponent<game::OverlapTester>();
  tester->sphereOverlapper.radius = 2;
  tester->material = Content::CreateAsset<Material>();

  // The rigidbody and the collider sit on different objects, each with its own renderer, so the
  // test can tell a lookup on the collider from one on its body.
  GameObject* body = GameObject::Create("Body");
  // Kinematic, so gravity does not move the body and its position stays where the test puts it.
  body->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* bodyRenderer = body->AddComponent<MeshRenderer>();
  GameObject* part = GameObject::Create("Part");
  part->transform()->SetParent(body->transform(), false);
  part->AddComponent<SphereCollider>()->SetRadius(0.5f);
  auto* partRenderer = part->AddComponent<MeshRenderer>();
  // The part is at (1, 0, 0) with radius 0.5, well inside the tester's sphere of radius 2 around
  // the origin. At x = 10 below, its nearest point is 9.5 away.
  body->transform()->SetPosition(Vector3(1, 0, 0));
  // Two frames give the moved collider time to reach the physics world before the overlap is
  // judged.
  Step(2);

  EXPECT_EQ(partRenderer->sharedMaterial(), tester->material.Get());
  EXPECT_NE(bodyRenderer->sharedMaterial(), tester->material.Get()) << "looked up on the collider";
  EXPECT_EQ(Rays(), 1);
  ASSERT_FALSE(Gizmos::drawn().empty());
  EXPECT_EQ(Gizmos::drawn().front().kind, GizmoCommand::Kind::WireSphere);
  EXPECT_EQ(Gizmos::drawn().front().radius, 2);

  body->transform()->SetPosition(Vector3(10, 0, 0));
  Step(2);
  EXPECT_EQ(Rays(), 0) << "the collider left the sphere";
}

}  // namespace
