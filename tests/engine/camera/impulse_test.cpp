// Impulse shakes: a source's impulse moves the brain's output through a listener, decays to
// nothing, never moves the virtual camera itself, and fades with distance.
#include "engine/camera/impulse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "support/engine_test.h"

namespace cameratest {
namespace {

using namespace engine;

// The brain sits on its own object, while the virtual camera, listener and source share another.
// This lets tests compare the shaken output with the unshaken shot.
class ImpulseTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    brain = GameObject::Create("Main Camera")->AddComponent<CameraBrain>();
    GameObject* shot = GameObject::Create("Game Camera");
    shot->transform()->SetPosition(rest);
    shot->AddComponent<VirtualCamera>();
    listener = shot->AddComponent<ImpulseListener>();
    source = shot->AddComponent<ImpulseSource>();
    // The envelope lasts 0.1 + 0.2 + 0.5 = 0.8 seconds; frame counts and sample times in the tests
    // rely on these values.
    source->impulseDefinition.attackTime = 0.1f;
    source->impulseDefinition.sustainTime = 0.2f;
    source->impulseDefinition.decayTime = 0.5f;
    // One frame runs before any impulse, so that tests start from a brain that has already updated
    // once with the shot in place.
    Step();
  }

  const Vector3 rest{0, 5, -10};
  CameraBrain* brain = nullptr;
  ImpulseListener* listener = nullptr;
  ImpulseSource* source = nullptr;
};

TEST_F(ImpulseTest, AnImpulseShakesTheOutputAlongItsVelocityAndDecaysToExactlyNothing) {
  source->GenerateImpulse(2.0f);  // default velocity (0, -1, 0) times 2
  float largest = 0.0f;
  for (int frame = 0; frame < 48; ++frame) {  // 0.8 s: the whole envelope
    Step();
    const Vector3 offset = brain->transform()->position() - rest;
    EXPECT_NEAR(offset.x, 0.0f, 1e-6f);
    EXPECT_NEAR(offset.z, 0.0f, 1e-6f);
    // The envelope peaks at 1, so the offset cannot exceed the impulse's strength of 2, apart from
    // rounding.
    EXPECT_LE(std::fabs(offset.y), 2.0f + 1e-5f);
    largest = std::max(largest, std::fabs(offset.y));
    EXPECT_TRUE(listener->transform()->position() == rest) << "the shake must not move the virtual camera";
  }
  // Without a lower bound, a shake that never happened would satisfy all the checks in the loop.
  EXPECT_GT(largest, 1.0f);
  // One more frame takes the time past the end of the envelope, where no remainder may be left.
  Step();
  EXPECT_TRUE(brain->transform()->position() == rest);
  EXPECT_TRUE(listener->ShakeAt(rest) == Vector3::zero);
}

TEST_F(ImpulseTest, TheEnvelopeRisesHoldsAndFallsToZero) {
  const ImpulseDefinition& d = source->impulseDefinition;
  EXPECT_FLOAT_EQ(d.Envelope(0.0f), 0.0f);
  // Halfway through the 0.1 second attack.
  EXPECT_FLOAT_EQ(d.Envelope(0.05f), 0.5f);
  // The hold runs from 0.1 to 0.3 seconds.
  EXPECT_FLOAT_EQ(d.Envelope(0.2f), 1.0f);
  EXPECT_FLOAT_EQ(d.Envelope(0.55f), 0.25f);  // halfway through the decay: (1 - 0.5)²
  EXPECT_FLOAT_EQ(d.Envelope(0.8f), 0.0f);
  EXPECT_FLOAT_EQ(d.Envelope(5.0f), 0.0f);
}

// All samples are taken at the same moment, with no frame between them, so only distance and gain
// can change the result.
TEST_F(ImpulseTest, StrengthFadesBeyondTheImpactRadiusAndGainScales) {
  source->impulseDefinition.impactRadius = 10.0f;
  source->impulseDefinition.dissipationDistance = 20.0f;
  source->GenerateImpulseAt(Vector3(0, 0, 0), Vector3(4, 0, 0));
  // Twelve frames are 0.2 seconds, where the envelope is 1.
  Step(12);  // inside the sustain
  const Vector3 near = listener->ShakeAt(Vector3(5, 0, 0));
  // Stops the test if the sample is close to zero, since scaled comparisons of nothing would prove
  // nothing.
  ASSERT_GT(std::fabs(near.x), 0.1f);
  // At distance 20 the point is 10 beyond the radius, half of the 20 over which strength fades, so
  // half remains.
  EXPECT_TRUE(listener->ShakeAt(Vector3(0, 20, 0)) == near * 0.5f);
  // Radius plus fading distance is 30, so 31 is out of reach.
  EXPECT_TRUE(listener->ShakeAt(Vector3(0, 0, 31)) == Vector3::zero);
  listener->gain = 3.0f;
  EXPECT_TRUE(listener->ShakeAt(Vector3(5, 0, 0)) == near * 3.0f);
}

}  // namespace
}  // namespace cameratest
