// The animator: parameters, transitions (conditions, triggers, exit time, duration), layers,
// clip events, culling, speed and the frame it runs in.
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "animation_fixture.h"
#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace animtest {
namespace {

using namespace engine;

// The length of one frame in seconds. The frame counts below rest on it: 30 steps are 0.5 s and 60
// steps are 1 s.
constexpr float kStep = 1.0f / 60.0f;

// Two states A (default) and B; A -> B on the one condition given.
std::string OneCondition(const std::string& condition) {
  // The transition has neither a duration nor an exit time, so the condition alone decides, and a
  // single step is enough to arrive in B. `condition` is pasted in as JSON text and must be a
  // complete object.
  return R"({"type": "AnimatorController",
    "parameters": [{"name": "f", "type": "Float"}, {"name": "i", "type": "Int"},
                   {"name": "b", "type": "Bool"}, {"name": "t", "type": "Trigger"}],
    "layers": [{"name": "Base", "states": [{"name": "A", "clip": {"loop": true}}, {"name": "B", "clip": {"loop": true}}],
      "transitions": [{"from": "A", "to": "B", "conditions": [)" +
         condition + "]}]}]}";
}

// One condition and the parameter change made before the frame that evaluates it; `fires` says
// whether that frame must end in B.
struct ConditionCase {
  const char* label;
  const char* condition;
  std::function<void(Animator*)> set;
  bool fires;
  friend void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.label; }
};

class AnimatorCondition : public AnimationTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorCondition, FiresExactlyWhenItsComparisonHolds) {
  const ConditionCase& c = GetParam();
  Make(OneCondition(c.condition));
  c.set(animator);
  Step();
  EXPECT_EQ(InState("B"), c.fires);
  // Checked along with B so that a condition that does not hold is seen to leave the animator in
  // A, not in some third situation.
  EXPECT_EQ(InState("A"), !c.fires);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorCondition,
    ::testing::Values(
        ConditionCase{"FloatGreaterAbove", R"({"parameter": "f", "mode": "Greater", "threshold": 0.5})",
                      [](Animator* a) { a->SetFloat("f", 0.6f); }, true},
        ConditionCase{"FloatGreaterAtThreshold", R"({"parameter": "f", "mode": "Greater", "threshold": 0.5})",
                      [](Animator* a) { a->SetFloat("f", 0.5f); }, false},
        ConditionCase{"FloatLessBelow", R"({"parameter": "f", "mode": "Less", "threshold": 0.5})",
                      [](Animator* a) { a->SetFloat("f", 0.4f); }, true},
        ConditionCase{"FloatLessAtThreshold", R"({"parameter": "f", "mode": "Less", "threshold": 0.5})",
                      [](Animator* a) { a->SetFloat("f", 0.5f); }, false},
        ConditionCase{"IntGreater", R"({"parameter": "i", "mode": "Greater", "threshold": 2})",
                      [](Animator* a) { a->SetInteger("i", 3); }, true},
        ConditionCase{"IntEquals", R"({"parameter": "i", "mode": "Equals", "threshold": 2})",
                      [](Animator* a) { a->SetInteger("i", 2); }, true},
        ConditionCase{"IntEqualsOther", R"({"parameter": "i", "mode": "Equals", "threshold": 2})",
                      [](Animator* a) { a->SetInteger("i", 3); }, false},
        ConditionCase{"IntNotEqual", R"({"parameter": "i", "mode": "NotEqual", "threshold": 2})",
                      [](Animator* a) { a->SetInteger("i", 2); }, false},
        ConditionCase{"BoolIf", R"({"parameter": "b", "mode": "If"})", [](Animator* a) { a->SetBool("b", true); }, true},
        ConditionCase{"BoolIfUnset", R"({"parameter": "b", "mode": "If"})", [](Animator*) {}, false},
        ConditionCase{"BoolIfNot", R"({"parameter": "b", "mode": "IfNot"})", [](Animator*) {}, true},
        ConditionCase{"TriggerSet", R"({"parameter": "t", "mode": "If"})", [](Animator* a) { a->SetTrigger("t"); }, true},
        ConditionCase{"TriggerReset", R"({"parameter": "t", "mode": "If"})",
                      [](Animator* a) {
                        // Both calls come before the step, so by the time the condition is
                        // evaluated the trigger is down again.
                        a->SetTrigger("t");
                        a->ResetTrigger("t");
                      },
                      false},
        ConditionCase{"ByHash", R"({"parameter": "f", "mode": "Greater", "threshold": 0.5})",
                      [](Animator* a) { a->SetFloat(Animator::StringToHash("f"), 1.0f); }, true}),
    [](const auto& info) { return std::string(info.param.label); });

// "Go" starts a blend of 0.25 s, and "Back", set while it runs, belongs to the state being blended
// to. It must neither cut the blend short nor get lost.
TEST_F(AnimationTest, FiringConsumesTheTriggerAndABlendHoldsLaterTriggersUntilItEnds) {
  Make(R"({"type": "AnimatorController",
    "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Back", "type": "Trigger"}],
    "layers": [{"name": "Base", "states": [{"name": "A", "clip": {"loop": true}}, {"name": "B", "clip": {"loop": true}}],
      "transitions": [{"from": "A", "to": "B", "duration": 0.25, "conditions": [{"parameter": "Go", "mode": "If"}]},
                      {"from": "B", "to": "A", "conditions": [{"parameter": "Back", "mode": "If"}]}]}]})");
  animator->SetTrigger("Go");
  Step();
  // The trigger is used up when the transition starts, not when its blend ends.
  EXPECT_FALSE(animator->GetBool("Go"));
  ASSERT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(InState("A"));  // the source stays current while the blend runs
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("B"));

  animator->SetTrigger("Back");
  Step(13);  // 14 frames: 0.233 s of 0.25
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetBool("Back"));  // nothing fires during a blend

  // 16 frames are 0.267 s, past the 0.25 s. B becomes current and its own transition, which has no
  // duration, leads straight back to A.
  Step(2);  // the blend ends, and the waiting trigger fires in that same step
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(InState("A"));
  EXPECT_FALSE(animator->GetBool("Back"));
  // A name hash of 0 is what the next-state query reports when no blend is running.
  EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).nameHash, 0);
}

// Both transitions can fire in the first frame. The one from any state wins although it is listed
// second, so the kind of transition outranks the order in the asset.
TEST_F(AnimationTest, AnyStateTransitionsComeFirstAndDoNotReenterTheirOwnState) {
  Make(R"({"type": "AnimatorController",
    "parameters": [{"name": "Die", "type": "Trigger"}, {"name": "Walk", "type": "Bool"}],
    "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": {"loop": true}}, {"name": "Walk", "clip": {"loop": true}},
                                          {"name": "Death", "clip": {"length": 2}}],
      "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk", "mode": "If"}]},
                      {"from": "any state", "to": "Death", "conditions": [{"parameter": "Die", "mode": "If"}]}]}]})");
  animator->SetBool("Walk", true);
  animator->SetTrigger("Die");
  Step();
  EXPECT_TRUE(InState("Death"));
  // 30 frames are 0.5 s of a 2 s clip, or 0.25. The clip is well under way but not over, so a
  // restart would show as a fall in the time.
  Step(30);
  const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  animator->SetTrigger("Die");
  Step();
  EXPECT_TRUE(InState("Death"));
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);  // not restarted
  EXPECT_TRUE(animator->GetBool("Die"));                                        // and not consumed
}

// Shoot does not loop and has no condition on its way out; reaching normalised time 1 is the only
// thing that ends it.
TEST_F(AnimationTest, ExitTimeOfAOneShotStateLeavesWhenTheClipEnds) {
  Make(R"({"type": "AnimatorController", "parameters": [],
    "layers": [{"name": "Base", "defaultState": "Shoot",
      "states": [{"name": "Move", "clip": {"loop": true}}, {"name": "Shoot", "clip": {"length": 0.5}}],
      "transitions": [{"from": "Shoot", "to": "Move", "hasExitTime": true, "exitTime": 1}]}]})");
  Step(28);  // 0.467 s
  EXPECT_TRUE(InState("Shoot"));
  // 28 frames are 28/60 s, and divided by the clip's 0.5 s that is 28/30, about 0.933.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 28.0f / 30.0f, 1e-4f);
  // 31 frames are 0.517 s, just past the end of the clip.
  Step(3);
  EXPECT_TRUE(InState("Move"));
}

// An exit time on a loop is a point that is passed once per loop, not a threshold that stays open
// after the first pass.
TEST_F(AnimationTest, ExitTimeOfALoopWaitsForTheNextPassWhenConditionsComeLate) {
  Make(R"({"type": "AnimatorController", "parameters": [{"name": "Ready", "type": "Bool"}],
    "layers": [{"name": "Base",
      "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}, {"name": "Next", "clip": {"loop": true}}],
      "transitions": [{"from": "Idle", "to": "Next", "hasExitTime": true, "exitTime": 0.5,
                       "conditions": [{"parameter": "Ready", "mode": "If"}]}]}]})");
  // 36 frames bring the time to 0.6. If the exit stayed open from 0.5 on, setting Ready now would
  // fire at once.
  Step(36);  // past 0.5 with the condition still false
  animator->SetBool("Ready", true);
  Step(50);  // normalised 1.43: before the next pass of 0.5
  EXPECT_TRUE(InState("Idle"));
  // The exit point comes round again at 1.5, which is frame 90; this step ends at frame 94.
  Step(8);  // 1.57
  EXPECT_TRUE(InState("Next"));
}

// Three rules about weights in one run: values are clamped to 0..1, layer 0 ignores attempts to
// change its weight, and a layer at weight 0 sends no clip events.
TEST_F(AnimationTest, LayerWeightIsClampedTheBaseStaysWholeAndAWeightlessLayerFiresNoEvents) {
  Make(R"({"type": "AnimatorController", "parameters": [],
    "layers": [{"name": "Base", "states": [{"name": "Move", "clip": {"loop": true}}]},
               {"name": "Torso", "defaultWeight": 0,
                "states": [{"name": "Shoot", "clip": {"length": 0.5, "loop": true,
                            "events": [{"normalizedTime": 0.5, "functionName": "Release"}]}}]}]})");
  auto* recorder = Recorder({"Release"});
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Torso"), 1);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
  animator->SetLayerWeight(0, 0.3f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);

  // The Torso layer starts at its default weight of 0, and two loops' worth of frames pass without
  // a Release.
  Step(60);
  EXPECT_EQ(recorder->Count("Release"), 0);
  // The weight is raised only after the silent second, so the count of 2 below comes from the
  // second run alone, and events held back earlier are not delivered late.
  animator->SetLayerWeight(1, 7.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
  Step(60);  // two loops of 0.5 s
  EXPECT_EQ(recorder->Count("Release"), 2);
  animator->SetLayerWeight(1, -1.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
}

// The two events sit at the start and the middle of the clip. One gives its time in seconds and
// the other as a fraction, and both must land in the right frame.
TEST_F(AnimationTest, EventsFireOncePerLoopAtTheirTimeAndCarryTheirArguments) {
  Make(R"({"type": "AnimatorController", "parameters": [],
    "layers": [{"name": "Base", "states": [{"name": "Run", "clip": {"length": 0.5, "loop": true, "events": [
      {"time": 0, "functionName": "Start"},
      {"normalizedTime": 0.5, "functionName": "Mid", "stringParameter": "left", "floatParameter": 1.5, "intParameter": 7}]}}]}]})");
  auto* recorder = Recorder({"Start", "Mid"});
  // 2.83 loops pass Start at 0, 1 and 2 and Mid at 0.5, 1.5 and 2.5, which makes three calls of
  // each.
  Step(85);  // 1.417 s: 2.83 loops
  ASSERT_EQ(recorder->Count("Start"), 3);
  ASSERT_EQ(recorder->Count("Mid"), 3);
  // The share of the clip one frame covers: (1/60) / 0.5 is about 0.033.
  const float perFrame = kStep / 0.5f;
  for (const auto& c : recorder->calls) {
    const float at = c.function == "Start" ? 0.0f : 0.5f;
    // How far into its loop the state was beyond the event's own position. An event may come late
    // by less than one frame but never early: a Mid handled at 1.52 gives 1.52 - 1 - 0.5 = 0.02.
    // The small margins absorb float rounding.
    const float past = c.stateTime - std::floor(c.stateTime) - at;
    EXPECT_GE(past, -1e-4f) << c.function << " at " << c.stateTime;
    EXPECT_LT(past, perFrame + 1e-4f) << c.function << " at " << c.stateTime;
  }
  // Start at 0 is handled first, so the second call is the first Mid, the one that carries the
  // arguments.
  const auto& mid = recorder->calls[1].args;
  EXPECT_EQ(recorder->calls[1].function, "Mid");
  EXPECT_EQ(mid.stringParameter, "left");
  EXPECT_FLOAT_EQ(mid.floatParameter, 1.5f);
  EXPECT_EQ(mid.intParameter, 7);
  EXPECT_EQ(mid.animator, animator);
  EXPECT_EQ(mid.stateNameHash, Animator::StringToHash("Run"));
}

// The event lies exactly at the end, where a clip that does not loop stops.
TEST_F(AnimationTest, AOneShotClipFiresItsEndEventOnceAndNothingAfter) {
  Make(R"({"type": "AnimatorController", "parameters": [],
    "layers": [{"name": "Base", "states": [{"name": "Die", "clip": {"length": 0.5, "events": [
      {"normalizedTime": 1, "functionName": "Dead"}]}}]}]})");
  auto* recorder = Recorder({"Dead"});
  // 2 s are four times the clip's length, so an end event repeated on each frame after the end, or
  // once per clip length, would be counted.
  Step(120);
  EXPECT_EQ(recorder->Count("Dead"), 1);
}

// Two receivers share "Hit" and the first of them throws; "Missing" is handled by neither.
TEST_F(AnimationTest, AnEventWithoutReceiverIsAnErrorAndAFailingReceiverDoesNotStopTheNext) {
  Make(R"({"type": "AnimatorController", "parameters": [],
    "layers": [{"name": "Base", "states": [{"name": "Attack", "clip": {"length": 0.5, "events": [
      {"normalizedTime": 0.1, "functionName": "Hit"}, {"normalizedTime": 0.2, "functionName": "Missing"}]}}]}]})");
  // Added before the other recorder, so that its failure would be in the way if an exception ended
  // the delivery.
  auto* broken = Recorder({"Hit"});
  broken->throws = true;
  auto* second = Recorder({"Hit"});
  Step(30);
  EXPECT_EQ(second->Count("Hit"), 1);
  // The failure is logged with the class, method and object it came from instead of leaving the
  // frame as an exception.
  EXPECT_EQ(log.Count("EventRecorder.OnAnimationEvent on 'Model' failed: receiver broke"), 1) << log.Dump();
  EXPECT_EQ(log.Count("Animator on 'Model': animation event 'Missing' of state 'Attack' has no receiver"), 1)
      << log.Dump();
  // "Hit" did have receivers, so it must not be reported the way "Missing" is, even though one of
  // them failed.
  EXPECT_EQ(log.Count("'Hit'"), 0) << log.Dump();
}

// `visible` is what the test tells the animator, and `advances` whether its time, events and
// transitions are then expected to move on.
struct CullCase {
  const char* label;
  AnimatorCullingMode mode;
  bool visible;
  bool advances;
  friend void PrintTo(const CullCase& c, std::ostream* os) { *os << c.label; }
};

class AnimatorCulling : public AnimationTest, public ::testing::WithParamInterface<CullCase> {};

TEST_P(AnimatorCulling, ACulledAnimatorKeepsItsTimeTriggersAndEvents) {
  const CullCase& c = GetParam();
  Make(R"({"type": "AnimatorController", "parameters": [{"name": "Go", "type": "Trigger"}],
    "layers": [{"name": "Base", "states": [
      {"name": "A", "clip": {"length": 0.5, "loop": true, "events": [{"normalizedTime": 0.5, "functionName": "Tick"}]}},
      {"name": "B", "clip": {"loop": true}}],
      "transitions": [{"from": "A", "to": "B", "hasExitTime": true, "exitTime": 2,
                       "conditions": [{"parameter": "Go", "mode": "If"}]}]}]})");
  auto* recorder = Recorder({"Tick"});
  animator->cullingMode = c.mode;
  animator->SetVisible(c.visible);
  // Set before the first step and held back by the exit time of 2, so the trigger waits through
  // the whole first part of the test.
  animator->SetTrigger("Go");
  // 45 frames reach normalised time 1.5, so Tick is passed at 0.5 and again at 1.5.
  Step(45);  // 1.5 loops
  EXPECT_EQ(recorder->Count("Tick"), c.advances ? 2 : 0);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f, c.advances);
  // 65 frames are 2.17 loops, past the exit time of 2. A running animator is then in B with its
  // trigger used up; a culled one is still in A and keeps the trigger for later.
  Step(20);
  EXPECT_EQ(InState("B"), c.advances);
  EXPECT_EQ(animator->GetBool("Go"), !c.advances);
}

// Being unseen matters only together with CullCompletely; each of the other two cases changes one
// of the two inputs and must run normally.
INSTANTIATE_TEST_SUITE_P(Modes, AnimatorCulling,
                         ::testing::Values(CullCase{"AlwaysAnimateUnseen", AnimatorCullingMode::AlwaysAnimate, false, true},
                                           CullCase{"CullCompletelySeen", AnimatorCullingMode::CullCompletely, true, true},
                                           CullCase{"CullCompletelyUnseen", AnimatorCullingMode::CullCompletely, false,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.label); });

struct SpeedCase {
  const char* label;
  float speed;
  float multiplier;
  AnimatorUpdateMode mode;
  float timeScale;
  float expected;  // normalised time after 30 frames of a 1 s clip
  friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.label; }
};

class AnimatorSpeed : public AnimationTest, public ::testing::WithParamInterface<SpeedCase> {};

// The step count is the same in each case, so the expected time depends only on the product of the
// animator's speed, the state's multiplier and the scale of the chosen clock.
TEST_P(AnimatorSpeed, TimeAdvancesBySpeedStateMultiplierAndTheChosenClock) {
  const SpeedCase& c = GetParam();
  Make(R"({"type": "AnimatorController", "parameters": [{"name": "Mul", "type": "Float", "defaultFloat": 1}],
    "layers": [{"name": "Base", "states": [{"name": "A", "speed": 1, "speedParameter": "Mul", "clip": {"length": 1, "loop": true}}]}]})");
  animator->speed = c.speed;
  animator->updateMode = c.mode;
  animator->SetFloat("Mul", c.multiplier);
  Time::SetTimeScale(c.timeScale);
  Step(30);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, c.expected, 1e-4f);
  // The reported multiplier is the state's own factor: with an animator speed of 2 it still reads
  // 1.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speedMultiplier, c.multiplier);
}

// 30 frames are 0.5 s on a 1 s clip, so the plain case gives 0.5, a speed of 2 gives 1.0 and a
// factor of 0.5 gives 0.25. A negative speed gives 0, not -0.5. With a time scale of 0 the normal
// clock stands still, while the unscaled one still reaches 0.5.
INSTANTIATE_TEST_SUITE_P(
    Clocks, AnimatorSpeed,
    ::testing::Values(SpeedCase{"Plain", 1, 1, AnimatorUpdateMode::Normal, 1, 0.5f},
                      SpeedCase{"AnimatorSpeed", 2, 1, AnimatorUpdateMode::Normal, 1, 1.0f},
                      SpeedCase{"StateMultiplier", 1, 0.5f, AnimatorUpdateMode::Normal, 1, 0.25f},
                      SpeedCase{"NegativeCountsAsStill", -1, 1, AnimatorUpdateMode::Normal, 1, 0.0f},
                      SpeedCase{"HalfTimeScale", 1, 1, AnimatorUpdateMode::Normal, 0.5f, 0.25f},
                      SpeedCase{"PausedGame", 1, 1, AnimatorUpdateMode::Normal, 0, 0.0f},
                      SpeedCase{"UnscaledWhilePaused", 1, 1, AnimatorUpdateMode::UnscaledTime, 0, 0.5f}),
    [](const auto& info) { return std::string(info.param.label); });

// There are no transitions, so A stays current until a test calls Play, and the clips give no
// length, so they use the default of 1 s.
constexpr const char* kTwoStates = R"({"type": "AnimatorController",
    "parameters": [{"name": "f", "type": "Float", "defaultFloat": 0.25}],
    "layers": [{"name": "Base", "states": [{"name": "A", "clip": {"loop": true}}, {"name": "B", "clip": {"loop": true}}]}]})";

TEST_F(AnimationTest, PlayJumpsAtOnceAndAnUnknownStateWarnsOnce) {
  Make(kTwoStates);
  // With -1 as the layer, B is still found on layer 0. No step follows: the jump must show as soon
  // as Play returns.
  animator->Play("B", -1, 0.5f);
  EXPECT_TRUE(InState("B"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).loop);
  // The second identical call must stay silent, so that a mistake repeated every frame does not
  // flood the log, and the current state must survive both.
  animator->Play("Nope");
  animator->Play("Nope");
  EXPECT_TRUE(InState("B"));
  EXPECT_EQ(log.Count("Play: no state with hash"), 1) << log.Dump();
}

// Covers the three ways to misuse a setter: a name that does not exist, a parameter of another
// type, and an animator without a controller. None of them may throw or alter a value.
TEST_F(AnimationTest, MisusedParametersWarnOnceAndChangeNothing) {
  Make(kTwoStates);
  animator->SetFloat("missing", 1.0f);
  animator->SetFloat("missing", 2.0f);
  animator->SetBool("f", true);
  // Still the default from the asset: the SetBool on a Float did not write through.
  EXPECT_FLOAT_EQ(animator->GetFloat("f"), 0.25f);
  EXPECT_EQ(log.Count("SetFloat: no parameter with hash"), 1) << log.Dump();
  EXPECT_EQ(log.Count("Animator on 'Model': SetBool: parameter 'f' is a Float, not a Bool"), 1) << log.Dump();

  auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
  bare->SetTrigger("Attack");
  EXPECT_EQ(log.Count("Animator on 'Bare': SetTrigger: the animator has no controller to play"), 1) << log.Dump();
}

// The parameter, the state and the time are all moved away from their defaults first, so each of
// the three checks at the end can fail on its own.
TEST_F(AnimationTest, DisablingDiscardsTheStateAndEnablingStartsFromTheDefaults) {
  Make(kTwoStates);
  animator->SetFloat("f", 3.0f);
  animator->Play("B");
  Step(10);
  animator->SetEnabled(false);
  Step(10);
  animator->SetEnabled(true);
  // Read before any further step, so it is enabling itself that restores the defaults, not the
  // next frame.
  EXPECT_FLOAT_EQ(animator->GetFloat("f"), 0.25f);
  EXPECT_TRUE(InState("A"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimationTest, AScenePlaysAControllerAssetFromTheStart) {
  WriteContent("assets/anim/enemy.asset.json", R"({"type": "AnimatorController",
    "parameters": [{"name": "Motion", "type": "Float"}],
    "layers": [{"name": "Base", "states": [{"name": "Move", "clip": {"loop": true}}]}]})");
  WriteContent("build.json", R"({"scenes": ["scenes/a"]})");
  WriteContent("scenes/a.scene.json", R"({"objects": [{"name": "Enemy", "components": [
    {"type": "Animator", "controller": {"asset": "anim/enemy"}, "speed": 2, "cullingMode": "CullCompletely",
     "updateMode": "UnscaledTime"}]}]})");
  // LoadScene(0) takes its scene from the build list, so the list has to be set first, and the
  // files must be written before it is loaded.
  SceneManager::SetBuildList(Content::LoadBuildList());
  SceneManager::LoadScene(0);
  auto* enemy = GameObject::Find("Enemy")->GetComponent<Animator>();
  // A fatal check, because the lines after it dereference the pointer.
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->cullingMode, AnimatorCullingMode::CullCompletely);
  EXPECT_EQ(enemy->updateMode, AnimatorUpdateMode::UnscaledTime);
  // 15 frames are 0.25 s, doubled by the scene's speed of 2 to 0.5 on a clip of the default 1 s.
  Step(15);
  EXPECT_NEAR(enemy->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

// The trigger is set in Update of frame 3 and the result is read in LateUpdate of the same frame.
// Only an animator that runs between the two can already be in B.
TEST_F(AnimationTest, AnimatorsAdvanceAfterUpdateAndBeforeLateUpdate) {
  Make(OneCondition(R"({"parameter": "t", "mode": "If"})"));
  auto* hooks = model->AddComponent<FrameHooks>();
  bool seenInLateUpdate = false;
  hooks->onUpdate = [&] {
    if (Time::frameCount() == 3) animator->SetTrigger("t");
  };
  hooks->onLateUpdate = [&] {
    if (Time::frameCount() == 3) seenInLateUpdate = InState("B");
  };
  Step(3);
  EXPECT_TRUE(seenInLateUpdate);
}

// Both events lie at time 0 and so fall due in the same frame. The first handler turns the
// animator off, and the second event must then be dropped.
TEST_F(AnimationTest, AReceiverThatDisablesItsAnimatorStopsTheRestOfTheBatch) {
  Make(R"({"type": "AnimatorController", "parameters": [],
    "layers": [{"name": "Base", "states": [{"name": "A", "clip": {"loop": true, "events": [
      {"normalizedTime": 0, "functionName": "Stop"}, {"normalizedTime": 0, "functionName": "After"}]}}]}]})");
  auto* recorder = Recorder({"Stop", "After"});
  // The recorder stores a call before it runs this function, so Stop is counted even though it
  // disables the animator.
  recorder->onCall = [this](const std::string& function) {
    if (function == "Stop") animator->SetEnabled(false);
  };
  Step(3);
  EXPECT_EQ(recorder->Count("Stop"), 1);
  EXPECT_EQ(recorder->Count("After"), 0);
  EXPECT_FALSE(animator->enabled());
}

// With a main camera the visibility input follows what the camera sees of the model's renderers.
TEST_F(AnimationTest, AMainCameraCullsTheModelsItDoesNotSee) {
  // The camera stands at z = -10 and sees along +z, so the model is in front of it at the origin
  // and behind it at z = -20.
  Make(R"({"type": "AnimatorController", "layers": [{"name": "Base", "states": [
      {"name": "A", "clip": {"length": 1, "loop": true}}]}]})");
  animator->cullingMode = AnimatorCullingMode::CullCompletely;
  auto* body = GameObject::Create("Body");
  // The renderer sits on a child object, so moving the model moves the bounds along, and the
  // animator must take account of renderers below its own object.
  body->transform()->SetParent(model->transform(), false);
  auto* skin = body->AddComponent<SkinnedMeshRenderer>();
  skin->localBounds = Bounds{Vector3(0, 1, 0), Vector3(0.5f, 1, 0.5f)};
  auto* eye = GameObject::Create("Eye");
  eye->SetTag("MainCamera");
  eye->AddComponent<Camera>();
  eye->transform()->SetPosition(Vector3(0, 1, -10));
  struct Case {
    const char* where;
    Vector3 model;
    bool seen;
  };
  for (const Case c : {Case{"ahead", Vector3(0, 0, 0), true}, Case{"behind", Vector3(0, 0, -20), false},
                       Case{"far to the side", Vector3(40, 0, 0), false}, Case{"past the far plane", Vector3(0, 0, 2000), false},
                       Case{"at the edge", Vector3(3.4f, 0, 0), true}}) {
    model->transform()->SetPosition(c.model);
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // The time may not move at all when the model is unseen. After a visible case, even one frame
    // run on the old visibility would raise it, so the new position has to count from the first
    // frame.
    Step(3);
    EXPECT_EQ(animator->isVisible(), c.seen) << c.where;
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime > before, c.seen) << c.where;
  }
  // A disabled renderer shows nothing.
  model->transform()->SetPosition(Vector3::zero);
  // The model is back at the origin, where it was seen before, so only the disabled renderer can
  // explain that it is now invisible.
  skin->SetEnabled(false);
  Step();
  EXPECT_FALSE(animator->isVisible());
}

}  // namespace
}  // namespace animtest
