// The developer test scene's gizmo tester.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/gizmos/gizmos.h"
#include "game/flow/game_flow_test.h"

using namespace engine;

namespace {

class DevTestScene : public testsupport::GameTest {
 protected:
  void TearDown() override {
    // The development flag is static and outlives the fixture, so it is put back for the tests
    // that follow.
    Application::SetIsDevelopmentBuild(false);
    GameTest::TearDown();
  }
};

TEST_F(DevTestScene, TheGizmoTesterDrawsHandlesACircleAndAParabolaBetweenItsChildren) {
  UseProjectContent();
  Application::SetIsDevelopmentBuild(true);
  SceneManager::SetBuildList(Content::LoadBuildList());
  SceneManager::LoadScene(4);
  Step();
  const auto& drawn = Gizmos::drawn();
  // The offsets below depend on the drawing order: handles at 0 to 2, circle at 3 to 26, parabola
  // at 27 to 42 and markers at 43 and 44. Another drawing call in the tester shifts them.
  ASSERT_EQ(drawn.size(), 3u + 24u + 16u + 2u) << "handles, circle, parabola, two markers";
  int red = 0;
  // The comparison yields 0 or 1, so red counts the segments that are both lines and red.
  for (size_t i = 3; i < 3 + 24; ++i) red += drawn[i].kind == GizmoCommand::Kind::Line && drawn[i].color == Color(1, 0, 0, 1);
  EXPECT_EQ(red, 24);
  EXPECT_EQ(drawn[3 + 24].from, Vector3(-2, 0, 0)) << "the parabola starts at the first child";
  EXPECT_EQ(drawn[3 + 24 + 15].to, Vector3(2, 0, 0));
  EXPECT_EQ(drawn.back().kind, GizmoCommand::Kind::Mesh);
  EXPECT_EQ(drawn.back().from, Vector3(2, 0, 0));
}

}  // namespace
