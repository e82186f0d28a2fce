// The maps' gizmo markers in a development run of the game scene.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/gizmos/gizmos.h"
#include "game/flow/game_flow_test.h"
#include "game/world/map_manager.h"

using namespace engine;

namespace {

class MapMarkers : public testsupport::GameTest {
 protected:
  // The flag is set through a static call and would outlive the fixture, so it is switched off
  // here even when a test stops early.
  void TearDown() override {
    Application::SetIsDevelopmentBuild(false);
    GameTest::TearDown();
  }
};

TEST_F(MapMarkers, TheMapAnchorHasABluePrismInDevelopmentRunsOnly) {
  LoadGameScene();
  Step(3);
  EXPECT_TRUE(Gizmos::drawn().empty());
  Application::SetIsDevelopmentBuild(true);
  Step();
  const Vector3 anchor = game::MapManager::instance->mapAnchor->position();
  int prisms = 0;
  // The position is compared exactly, which works because the marker is drawn at the anchor's own
  // position; several matching meshes are allowed.
  for (const GizmoCommand& g : Gizmos::drawn())
    if (g.kind == GizmoCommand::Kind::Mesh && g.from == anchor && g.color == Color(0, 0, 1, 1)) ++prisms;
  EXPECT_GE(prisms, 1) << Gizmos::drawn().size() << " gizmos";
}

}  // namespace
