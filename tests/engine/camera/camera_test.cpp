// Cameras: world, viewport and screen conversions against hand-computed values, rays, matrices
// and the main camera.
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "support/engine_test.h"

namespace cameratest {
namespace {

using namespace engine;

// Screen 1000 x 500 (aspect 2). Perspective: 90° vertical, so at depth d the view spans ±d
// vertically and ±2d horizontally. Orthographic: size 5, so it spans ±5 vertically, ±10 across.
class CameraTest : public testsupport::EngineTest {
 protected:
  // The base fixture sets up first, then the screen is fixed at 1000 x 500, because the cameras
  // take their aspect from the screen and the expected pixels depend on it.
  void SetUp() override {
    EngineTest::SetUp();
    Resolution r;
    r.width = 1000;
    r.height = 500;
    Screen::SetCurrentResolution(r);
  }
  // Both the field of view and the orthographic size are set whatever the mode, so the flag alone
  // decides which of them counts. The near plane at 0.5 is where the ray tests expect rays to
  // start.
  Camera* Make(bool orthographic, const Vector3& position, const Vector3& euler) {
    GameObject* go = GameObject::Create("Camera");
    go->transform()->SetPositionAndRotation(position, Quaternion::Euler(euler));
    auto* c = go->AddComponent<Camera>();
    c->orthographic = orthographic;
    c->fieldOfView = 90.0f;
    c->orthographicSize = 5.0f;
    c->nearClipPlane = 0.5f;
    return c;
  }
};

// Compares each component with an absolute tolerance. The checks are non-fatal, so one failure
// still shows the other two components.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One conversion: screen x and y are pixels from the lower left corner, and z is the distance from
// the camera along its forward axis in world units.
struct ScreenCase {
  const char* label;
  bool orthographic;
  Vector3 cameraPosition;
  Vector3 cameraEuler;
  Vector3 world;
  Vector3 screen;
  // GoogleTest finds this by argument-dependent lookup and prints the label in failure messages.
  friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.label; }
};

class CameraScreenPoint : public CameraTest, public ::testing::WithParamInterface<ScreenCase> {};

// Converts world to screen and to viewport, then both back again, so an error in either direction
// breaks the round trip.
TEST_P(CameraScreenPoint, MatchesTheHandComputedPointAndComesBack) {
  const ScreenCase& c = GetParam();
  Camera* camera = Make(c.orthographic, c.cameraPosition, c.cameraEuler);
  const Vector3 screen = camera->WorldToScreenPoint(c.world);
  // The tolerance is in pixels, hence far looser than the viewport one below, which covers a 0 to
  // 1 range.
  ExpectNear(screen, c.screen, 1e-2f);
  // Viewport x and y are the pixels divided by the screen size, while the depth in z stays in
  // world units.
  ExpectNear(camera->WorldToViewportPoint(c.world), Vector3(c.screen.x / 1000, c.screen.y / 500, c.screen.z), 1e-5f);
  ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 1e-4f);
  ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(c.world)), c.world, 1e-4f);
}

// PerspectiveUpperRight, worked through: at depth 10 the half extents are 20 across and 10 up, so
// (10, 5) is half of each, giving (0.5 + 1) / 2 * 1000 = 750 and 0.75 * 500 = 375.
// PerspectiveBeyondTheEdge gives 40 / 20 = 2 and so 1500, which shows that results are not clamped
// to the screen.
INSTANTIATE_TEST_SUITE_P(
    Points, CameraScreenPoint,
    ::testing::Values(
        ScreenCase{"PerspectiveCentre", false, Vector3(), Vector3(), Vector3(0, 0, 10), Vector3(500, 250, 10)},
        ScreenCase{"PerspectiveUpperRight", false, Vector3(), Vector3(), Vector3(10, 5, 10), Vector3(750, 375, 10)},
        ScreenCase{"PerspectiveLowerLeftCorner", false, Vector3(), Vector3(), Vector3(-20, -10, 10), Vector3(0, 0, 10)},
        ScreenCase{"PerspectiveBeyondTheEdge", false, Vector3(), Vector3(), Vector3(40, 0, 10), Vector3(1500, 250, 10)},
        // Pitched 90° down from 10 units up: forward is -y, up is +z, right is +x.
        ScreenCase{"PerspectiveLookingDown", false, Vector3(0, 10, 0), Vector3(90, 0, 0), Vector3(0, 0, 5),
                   Vector3(500, 375, 10)},
        // Turned 90° right: forward is +x, right is -z.
        ScreenCase{"PerspectiveTurned", false, Vector3(1, 0, 0), Vector3(0, 90, 0), Vector3(5, 2, -4),
                   Vector3(750, 375, 4)},
        ScreenCase{"OrthographicCentre", true, Vector3(1, 2, -10), Vector3(), Vector3(1, 2, 5), Vector3(500, 250, 15)},
        ScreenCase{"OrthographicCorner", true, Vector3(1, 2, -10), Vector3(), Vector3(11, 7, 0), Vector3(1000, 500, 10)},
        ScreenCase{"OrthographicDepthIndependent", true, Vector3(1, 2, -10), Vector3(), Vector3(-4, 4.5f, 90),
                   Vector3(250, 375, 100)},
        ScreenCase{"OrthographicLookingDown", true, Vector3(0, 20, 0), Vector3(90, 0, 0), Vector3(5, 0, -2.5f),
                   Vector3(750, 125, 20)}),
    [](const auto& info) { return std::string(info.param.label); });

// Checks the direct conversions against the matrix route, with a camera that is both moved and
// turned so that no axis drops out.
TEST_F(CameraTest, ConversionsAgreeWithTheProjectionAndViewMatrices) {
  for (bool orthographic : {false, true}) {
    Camera* camera = Make(orthographic, Vector3(3, 4, -6), Vector3(20, -35, 0));
    // The view matrix stands on the right because it must apply first: world to camera, then
    // camera to clip.
    const Matrix4x4 clipFromWorld = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (const Vector3& p : {Vector3(1, 2, 3), Vector3(-4, 0.5f, 8), Vector3(6, -2, 1)}) {
      const Vector4 clip = clipFromWorld * Vector4(p, 1.0f);
      const Vector3 viewport = camera->WorldToViewportPoint(p);
      // Dividing by w gives -1 to 1 across the view, and adding 1 and halving maps that to 0 to 1.
      EXPECT_NEAR(viewport.x, (clip.x / clip.w + 1) / 2, 1e-4f) << orthographic;
      EXPECT_NEAR(viewport.y, (clip.y / clip.w + 1) / 2, 1e-4f) << orthographic;
      // Viewport z is the distance along the forward axis, not the depth from the clip vector.
      EXPECT_NEAR(viewport.z, Vector3::Dot(p - camera->transform()->position(), camera->transform()->forward()), 1e-4f);
    }
  }
}

TEST_F(CameraTest, ScreenRaysLeaveTheNearPlaneThroughThePoint) {
  Camera* perspective = Make(false, Vector3(0, 1, 0), Vector3());
  Ray centre = perspective->ScreenPointToRay(Vector3(500, 250, 0));
  // The screen point has z 0, yet the ray begins on the near plane, 0.5 ahead of the camera at (0,
  // 1, 0).
  ExpectNear(centre.origin, Vector3(0, 1, 0.5f), 1e-5f);
  ExpectNear(centre.direction, Vector3::forward, 1e-5f);
  Ray corner = perspective->ScreenPointToRay(Vector3(0, 0, 0));
  // At depth 1 the lower left corner lies 2 left and 1 down, and the length of (-2, -1, 1) is the
  // square root of 6.
  ExpectNear(corner.direction, Vector3(-2, -1, 1) / std::sqrt(6.0f), 1e-5f);
  // At depth 0.5 that offset halves to (-1, -0.5, 0.5), and the camera's height of 1 lifts y to
  // 0.5.
  ExpectNear(corner.origin, Vector3(-1, 0.5f, 0.5f), 1e-5f);
  // Going from depth 0.5 to 10 takes 9.5 units of z, and each costs the square root of 6 along the
  // unit direction.
  ExpectNear(corner.GetPoint(std::sqrt(6.0f) * 9.5f), perspective->ScreenToWorldPoint(Vector3(0, 0, 10)), 1e-4f);

  Camera* orthographic = Make(true, Vector3(0, 1, 0), Vector3());
  Ray side = orthographic->ScreenPointToRay(Vector3(1000, 250, 0));
  // Orthographic rays differ in origin, not direction: the right edge starts 10 units across and
  // still points straight ahead.
  ExpectNear(side.origin, Vector3(10, 1, 0.5f), 1e-5f);
  ExpectNear(side.direction, Vector3::forward, 1e-5f);
}

// Removes the candidates one at a time, by component and then by object, to show that both kinds
// of disabling count.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = Make(false, Vector3(), Vector3());
  Camera* first = Make(false, Vector3(), Vector3());
  Camera* second = Make(false, Vector3(), Vector3());
  first->gameObject()->SetTag("MainCamera");
  second->gameObject()->SetTag("MainCamera");
  // The untagged camera was created earlier than both tagged ones, so age alone does not make a
  // camera the main one.
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // A tag set after creation counts too; the other two cameras are still out of the running here.
  untagged->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), untagged);
}

// The camera exists before the resolution changes, so an aspect stored at creation would fail the
// second check.
TEST_F(CameraTest, AspectFollowsTheScreen) {
  Camera* camera = Make(false, Vector3(), Vector3());
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
  Resolution r;
  r.width = 1080;
  r.height = 1920;
  Screen::SetCurrentResolution(r);
  EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
  EXPECT_EQ(camera->pixelHeight(), 1920);
}

}  // namespace
}  // namespace cameratest
