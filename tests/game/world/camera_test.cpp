/*
 * Checks how the game picks its live camera, turns stick input into world directions, places the
 * follower and publishes ambiance colours to the shaders. MakeRig() builds a brain with two
 * virtual cameras under a manager, and RunInNextFrame() makes switches from inside a frame, since
 * a hard cut holds for the frame it was made in. The remaining tests set up a single component on
 * an inactive host, activate it and compare the outcome with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/render/shader.h"
#include "game/world/ambiance_manager.h"
#include "game/world/camera_manager.h"
#include "game/world/camera_player_follower.h"
#include "world_test.h"

using namespace engine;
using worldtest::WorldTest;

namespace {

// Compares by component, so a failure names the axis; the default tolerance absorbs the rounding
// of rotations.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Runs its action in the frame step of the next frame, as a popup's button would.
class InFrame : public Behaviour {
  ENGINE_OBJECT(InFrame, Behaviour)
 public:
  std::function<void()> action;
  void Update() override {
    if (action) action();
    // Cleared after the call, so an action runs once and not again in later frames.
    action = nullptr;
  }
};

class CameraTest : public WorldTest {
 protected:
  void RunInNextFrame(std::function<void()> action) {
    // Made on first use and kept, so a test can run several actions through the same object.
    if (!inFrame) inFrame = GameObject::Create("InFrame")->AddComponent<InFrame>();
    inFrame->action = std::move(action);
    Step();
  }
  InFrame* inFrame = nullptr;

  // A main camera with a brain, the game's virtual camera and a second one, then the manager.
  game::CameraManager* MakeRig() {
    auto* main = GameObject::Create("MainCamera");
    main->SetTag("MainCamera");
    mainCam = main->AddComponent<Camera>();
    brain = main->AddComponent<CameraBrain>();
    // Two seconds is far longer than the single frame stepped after a switch, so a blend that was
    // started is still running when isBlending() is read.
    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 2.0f};
    gameCam = GameObject::Create("GameCam")->AddComponent<VirtualCamera>();
    otherCam = GameObject::Create("OtherCam")->AddComponent<VirtualCamera>();
    otherCam->transform()->SetPosition({0, 30, 0});
    auto* host = GameObject::Create("Cameras");
    // Kept inactive until both cameras are assigned, so the manager does not wake with empty
    // fields.
    host->SetActive(false);
    auto* manager = host->AddComponent<game::CameraManager>();
    manager->mainCam = mainCam;
    manager->gameCam = gameCam;
    host->SetActive(true);
    return manager;
  }
  Camera* mainCam = nullptr;
  CameraBrain* brain = nullptr;
  VirtualCamera* gameCam = nullptr;
  VirtualCamera* otherCam = nullptr;
};

TEST_F(CameraTest, SwitchesLiveCamerasByPriorityAndAHardCutCutsThatFramesBlends) {
  game::CameraManager* manager = MakeRig();
  Step();
  // The manager makes a camera live through its priority: 50 for the chosen one, and 0 for the one
  // it replaces.
  EXPECT_EQ(gameCam->priority, 50);
  EXPECT_EQ(brain->activeVirtualCamera(), gameCam);

  RunInNextFrame([&] {
    manager->SwitchToCam(otherCam, true);
    EXPECT_EQ(gameCam->priority, 0);
    EXPECT_EQ(otherCam->priority, 50);
  });
  EXPECT_EQ(brain->activeVirtualCamera(), otherCam);
  EXPECT_FALSE(brain->isBlending());

  auto* thirdCam = GameObject::Create("ThirdCam")->AddComponent<VirtualCamera>();
  RunInNextFrame([&] {
    manager->SwitchToCam(thirdCam, true);
    manager->ReturnToGameCam();  // a soft switch in the frame of a hard one cuts as well
  });
  EXPECT_EQ(brain->activeVirtualCamera(), gameCam);
  EXPECT_FALSE(brain->isBlending());

  RunInNextFrame([&] { manager->SwitchToCam(otherCam, false); });
  EXPECT_EQ(brain->activeVirtualCamera(), otherCam);
  EXPECT_TRUE(brain->isBlending()) << "a later switch blends";
}

TEST_F(CameraTest, StickInputTurnsIntoTheCamerasFlattenedDirections) {
  game::CameraManager* manager = MakeRig();
  // The yaw of 90 turns forward to +x and right to -z. The pitch of 40 must not shorten the
  // result: the direction is flattened and brought back to length 1.
  mainCam->transform()->SetRotation(Quaternion::Euler(40, 90, 0));  // looking down toward +x
  ExpectNear(manager->ConvertToCameraRelativeInput({0, 1}), {1, 0, 0});
  ExpectNear(manager->ConvertToCameraRelativeInput({1, 0}), {0, 0, -1});
  mainCam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // straight down
  // Looking straight down, the forward axis has no horizontal part, so pushing the stick up gives
  // zero instead of an arbitrary direction. The right axis is still level and works as usual.
  ExpectNear(manager->ConvertToCameraRelativeInput({0, 1}), {0, 0, 0});
  ExpectNear(manager->ConvertToCameraRelativeInput({1, 0}), {1, 0, 0});
}

TEST_F(CameraTest, GetMainCameraFallsBackToTheEnginesMainCamera) {
  auto* main = GameObject::Create("MainCamera");
  main->SetTag("MainCamera");
  Camera* engineMain = main->AddComponent<Camera>();
  EXPECT_EQ(game::CameraManager::GetMainCamera(), engineMain);
  // The rig adds a second camera with the same tag, so the last check can tell the manager's own
  // camera from the one the engine found first.
  game::CameraManager* manager = MakeRig();
  EXPECT_EQ(game::CameraManager::GetMainCamera(), manager->mainCam.Get());
}

TEST_F(CameraTest, TheFollowerSitsAlongItsAnglesAndLooksAtTheFocus) {
  struct Case {
    float yaw, pitch;
    Vector3 direction;  // from the focus to the camera
  };
  const float s = std::sqrt(0.5f);
  // The direction is (sin yaw cos pitch, sin pitch, cos yaw cos pitch). For yaw 180 and pitch 45
  // that is (0, 0.707, -0.707), so the camera sits 10 units away, above and behind the origin.
  for (const Case c : {Case{0, 0, {0, 0, 1}}, Case{90, 0, {1, 0, 0}}, Case{180, 45, {0, s, -s}}}) {
    SCOPED_TRACE(c.yaw);
    auto* host = GameObject::Create("Follower");
    host->SetActive(false);
    auto* follower = host->AddComponent<game::CameraPlayerFollower>();
    follower->horizontalAngle = c.yaw;
    follower->verticalAngle = c.pitch;
    follower->baseZoom = 10;
    host->SetActive(true);
    // Gives the follower time to settle; the position is therefore allowed a wider tolerance than
    // the direction.
    StepSeconds(2.0);
    ExpectNear(host->transform()->position(), c.direction * 10.0f, 0.02f);
    ExpectNear(host->transform()->forward(), c.direction * -1.0f, 1e-3f);
    // Removed at once, so the next case does not run beside an old follower.
    Object::DestroyImmediate(host);
  }
}

TEST_F(CameraTest, AmbiancePublishesItsValuesWithTheShadowOfThePlace) {
  MakeBase();
  auto* host = GameObject::Create("Ambiance");
  host->SetActive(false);
  auto* ambiance = host->AddComponent<game::AmbianceManager>();
  ambiance->shadowColor = Color(0.2f, 0.3f, 0.4f, 1);
  ambiance->mapShadowColor = Color(0.1f, 0.1f, 0.1f, 0.5f);
  ambiance->groundColor = Color(0.5f, 0.5f, 0.5f, 1);
  ambiance->skyColor = Color(0.5f, 1.0f, 0.0f, 0.25f);
  ambiance->horizonShift = 3;
  host->SetActive(true);
  Step();
  EXPECT_EQ(Shader::GetGlobalColor("_zeltoAmbiance_shadowColor"), ambiance->shadowColor);
  EXPECT_EQ(Shader::GetGlobalColor("_zeltoAmbiance_groundColor"), ambiance->groundColor) << "no gamma conversion";
  const Color sky = Shader::GetGlobalColor("_zeltoAmbiance_skyColor");
  // The sky colour is converted from gamma to linear: 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4 =
  // 0.214, while 0 and 1 stay as they are. Alpha is passed on unconverted.
  EXPECT_NEAR(sky.r, 0.2140f, 1e-3f);
  EXPECT_NEAR(sky.g, 1.0f, 1e-5f);
  EXPECT_NEAR(sky.b, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(sky.a, 0.25f);
  // Published with its sign turned: 3 becomes -3. The two fog values below are not set by the
  // test, so they check the component's defaults.
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_zeltoAmbiance_horizonShift"), -3.0f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_zeltoAmbiance_linearFogStart"), 100.0f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_zeltoAmbiance_verticalFogStartHeight"), -1.0f);

  // The shadow follows the change of place within the call; no frame is stepped before it is read,
  // in either direction.
  manager->LoadMap(0);
  EXPECT_EQ(Shader::GetGlobalColor("_zeltoAmbiance_shadowColor"), ambiance->mapShadowColor);
  manager->LoadBase();
  EXPECT_EQ(Shader::GetGlobalColor("_zeltoAmbiance_shadowColor"), ambiance->shadowColor);
}

}  // namespace
