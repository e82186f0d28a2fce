// Gizmo drawing: the engine's gizmo step and record, and the studio library's shapes on top.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/gizmos/gizmos.h"
#include "foundation/gizmos/zelto_gizmos.h"
#include "foundation/utilities/zelto_utilities.h"
#include "support/engine_test.h"

using namespace engine;
using zelto::GizmoMesh;
using zelto::ZeltoGizmos;

namespace {

// Draws whatever the test hands it, in the gizmo step.
class Drawer : public Behaviour, public IDrawGizmos {
  ENGINE_OBJECT(Drawer, Behaviour)
 public:
  std::function<void()> draw;
  void OnDrawGizmos() override {
    // Calling an empty std::function throws, so a drawer without a closure must skip the call.
    if (draw) draw();
  }
};

class GizmoTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseProjectContent();
    // The gizmo step runs only in development builds, so without this flag the lists checked below
    // would stay empty.
    Application::SetIsDevelopmentBuild(true);
    drawer = GameObject::Create("Drawer")->AddComponent<Drawer>();
  }
  void TearDown() override {
    Application::SetIsDevelopmentBuild(false);
    EngineTest::TearDown();
  }
  // Stores the closure, runs one step and hands back the list that Gizmos keeps. The result is a
  // reference, so a later step can change what it shows. The closure also stays in the drawer and
  // runs again in later steps, so anything it captures by reference must still be alive then.
  const std::vector<GizmoCommand>& Draw(std::function<void()> draw) {
    drawer->draw = std::move(draw);
    Step();
    return Gizmos::drawn();
  }
  static void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }
  Drawer* drawer = nullptr;
};

TEST_F(GizmoTest, AWireCircleOfResolutionFourIsASquareOnTheCircleFromTheForwardAxis) {
  const Vector3 centre(1, 2, 3);
  const Quaternion rotation = Quaternion::AngleAxis(90, Vector3(1, 0, 0));  // up becomes (0, 0, 1)
  const auto& lines = Draw([&] { ZeltoGizmos::DrawWireCircle(centre, rotation, 2, 4); });
  ASSERT_EQ(lines.size(), 4u);
  // The quarter turn about x takes forward (0, 0, 1) to (0, -1, 0), so with radius 2 the first
  // point is (1, 0, 3).
  ExpectNear(lines[0].from, centre + rotation * Vector3(0, 0, 2));
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR((lines[i].from - centre).Magnitude(), 2, 1e-4f);
    // Neighbouring corners are 90 degrees apart on a radius of 2, which gives 2 * sqrt(2), about
    // 2.83.
    EXPECT_NEAR((lines[i].to - lines[i].from).Magnitude(), 2 * std::sqrt(2.0f), 1e-4f) << "a square's side";
    EXPECT_NEAR(Vector3::Dot(lines[i].to - centre, Vector3(0, 0, 1)), 0, 1e-4f) << "in the plane across up";
    // The modulo compares the last segment's end with the first segment's start, so the outline
    // must close.
    ExpectNear(lines[(i + 1) % 4].from, lines[i].to);
  }
  for (int resolution : {0, -3})
    EXPECT_TRUE(Draw([&] { ZeltoGizmos::DrawWireCircle(centre, rotation, 2, resolution); }).empty()) << resolution;
}

TEST_F(GizmoTest, AParabolaOfResolutionOneIsAStraightLineAfterAZeroLengthSegment) {
  const Vector3 start(0, 0, 0), end(4, 0, 0);
  // Resolution n gives n + 1 segments when n is positive: 1 gives two and 4 gives five. The extra
  // one is the zero-length segment at the start. The list is copied here because it is reassigned
  // for each resolution.
  auto lines = Draw([&] { ZeltoGizmos::DrawParabola(start, end, 3, 1); });
  ASSERT_EQ(lines.size(), 2u);
  ExpectNear(lines[0].from, start);
  ExpectNear(lines[0].to, start);
  ExpectNear(lines[1].to, end);
  lines = Draw([&] { ZeltoGizmos::DrawParabola(start, end, 3, 0); });
  ASSERT_EQ(lines.size(), 1u) << "no division by zero: one straight line";
  ExpectNear(lines[0].from, start);
  ExpectNear(lines[0].to, end);
  lines = Draw([&] { ZeltoGizmos::DrawParabola(start, end, 3, 4); });
  ASSERT_EQ(lines.size(), 5u);
  // Segment i ends at the fraction i / resolution, so index 2 of resolution 4 ends at 0.5, the top
  // of the arc.
  ExpectNear(lines[2].to, zelto::ZeltoUtilities::ParabolicLerp(start, end, 3, 0.5f));
}

TEST_F(GizmoTest, AMissingMarkerMeshIsLookedUpOnceAndDrawsNothing) {
  // Only the difference from this starting count is checked, so lookups made earlier in the same
  // process do not matter.
  const int before = ZeltoGizmos::meshLookups();
  auto draw = [] {
    ZeltoGizmos::DrawMesh(GizmoMesh::Question, Vector3(1, 0, 0), Quaternion(), Vector3(1, 1, 1));
    ZeltoGizmos::DrawMesh(GizmoMesh::Panel, Vector3(2, 0, 0), Quaternion(), Vector3(3, 3, 3));
  };
  // Two markers are requested but one command appears: Question has no mesh, and Panel is still
  // drawn after it.
  EXPECT_EQ(Draw(draw).size(), 1u);
  EXPECT_EQ(Draw(draw).size(), 1u);
  EXPECT_EQ(ZeltoGizmos::meshLookups() - before, 2) << "each marker looked up once, the missing one too";
  ASSERT_EQ(Gizmos::drawn()[0].kind, GizmoCommand::Kind::Mesh);
  EXPECT_TRUE(Gizmos::drawn()[0].mesh);
  EXPECT_EQ(Gizmos::drawn()[0].scale, Vector3(3, 3, 3));
}

TEST_F(GizmoTest, TransformHandlesAreBlueGreenRedAndLeaveTheColourAsItWas) {
  auto* target = GameObject::Create("Target")->transform();
  target->SetPosition(Vector3(0, 1, 0));
  Color after;
  const auto& drawn = Draw([&] {
    Gizmos::color = Color(0.5f, 0.5f, 0.5f, 1);
    ZeltoGizmos::DrawTransformHandles(target, Vector3(1, 1, 1));
    // A null target adds no command, which keeps the count below at three.
    ZeltoGizmos::DrawTransformHandles(nullptr, Vector3(1, 1, 1));
    after = Gizmos::color;
  });
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].color, Color(0, 0, 1, 1));
  EXPECT_EQ(drawn[1].color, Color(0, 1, 0, 1));
  EXPECT_EQ(drawn[2].color, Color(1, 0, 0, 1));
  // A handle points along its own forward axis, so its rotation must carry forward onto the axis
  // it stands for.
  ExpectNear(drawn[1].rotation * Vector3::forward, Vector3::up);
  ExpectNear(drawn[2].rotation * Vector3::forward, Vector3::right);
  EXPECT_EQ(after, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(GizmoTest, DebugRaysLastTheirDurationAndReleaseRunsDrawNothing) {
  Gizmos::DrawDebugRay(Vector3(0, 0, 0), Vector3(0, 0, 5), Color(1, 0, 0, 1), 0.5f);
  // The ray was queued outside the gizmo step and the sphere comes from the drawer, which makes
  // two commands.
  EXPECT_EQ(Draw([] { Gizmos::DrawSphere(Vector3(0, 0, 0), 1); }).size(), 2u);
  StepSeconds(0.3);
  EXPECT_EQ(Gizmos::drawn().size(), 2u);
  // About 0.6 s have now passed, beyond the ray's 0.5 s. The sphere remains because the drawer
  // draws it anew in each step.
  StepSeconds(0.3);
  EXPECT_EQ(Gizmos::drawn().size(), 1u) << "the ray's time is up";
  Application::SetIsDevelopmentBuild(false);
  int calls = 0;
  drawer->draw = [&] { ++calls; };
  Step(3);
  EXPECT_EQ(calls, 0) << "no gizmo step outside development runs";
}

}  // namespace
