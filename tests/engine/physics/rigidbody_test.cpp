/*
 * Checks how a Rigidbody moves and how colliders belong to it: gravity, drag and frozen axes,
 * moves made by code, interpolation, attaching and detaching, and loading from scene content. A
 * typical test builds a body, calls Step to advance frames, and compares the result with a value
 * worked out by hand. The transform holds the pose that is shown and rb->position() the simulated
 * one; these differ while interpolation is on. The interpolation tests lengthen the fixed step so
 * that some frames have no step.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "physics_fixture.h"

using namespace engine;
using namespace physicstest;

namespace {

class Bodies : public PhysicsTest {
 protected:
  std::array<Collider*, 8> buffer{};
};

TEST_F(Bodies, FallsAsTheStepIntegratesGravity) {
  GameObject* ball = Ball("Ball", Vector3(0, 10, 0));
  Body(ball, false, true);
  const int steps = 30;
  Step(steps);
  // Semi-implicit Euler: v += g dt, then x += v dt, so after n steps the drop is g dt² n(n+1)/2.
  const float dt = 1.0f / 60.0f;
  // For 30 steps the drop is 9.81 / 3600 * 465, about 1.267. The continuous formula g t²/2 gives
  // 1.226, well outside the tolerance, so the test pins down the order of integration.
  const float expected = 10.0f - 9.81f * dt * dt * steps * (steps + 1) / 2.0f;
  EXPECT_NEAR(ball->transform()->position().y, expected, 1e-3f);
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -9.81f * dt * steps, 1e-3f);
}

TEST_F(Bodies, FrozenAxesStayPut) {
  GameObject* ball = Ball("Ball", Vector3(0, 10, 0));
  Rigidbody* rb = Body(ball, false, true);
  rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // The y speed of 5 must have no effect, as that axis is frozen, and neither may gravity. The
  // free x axis covers 1 * 30 / 60 = 0.5.
  rb->SetVelocity(Vector3(1, 5, 0));
  Step(30);
  EXPECT_FLOAT_EQ(ball->transform()->position().y, 10.0f);
  EXPECT_NEAR(ball->transform()->position().x, 0.5f, 1e-3f);
}

TEST_F(Bodies, DragSlowsByTheLinearRule) {
  GameObject* ball = Ball("Ball", Vector3::zero);
  Rigidbody* rb = Body(ball, false);
  rb->SetDrag(2.0f);
  rb->SetVelocity(Vector3(10, 0, 0));
  Step(10);
  const float dt = 1.0f / 60.0f;
  // Each step multiplies the speed by 1 - 2/60, which leaves about 7.12 after ten steps.
  // Exponential decay would give about 7.17 and fail.
  EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f - 2.0f * dt, 10.0f), 1e-3f);
}

TEST_F(Bodies, TransformMovedByCodeTeleportsADynamicBody) {
  GameObject* ball = Ball("Ball", Vector3::zero);
  Rigidbody* rb = Body(ball, false);
  rb->SetVelocity(Vector3(1, 0, 0));
  Step();
  ball->transform()->SetPosition(Vector3(0, 0, 20));
  Step();
  EXPECT_NEAR(rb->position().z, 20.0f, 1e-4f);
  // The teleport also set x back to 0, so one step at speed 1 leaves exactly 1/60 there.
  EXPECT_NEAR(rb->position().x, 1.0f / 60.0f, 1e-4f) << "the velocity is kept";
}

TEST_F(Bodies, MovePositionCarriesAKinematicBodyOverTheStep) {
  GameObject* pusher = Box("Pusher", Vector3::zero);
  Rigidbody* rb = Body(pusher, true);
  Step();
  // This just sets a target for the next step, which carries the body there; 0.5 covered in 1/60 s
  // is a velocity of 30.
  rb->MovePosition(Vector3(0.5f, 0, 0));
  EXPECT_EQ(pusher->transform()->position(), Vector3::zero) << "nothing moves before the step";
  Step();
  EXPECT_NEAR(pusher->transform()->position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(rb->velocity().x, 0.5f * 60.0f, 1e-2f) << "a kinematic body's velocity comes from its motion";
}

TEST_F(Bodies, KinematicBodyPushesADynamicOne) {
  GameObject* pusher = Box("Pusher", Vector3(-1.2f, 0, 0));
  Rigidbody* kinematic = Body(pusher, true);
  GameObject* crate = Box("Crate", Vector3::zero);
  Body(crate, false);
  for (int i = 1; i <= 30; ++i) {
    // The unit boxes start with a gap of 0.2, so they meet at about the fourth step. The pusher's
    // centre ends at -1.2 + 1.5 = 0.3, and the crate has to be beyond that.
    kinematic->MovePosition(Vector3(-1.2f + 0.05f * float(i), 0, 0));
    Step();
  }
  EXPECT_GT(crate->transform()->position().x, 0.3f);
}

TEST_F(Bodies, InterpolatedBodyShowsThePoseBetweenTheLastTwoSteps) {
  Time::SetFixedDeltaTime(0.05f);  // three frames of 1/60 s per step
  GameObject* smooth = Ball("Smooth", Vector3::zero);
  Rigidbody* rb = Body(smooth, false);
  rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
  rb->SetVelocity(Vector3(1, 0, 0));
  GameObject* plain = Ball("Plain", Vector3(0, 5, 0));
  Body(plain, false)->SetVelocity(Vector3(1, 0, 0));
  // Four frames last about 0.067 s, longer than one step of 0.05 s, so the plain ball has moved
  // before its position is noted.
  Step(4);  // a step has run
  float lastPlain = plain->transform()->position().x;
  int plainChanges = 0;
  for (int frame = 0; frame < 9; ++frame) {
    const Quaternion turn = Quaternion::Euler(0, float(frame) * 10, 0);
    rb->SetRotation(turn);  // setting the rotation leaves the position's smoothing alone
    // The rotation shows on the transform at once, before the next step.
    EXPECT_EQ(smooth->transform()->rotation(), turn);
    Step();
    // The simulated x is the fixed time; the shown one lags one step behind the frame time.
    EXPECT_NEAR(smooth->transform()->position().x, Time::time() - 0.05f, 1e-4f) << "frame " << frame;
    EXPECT_NEAR(rb->position().x, Time::fixedTime(), 1e-4f);
    // An exact comparison is enough, since the plain transform is expected to stay untouched in
    // frames without a step. Nine frames last 0.15 s, which makes three steps.
    if (plain->transform()->position().x != lastPlain) ++plainChanges;
    lastPlain = plain->transform()->position().x;
  }
  EXPECT_EQ(plainChanges, 3) << "without interpolation the transform moves only in frames with a step";
}

TEST_F(Bodies, InterpolatedBodyMovedByCodeStaysWhereItWasPut) {
  Time::SetFixedDeltaTime(0.05f);
  GameObject* smooth = Ball("Smooth", Vector3::zero);
  Rigidbody* rb = Body(smooth, false);
  rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
  Step(4);
  // Blending from the old pose at 0 would show a value short of 7, so the move has to restart the
  // smoothing at the new place.
  smooth->transform()->SetPosition(Vector3(7, 0, 0));
  Step();
  EXPECT_NEAR(smooth->transform()->position().x, 7.0f, 1e-5f);
  EXPECT_NEAR(rb->position().x, 7.0f, 1e-5f);
}

TEST_F(Bodies, CollidersJoinAndLeaveTheirBody) {
  GameObject* ship = GameObject::Create("Ship");
  GameObject* hull = Ball("Hull", Vector3(3, 0, 0));
  Collider* collider = hull->GetComponent<Collider>();
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  hull->transform()->SetParent(ship->transform());
  Rigidbody* rb = Body(ship, false);
  // The collider belongs to the body as soon as the Rigidbody is added to its parent, without a
  // step.
  EXPECT_EQ(collider->attachedRigidbody(), rb);
  rb->SetVelocity(Vector3(0, 0, 1));
  Step(60);
  EXPECT_NEAR(hull->transform()->position().z, 1.0f, 0.02f) << "the collider moves with its body";
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(hull->transform()->position(), 0.1f, buffer), 1);

  hull->transform()->SetParent(nullptr);
  // After re-parenting, the link is checked once a step has run.
  Step();
  EXPECT_EQ(collider->attachedRigidbody(), nullptr) << "re-parented away, it is static";
  // With the Rigidbody gone, putting the hull back under the ship must not attach it to anything:
  // it stays static and can still be found by queries.
  Object::DestroyImmediate(rb);
  hull->transform()->SetParent(ship->transform());
  Step();
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(hull->transform()->position(), 0.1f, buffer), 1);
  EXPECT_EQ(Physics::rigidbodyCount(), 0);
}

TEST_F(Bodies, DestroyingTheBodyLeavesItsCollidersStatic) {
  GameObject* crate = Box("Crate", Vector3::zero);
  Rigidbody* rb = Body(crate, false, true);
  EXPECT_EQ(Physics::rigidbodyCount(), 1);
  Object::DestroyImmediate(rb);
  Step(30);
  // The body used gravity, so if any of it were left, 30 steps would have moved the crate about
  // 1.27 down.
  EXPECT_EQ(crate->transform()->position(), Vector3::zero);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero, 0.1f, buffer), 1);
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), nullptr);
}

TEST_F(Bodies, ContentSetsBodyAndColliderFields) {
  WriteContent("build.json", R"({"scenes": ["scenes/p"]})");
  WriteContent("scenes/p.scene.json", R"({"objects": [
    {"name": "Crate", "layer": 3, "transform": {"localPosition": [0, 4, 0]}, "components": [
      {"type": "Rigidbody", "mass": 2.5, "isKinematic": true, "interpolation": "Interpolate", "constraints": 112},
      {"type": "BoxCollider", "size": [2, 1, 3], "center": [0, 1, 0], "isTrigger": true}]},
    {"name": "Floor", "components": [
      {"type": "MeshCollider", "vertices": [[-5, 0, -5], [-5, 0, 5], [5, 0, 5], [5, 0, -5]], "indices": [0, 1, 2, 0, 2, 3]},
      {"type": "CapsuleCollider", "radius": 0.25, "height": 3, "direction": 2, "enabled": false}]}]})");
  SceneManager::SetBuildList(Content::LoadBuildList());
  SceneManager::LoadScene(0);
  GameObject* crate = GameObject::Find("Crate");
  ASSERT_NE(crate, nullptr) << log.Dump();
  auto* rb = crate->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(rb->mass(), 2.5f);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_EQ(rb->interpolation(), RigidbodyInterpolation::Interpolate);
  // The content gives 112, which is 16 + 32 + 64, so the numeric values of these flags are part of
  // the content format.
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);
  auto* box = crate->GetComponent<BoxCollider>();
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->size(), Vector3(2, 1, 3));
  // The object's height of 4 plus the center's 1 puts the box at y = 5. Its size of 3 along z
  // reaches 1.5, so a probe at z = 1.4 is inside. The mask also shows that layer 3 was loaded.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0, 5, 1.4f), 0.05f, buffer, 1 << 3), 1) << "the box stands at its center";
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(1, 3, 1), Vector3::down, hit, 10, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
  // The ray lands at x = z = 1, on the diagonal shared by both triangles, so either may be
  // reported and the index is just required not to be negative.
  EXPECT_EQ(hit.triangleIndex >= 0, true);
  EXPECT_FALSE(GameObject::Find("Floor")->GetComponent<CapsuleCollider>()->enabled());
}

TEST_F(Bodies, BadMeshIsLoggedAndCollidesWithNothing) {
  GameObject* go = GameObject::Create("Broken");
  // With two vertices the valid indices are 0 and 1. The bad index is logged with the object's
  // name instead of being thrown, and the collider is left without a shape to hit.
  go->AddComponent<MeshCollider>()->SetMesh({Vector3(0, 0, 0), Vector3(1, 0, 0)}, {0, 1, 2});
  EXPECT_FALSE(Physics::Raycast(Vector3(0.2f, 1, 0.1f), Vector3::down, 5));
  EXPECT_TRUE(log.Contains("MeshCollider on 'Broken': index 2 is outside the 2 vertices")) << log.Dump();
}

}  // namespace
