// The world marker and the player's guidance ring, on the project's marker template and a small ring.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/content.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "foundation/shaders/zelto_material_overrider.h"
#include "game/flow/game_flow_test.h"
#include "game/tutorial/indicator_arrow_controller.h"
#include "game/tutorial/player_arrow_controller.h"

using namespace engine;
using game::IndicatorArrowController;
using game::PlayerArrowController;

namespace {

// The fixture runs on the project's content, because the marker comes straight from the
// "tutorial_marker" template while the ring is built from a small prefab written by MakeRing.
class GuidanceArrows : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseProjectContent();
  }

  // The marker template's mesh alpha, read through its overrider.
  static float Alpha(IndicatorArrowController* marker) {
    return marker->mesh->GetComponent<zelto::ZeltoMaterialOverrider>()->GetAlpha();
  }

  // A player with the ring on a child, as the player template carries it.
  PlayerArrowController* MakeRing() {
    // The numbers under "ref" are ids inside this same prefab: the controller's arrow is object 4
    // and its cradle object 3. The arrow template rests at local z 1 as the cradle's only child,
    // so copies added later come after it at index 1 and up.
    WriteContent("prefabs/ring_probe.prefab.json", R"({"root": {
      "id": 1, "name": "Player",
      "children": [
        {"id": 2, "name": "GuidanceRing",
         "components": [{"type": "PlayerArrowController", "arrow": {"ref": 4}, "cradle": {"ref": 3}}],
         "children": [{"id": 3, "name": "Cradle", "children": [
           {"id": 4, "name": "Arrow", "transform": {"localPosition": [0, 0, 1]},
            "components": [{"type": "MeshFilter", "sharedMesh": {"asset": "meshes/cube"}},
                           {"type": "MeshRenderer", "sharedMaterial": {"asset": "materials/guidance_arrow"}}]}]}]}]}})");
    GameObject* player = Instantiate(Content::LoadPrefab("ring_probe"));
    return player->GetComponentInChildren<PlayerArrowController>();
  }

  // The template itself is named "Arrow" and is left out; a copy is known by the "(Clone)" that
  // instantiating appends to the name. Each comparison adds 0 or 1 to the count.
  static int Copies(PlayerArrowController* ring) {
    int count = 0;
    Transform* cradle = ring->cradle->transform();
    for (int i = 0; i < cradle->childCount(); ++i) count += cradle->GetChild(i)->gameObject()->name() == "Arrow(Clone)";
    return count;
  }

  static Transform* MakeTarget(const Vector3& at) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition(at);
    return target->transform();
  }
};

TEST_F(GuidanceArrows, TheMarkerFadesInBobsAndSpinsThenFadesOutAndGoes) {
  auto* marker = Instantiate(Content::LoadPrefab("tutorial_marker"))->GetComponent<IndicatorArrowController>();
  ASSERT_NE(marker, nullptr);
  // The marker destroys itself later in the test, so its end is read through this Ref, which turns
  // false, and not through the raw pointer.
  Ref<IndicatorArrowController> ref = marker;
  EXPECT_FLOAT_EQ(Alpha(marker), 0.0f) << "the template starts invisible";
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(Alpha(marker), 1.0f);
  EXPECT_GT(marker->mesh->localPosition().y, 0.0f) << "bobbing";
  EXPECT_NE(marker->mesh->localRotation(), Quaternion::identity) << "spinning";

  marker->Remove();
  StepSeconds(0.25);
  // Half of the 0.5 s fade has passed, so alpha is 1 - 0.25 / 0.5 = 0.5. The tolerance leaves room
  // for one 60 Hz frame, which moves alpha by about 0.033.
  EXPECT_NEAR(Alpha(marker), 0.5f, 0.05f) << "a linear fade over 0.5 s";
  StepSeconds(0.3);
  // 0.55 s after Remove the fade is over but the marker still exists; the next wait brings it to
  // 0.7 s, past its end at 0.6 s.
  ASSERT_TRUE(ref) << "still there for 0.1 s after the fade";
  EXPECT_FLOAT_EQ(Alpha(marker), 0.0f);
  StepSeconds(0.15);
  EXPECT_FALSE(ref);
}

TEST_F(GuidanceArrows, ASecondTargetKeepsOneRoutineSendingACopyEvery08Seconds) {
  PlayerArrowController* ring = MakeRing();
  EXPECT_FALSE(ring->cradle->activeSelf()) << "hidden until a target is set";
  ring->SetTarget(MakeTarget({5, 0, 0}));
  Step();
  EXPECT_TRUE(ring->cradle->activeSelf());
  EXPECT_LT((ring->transform()->forward() - Vector3::right).Magnitude(), 1e-4f) << "turned towards the target";
  StepSeconds(0.3);
  ring->SetTarget(MakeTarget({0, 3, -5}));  // only the goal changes; its height does not tilt the ring
  Step();
  // The offset to the target is (0, 3, -5); with the height left out it points along (0, 0, -1),
  // which is Vector3::back.
  EXPECT_LT((ring->transform()->forward() - Vector3::back).Magnitude(), 1e-4f);

  // A copy leaves at 0, 0.8, 1.6 s and each lasts its 1 s fade: two routines would double these.
  const struct {
    double at;
    int copies;
  } timeline[] = {{0.5, 1}, {0.9, 2}, {1.3, 1}, {1.7, 2}, {2.1, 1}, {2.5, 2}};
  // The clock starts at the first SetTarget: the 0.3 s wait and two single frames have been used
  // up by now. Leaving them out would shift the samples off the timeline.
  double now = 0.3 + 2.0 / 60.0;
  for (const auto& moment : timeline) {
    StepSeconds(moment.at - now);
    now = moment.at;
    // At 0.9 s the copies sent at 0 and 0.8 s overlap; at 1.3 s the first is gone and only the
    // second is left. The second SetTarget must not restart this rhythm.
    EXPECT_EQ(Copies(ring), moment.copies) << "at " << moment.at << " s";
  }
}

TEST_F(GuidanceArrows, ACopyGlidesForwardAndDisableStopsTheCopiesAndHidesTheRing) {
  PlayerArrowController* ring = MakeRing();
  ring->SetTarget(MakeTarget({0, 0, 5}));
  StepSeconds(0.9);
  // Child 0 is the arrow template, so child 1 is the first copy. It started at the template's z of
  // 1, and 1 + 0.8 gives the expected 1.8.
  Transform* first = ring->cradle->transform()->GetChild(1);
  EXPECT_LT((first->localPosition() - Vector3(0, 0, 1.8f)).Magnitude(), 1e-4f) << "0.8 along the local forward axis";

  ring->Disable();
  EXPECT_FALSE(ring->cradle->activeSelf());
  EXPECT_FALSE(ring->IsRoutineRunning());
  // Longer than the 1 s fade, so even the copy sent at 0.8 s has ended, and a routine still
  // running would have sent a new one.
  StepSeconds(1.2);
  EXPECT_EQ(Copies(ring), 0) << "the copies out finish their fade";
  // This target was set before Disable. Handing the same one in again must still start the routine
  // and not be passed over as unchanged.
  ring->SetTarget(ring->currentTarget.Get());
  EXPECT_TRUE(ring->IsRoutineRunning()) << "a new target starts the routine again";
}

TEST_F(GuidanceArrows, ATargetStraightOverheadLeavesTheRingsHeading) {
  PlayerArrowController* ring = MakeRing();
  Transform* target = MakeTarget({5, 0, 0});
  ring->SetTarget(target);
  Step();
  // The horizontal offset is now zero, so there is no direction to turn to, and the heading from
  // the earlier target has to stay.
  target->SetPosition(ring->transform()->position() + Vector3(0, 4, 0));
  Step(3);
  const Vector3 forward = ring->transform()->forward();
  EXPECT_LT((forward - Vector3::right).Magnitude(), 1e-4f) << forward.x << ", " << forward.y << ", " << forward.z;
}

}  // namespace
