// The camera rig: virtual cameras' bodies, the brain's choice of the live camera, blends, the
// blend override, and when in the frame it all happens.
#include "engine/camera/camera_brain.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace cameratest {
namespace {

using namespace engine;

// Lets a test run code inside a frame's Update or LateUpdate, to control when in the frame a
// change happens. The hooks capture test locals by reference, so no frame may run them after the
// test body has returned.
class LateHook : public Behaviour {
  ENGINE_OBJECT(LateHook, Behaviour)
 public:
  // Either may stay empty; the checks below matter because calling an empty std::function throws.
  std::function<void()> onUpdate, onLateUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

class CameraRigTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    camera = go->AddComponent<Camera>();
    brain = go->AddComponent<CameraBrain>();
    // At 60 frames a second this blend lasts 60 frames, so n frames after the change it has
    // covered n / 60 of the way. The tests below count on that.
    brain->defaultBlend = {CameraBlendStyle::Linear, 1.0f};
  }
  // Creates an enabled virtual camera on its own object. Creation order matters to callers: among
  // equal priorities the one made last wins.
  VirtualCamera* Shot(const std::string& name, int priority, const Vector3& position, float fieldOfView = 60.0f) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* v = go->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->lens.fieldOfView = fieldOfView;
    return v;
  }
  // The brain sits on the same object as the real camera, so its transform is the position the
  // picture is taken from.
  [[nodiscard]] Vector3 Output() const { return brain->transform()->position(); }

  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, TheHighestPriorityGoesLiveInTheFrameItChanges) {
  VirtualCamera* a = Shot("A", 10, Vector3(0, 0, 0));
  VirtualCamera* b = Shot("B", 20, Vector3(5, 0, 0), 40.0f);
  // Enabled last but with a lower priority than B, so it shows that priority counts before
  // recency.
  Shot("C", 15, Vector3(9, 0, 0));
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), b);
  EXPECT_FALSE(brain->isBlending());  // the first camera is cut to
  EXPECT_TRUE(Output() == Vector3(5, 0, 0));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);

  auto* hook = GameObject::Create("Manager")->AddComponent<LateHook>();
  hook->onUpdate = [&] {
    // The hook is added after the first step, sits idle in the second and raises A in the third.
    // The brain must pick A in that same step, which shows that it chooses after Update.
    if (Time::frameCount() == 3) a->priority = 50;
  };
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), b);
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), a);
  EXPECT_TRUE(brain->isBlending());
}

TEST_F(CameraRigTest, AmongEqualPrioritiesTheLatestEnabledWinsAndDisablingHandsOver) {
  VirtualCamera* a = Shot("A", 10, Vector3());
  VirtualCamera* b = Shot("B", 10, Vector3(1, 0, 0));
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), b);
  // Switching A off and on makes it the latest enabled, so it wins the tie at priority 10 without
  // a change of priority.
  a->SetEnabled(false);
  a->SetEnabled(true);
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), a);
  a->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(brain->activeVirtualCamera(), b);
}

// One row of the blend table: a blend style and time, how long to run, and where the camera should
// then be.
struct BlendCase {
  const char* label;
  CameraBlendStyle style;
  float time;
  int frames;        // after the frame of the change
  float expectedX;   // from x = 0 to x = 10
  bool stillBlending;
  // gtest finds this by its name and prints the label, not raw bytes, when a case fails.
  friend void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.label; }
};

class CameraBlendTiming : public CameraRigTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(CameraBlendTiming, TheDefaultBlendMovesByItsCurveOverItsTime) {
  const BlendCase& c = GetParam();
  brain->defaultBlend = {c.style, c.time};
  Shot("A", 10, Vector3(0, 0, 0), 60.0f);
  VirtualCamera* b = Shot("B", 5, Vector3(10, 0, 0), 40.0f);
  Step();
  b->priority = 20;
  // The extra step is the frame of the change itself, which shows progress 0. With frames = 30 the
  // linear blend is then at 30 / 60, so x = 5.
  Step(1 + c.frames);
  EXPECT_NEAR(Output().x, c.expectedX, 1e-3f);
  EXPECT_EQ(brain->isBlending(), c.stillBlending);
  // The lens goes from 60 to 40 degrees while x goes from 0 to 10, so it loses 2 degrees per unit:
  // 50 at x = 5.
  EXPECT_NEAR(camera->fieldOfView, 60.0f - 2.0f * c.expectedX, 1e-2f);  // the lens blends too
}

// The ease curve matches 3t² - 2t³: at a quarter, 0.1875 - 0.03125 = 0.15625, so x = 1.5625 where
// linear would give 2.5. At half both give 5, so the quarter case is the one that tells them
// apart. Frames 59 and 60 pin the end of the blend. The labels become test names, so they must be
// unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Styles, CameraBlendTiming,
    ::testing::Values(BlendCase{"LinearStart", CameraBlendStyle::Linear, 1, 0, 0.0f, true},
                      BlendCase{"LinearHalf", CameraBlendStyle::Linear, 1, 30, 5.0f, true},
                      BlendCase{"LinearLastFrame", CameraBlendStyle::Linear, 1, 59, 10.0f * 59 / 60, true},
                      BlendCase{"LinearEnd", CameraBlendStyle::Linear, 1, 60, 10.0f, false},
                      BlendCase{"EaseInOutQuarter", CameraBlendStyle::EaseInOut, 1, 15, 1.5625f, true},
                      BlendCase{"EaseInOutHalf", CameraBlendStyle::EaseInOut, 1, 30, 5.0f, true},
                      BlendCase{"EaseInOutLongHalf", CameraBlendStyle::EaseInOut, 2, 60, 5.0f, true},
                      BlendCase{"Cut", CameraBlendStyle::Cut, 1, 0, 10.0f, false},
                      BlendCase{"ZeroTimeCuts", CameraBlendStyle::Linear, 0, 0, 10.0f, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CameraRigTest, TheOverrideChangesTheBlendForItsPairAndRemovingItRestoresTheDefault) {
  VirtualCamera* a = Shot("A", 10, Vector3(0, 0, 0));
  VirtualCamera* b = Shot("B", 5, Vector3(10, 0, 0));
  Step();
  std::vector<std::pair<VirtualCamera*, VirtualCamera*>> asked;
  // Set after the first step, so the opening cut to A is not among the recorded pairs. The lambda
  // holds references to locals and must be cleared before the test returns.
  CameraBrain::SetBlendOverride([&](VirtualCamera* from, VirtualCamera* to, const CameraBlendDefinition& def,
                                    CameraBrain* owner) {
    asked.emplace_back(from, to);
    EXPECT_EQ(owner, brain);
    EXPECT_EQ(def.style, CameraBlendStyle::Linear);
    return to == b ? CameraBlendDefinition{CameraBlendStyle::Cut, 0.0f} : def;
  });

  b->priority = 20;
  Step();
  EXPECT_TRUE(Output() == Vector3(10, 0, 0));  // cut
  a->priority = 30;
  Step();
  EXPECT_TRUE(brain->isBlending());  // the other pair keeps the default
  // One entry per change of camera, in order.
  EXPECT_EQ(asked, (std::vector<std::pair<VirtualCamera*, VirtualCamera*>>{{a, b}, {b, a}}));

  // Lets the blend back to A finish, so that the next one starts from x = 0.
  Step(60);
  CameraBrain::ClearBlendOverride();
  b->priority = 40;
  // The frame of the change plus 30: halfway through the default blend, where the override would
  // have cut to x = 10.
  Step(31);
  EXPECT_TRUE(brain->isBlending());
  EXPECT_NEAR(Output().x, 5.0f, 1e-3f);
  // Still two after all these frames: the override was not asked again during a running blend, nor
  // after it was cleared.
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(CameraRigTest, AnOwnedOverrideEndsWithItsOwnerAndAFailingOneFallsBackToTheDefault) {
  Shot("A", 10, Vector3(0, 0, 0));
  VirtualCamera* b = Shot("B", 5, Vector3(10, 0, 0));
  Step();
  GameObject* owner = GameObject::Create("CameraManager");
  int calls = 0;
  // Passing owner ties the override's life to that object, so this test needs no call to
  // ClearBlendOverride.
  CameraBrain::SetBlendOverride(
      [&](VirtualCamera*, VirtualCamera*, const CameraBlendDefinition&, CameraBrain*) -> CameraBlendDefinition {
        ++calls;
        throw std::runtime_error("hook broke");
      },
      owner);
  b->priority = 20;
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(brain->isBlending());
  // The exception is caught and logged once with the brain's object name, and the frame goes on
  // with the default blend.
  EXPECT_EQ(log.Count("CameraBrain.BlendOverride on 'Main Camera' failed: hook broke"), 1) << log.Dump();

  Object::Destroy(owner);
  // More than the 60 frames the blend needs, so the blend seen below must be a new one.
  Step(70);
  // Drops B below A's 10, which forces another change of camera. The count staying at 1 shows that
  // the override went with its owner.
  b->priority = 0;
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(brain->isBlending());
}

TEST_F(CameraRigTest, AnInterruptedBlendStartsFromThePictureOfThatMoment) {
  Shot("A", 10, Vector3(0, 0, 0));
  VirtualCamera* b = Shot("B", 5, Vector3(10, 0, 0));
  VirtualCamera* c = Shot("C", 5, Vector3(10, 10, 0));
  Step();
  b->priority = 20;
  Step(31);  // halfway: x = 5
  const Vector3 before = Output();
  c->priority = 30;
  Step();
  // A new blend starts at progress 0, so its first frame must repeat the interrupted picture
  // without a jump.
  EXPECT_TRUE(Output() == before);
  Step(30);
  // Halfway from the held point (5, 0) to C at (10, 10) is (7.5, 5). Had the first blend run on
  // underneath, its end at x = 10 would have left x at 10.
  EXPECT_NEAR(Output().x, 7.5f, 1e-3f);
  EXPECT_NEAR(Output().y, 5.0f, 1e-3f);
}

TEST_F(CameraRigTest, AScenesRigComesFromContent) {
  WriteContent("build.json", R"({"scenes": ["scenes/a"]})");
  // The follow reference is resolved through the id of the Player object. The two orthographic
  // sizes differ on purpose: 8 on the camera, 12 in the virtual camera's lens.
  WriteContent("scenes/a.scene.json", R"({"objects": [
    {"id": 1, "name": "Player", "transform": {"type": "Transform", "localPosition": [0, 0, 4]}},
    {"name": "Rig Camera", "tag": "MainCamera", "components": [
      {"type": "Camera", "orthographic": true, "orthographicSize": 8},
      {"type": "CameraBrain", "defaultBlend": {"style": "Cut", "time": 0}}]},
    {"name": "Game Camera", "components": [
      {"type": "VirtualCamera", "priority": 50, "follow": {"ref": 1}, "followOffset": [0, 10, -10],
       "binding": "WorldSpace", "lens": {"orthographicSize": 12}},
      {"type": "ImpulseListener", "gain": 0.5}, {"type": "ImpulseSource", "defaultVelocity": [0, 0, 1]}]}]})");
  // LoadScene(0) takes an index into this list, so the list has to be set first.
  SceneManager::SetBuildList(Content::LoadBuildList());
  SceneManager::LoadScene(0);
  Step();
  Camera* rig = Camera::main();
  ASSERT_NE(rig, nullptr);
  // The fixture made a camera with the same tag, so the name shows that the scene's own camera is
  // now the main one.
  EXPECT_EQ(rig->gameObject()->name(), "Rig Camera");
  // The player at (0, 0, 4) plus the offset (0, 10, -10).
  EXPECT_TRUE(rig->transform()->position() == Vector3(0, 10, -6));
  EXPECT_FLOAT_EQ(rig->orthographicSize, 12.0f);
}

TEST_F(CameraRigTest, TheRigRunsAfterLateUpdateSoAShotMovedThereIsShownThatFrame) {
  VirtualCamera* a = Shot("A", 10, Vector3());
  auto* hook = a->gameObject()->AddComponent<LateHook>();
  hook->onLateUpdate = [&] { a->transform()->SetPosition(Vector3(0, 0, float(Time::frameCount()))); };
  Step(4);
  // The fourth step writes z = 4 in LateUpdate. A rig that ran before LateUpdate would still show
  // 3.
  EXPECT_TRUE(Output() == Vector3(0, 0, 4));
}

// One row per follow binding: the space in which the offset is applied and the position it must
// lead to.
struct FollowCase {
  const char* label;
  FollowBinding binding;
  Vector3 expected;  // target at (10, 0, 0) turned 90° right, offset (0, 2, -5)
  friend void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.label; }
};

class CameraFollow : public CameraRigTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(CameraFollow, TheBodyKeepsTheOffsetInTheChosenSpaceAndAims) {
  GameObject* target = GameObject::Create("Player");
  target->transform()->SetPositionAndRotation(Vector3(10, 0, 0), Quaternion::Euler(0, 90, 0));
  VirtualCamera* v = Shot("Follow", 10, Vector3());
  v->follow = target->transform();
  v->lookAt = target->transform();
  v->followOffset = Vector3(0, 2, -5);
  v->binding = GetParam().binding;
  Step();
  EXPECT_TRUE(v->transform()->position() == GetParam().expected);
  EXPECT_TRUE(Output() == GetParam().expected);
  // The aim is checked from the computed position: from (5, 2, 0) the camera looks along (5, -2,
  // 0), from (10, 2, -5) along (0, -2, 5), both normalized.
  const Vector3 toTarget = (Vector3(10, 0, 0) - GetParam().expected).Normalized();
  EXPECT_TRUE(brain->transform()->forward() == toTarget);
}

// In target space the 90° turn carries the offset (0, 2, -5) to (-5, 2, 0), giving (5, 2, 0). In
// world space it is added as it stands, giving (10, 2, -5).
INSTANTIATE_TEST_SUITE_P(Bindings, CameraFollow,
                         ::testing::Values(FollowCase{"TargetSpace", FollowBinding::TargetSpace, Vector3(5, 2, 0)},
                                           FollowCase{"WorldSpace", FollowBinding::WorldSpace, Vector3(10, 2, -5)}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CameraRigTest, DampingClosesNinetyNinePercentOfAGapInItsTime) {
  GameObject* target = GameObject::Create("Player");
  VirtualCamera* v = Shot("Follow", 10, Vector3());
  v->follow = target->transform();
  v->binding = FollowBinding::WorldSpace;
  v->followOffset = Vector3();
  // Damping is set per axis: one second on x, none on y, so a single move tests both.
  v->damping = Vector3(1, 0, 0);
  // This step uses up the jump while the target is still at the origin, so the move that follows
  // is damped.
  Step();  // the first frame jumps
  target->transform()->SetPosition(Vector3(10, 10, 0));
  Step(60);
  // After 60 frames, one second, 99 percent of the gap of 10 is closed: 9.9. The undamped y has
  // arrived in full.
  EXPECT_NEAR(v->transform()->position().x, 9.9f, 1e-2f);
  EXPECT_FLOAT_EQ(v->transform()->position().y, 10.0f);
}

}  // namespace
}  // namespace cameratest
