// Aim constraints: the weighted turn toward a source, from the rest rotation.
#include "engine/animation/aim_constraint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/game_object.h"
#include "support/engine_test.h"

namespace animtest {
namespace {

using namespace engine;

// Each test starts from the same pair of objects and then changes the weight, axis, parent or
// source before stepping frames.
class AimConstraintTest : public testsupport::EngineTest {
 protected:
  // An aimer at the origin resting at yaw -30, and a target 10 units along +x (yaw 90).
  void SetUp() override {
    EngineTest::SetUp();
    aimer = GameObject::Create("Head");
    aimer->transform()->SetLocalEulerAngles(Vector3(0, -30, 0));
    target = GameObject::Create("Target");
    target->transform()->SetPosition(Vector3(10, 0, 0));
    aim = aimer->AddComponent<AimConstraint>();
    aim->source = target->transform();
  }
  [[nodiscard]] float Yaw() const {
    // The angle runs from +z toward +x, so a forward of (1, 0, 0) gives atan2(1, 0), which is 90
    // degrees.
    const Vector3 f = aimer->transform()->forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
  }

  GameObject* aimer = nullptr;
  GameObject* target = nullptr;
  AimConstraint* aim = nullptr;
};

struct WeightCase {
  float weight;
  float yaw;
  friend void PrintTo(const WeightCase& c, std::ostream* os) { *os << "weight " << c.weight; }
};

class AimConstraintWeight : public AimConstraintTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(AimConstraintWeight, TurnsFromRestTowardTheSourceByTheWeight) {
  aim->weight = GetParam().weight;
  Step();
  EXPECT_NEAR(Yaw(), GetParam().yaw, 1e-3f);
  // The up vector must stay vertical: the turn is pure yaw, with no roll or pitch slipped in.
  EXPECT_NEAR(aimer->transform()->up().y, 1.0f, 1e-5f);
}

// From -30 to 90 is a turn of 120 degrees. Half of it is 60, and -30 + 60 = 30. A weight of 2 ends
// at 90 like a weight of 1, so it is clamped rather than overshooting to 210.
INSTANTIATE_TEST_SUITE_P(Weights, AimConstraintWeight,
                         ::testing::Values(WeightCase{0.0f, -30.0f}, WeightCase{0.5f, 30.0f}, WeightCase{1.0f, 90.0f},
                                           WeightCase{2.0f, 90.0f}));

TEST_F(AimConstraintTest, RepeatedFramesDoNotAccumulateAndTheRestHoldsUnderARotatedParent) {
  auto* parent = GameObject::Create("Body");
  parent->transform()->SetEulerAngles(Vector3(0, 40, 0));
  aimer->transform()->SetParent(parent->transform(), false);
  aim->weight = 0.0f;
  Step(5);
  EXPECT_NEAR(Yaw(), 10.0f, 1e-3f);  // 40 + (-30): the rest is local
  // At full weight the parent's 40 degrees no longer matter: the aim is a world direction, still
  // straight along +x.
  aim->weight = 1.0f;
  Step(5);
  EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
}

// With the right axis as the aim axis and the source along +z, it is right, not forward, that must
// end up at +z.
TEST_F(AimConstraintTest, TheAimAxisIsTheOneThatPointsAtTheSource) {
  aim->aimVector = Vector3::right;
  target->transform()->SetPosition(Vector3(0, 0, 10));
  Step();
  EXPECT_TRUE(aimer->transform()->right() == Vector3::forward) << aimer->transform()->right().x;
  EXPECT_NEAR(aimer->transform()->up().y, 1.0f, 1e-5f);
}

TEST_F(AimConstraintTest, WithoutASourceOrWhenInactiveTheObjectIsLeftAlone) {
  aim->source = nullptr;
  // 12 is neither the resting -30 nor the target's 90, so a return to rest or a full aim would
  // show.
  aimer->transform()->SetEulerAngles(Vector3(0, 12, 0));
  Step();
  EXPECT_NEAR(Yaw(), 12.0f, 1e-3f);
  // The source is put back so that the inactive flag alone has to hold the constraint off.
  aim->source = target->transform();
  aim->constraintActive = false;
  Step();
  EXPECT_NEAR(Yaw(), 12.0f, 1e-3f);
}

}  // namespace
}  // namespace animtest
