// Controller assets: the parameter hash, loading, and the checks that reject a bad controller.
#include "engine/animation/animator_controller.h"

#include <gtest/gtest.h>

#include <ostream>

#include "animation_fixture.h"
#include "engine/animation/animator.h"

namespace animtest {
namespace {

using namespace engine;

// The expected numbers are 32-bit FNV-1a results read as signed integers. The empty text gives the
// offset basis itself: 2166136261 - 4294967296 = -2128831035.
TEST(StringToHash, IsStableFnv1aAndCaseSensitive) {
  // Fixed values: content, saves and other builds may keep hashes, so they must never change.
  EXPECT_EQ(Animator::StringToHash(""), -2128831035);
  // One round of the hash: the basis is xored with 97, the code of 'a', and multiplied by 16777619
  // modulo 2^32. That leaves 3826002220, which is -468965076 when signed.
  EXPECT_EQ(Animator::StringToHash("a"), -468965076);
  EXPECT_EQ(Animator::StringToHash("Motion"), -1429178809);
  EXPECT_EQ(Animator::StringToHash("Attack"), -1951845603);
  EXPECT_EQ(Animator::StringToHash("motion"), -1116494297);
  EXPECT_NE(Animator::StringToHash("Motion"), Animator::StringToHash("motion"));
}

class ControllerLoad : public AnimationTest {};

// The asset lists its names in an order that makes the resolved indices telling: the default state
// is second, and the transitions refer to states by name in both directions.
TEST_F(ControllerLoad, ReadsLayersStatesAndTransitionsAndResolvesNames) {
  WriteContent("assets/anim/enemy.asset.json", R"({"type": "AnimatorController",
    "parameters": [{"name": "Motion", "type": "Float", "defaultFloat": 0.5}, {"name": "Attack", "type": "Trigger"}],
    "layers": [{"name": "Base", "defaultState": "Move",
      "states": [{"name": "Attack", "clip": {"length": 0.8, "events": [{"time": 0.4, "functionName": "Hit"}]}},
                 {"name": "Move", "speedParameter": "Motion", "clip": {"length": 1, "loop": true}}],
      "transitions": [{"from": "any state", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
                      {"from": "Attack", "to": "Move", "hasExitTime": true, "exitTime": 1, "duration": 0.1}]}]})");
  auto* c = Content::LoadAsset<AnimatorController>("anim/enemy");
  ASSERT_TRUE(c->isValidated());
  const auto& layer = c->layers[0];
  // "Move" is the default although "Attack" is listed first, so an index left at 0 would be
  // caught.
  EXPECT_EQ(layer.defaultStateIndex, 1);
  EXPECT_EQ(layer.states[1].speedParameterIndex, 0);
  EXPECT_FLOAT_EQ(layer.states[0].clip.events[0].at, 0.5f);  // 0.4 s of 0.8 s
  // -1 stands for "any state" here, while 0 is the real state "Attack"; code that uses fromIndex
  // has to tell the two apart before indexing.
  EXPECT_EQ(layer.transitions[0].fromIndex, -1);
  EXPECT_EQ(layer.transitions[1].fromIndex, 0);
  EXPECT_EQ(layer.transitions[1].toIndex, 1);
  EXPECT_EQ(c->FindParameter(Animator::StringToHash("Attack")), 1);
  // The lookup goes by hash, so a name in another case is a different parameter and gives -1.
  EXPECT_EQ(c->FindParameter(Animator::StringToHash("attack")), -1);
}

// One faulty controller. `parameters` is the text of a whole JSON array, `layer` the text of one
// layer object or nothing at all, and `message` a part of the error text that must appear.
struct BadController {
  const char* label;
  const char* parameters;
  const char* layer;
  const char* message;
  friend void PrintTo(const BadController& c, std::ostream* os) { *os << c.label; }
};

class ControllerRejects : public AnimationTest, public ::testing::WithParamInterface<BadController> {};

TEST_P(ControllerRejects, WithAMessageNamingTheFault) {
  const BadController& p = GetParam();
  // The pieces are pasted between fixed JSON, so an empty `layer` produces "layers": [], which is
  // how the case without layers is built.
  WriteContent("assets/anim/bad.asset.json", std::string(R"({"type": "AnimatorController", "parameters": )") +
                                                 p.parameters + R"(, "layers": [)" + p.layer + "]}");
  // Only a ContentError is caught. An exception of another type leaves the test body and
  // GoogleTest reports it as a failure, so the type of the error is checked as well.
  try {
    (void)Content::LoadAsset<AnimatorController>("anim/bad");
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    // The message has to name the file as well as the fault, so that a content author can find the
    // asset to correct.
    EXPECT_NE(std::string(e.what()).find("bad.asset.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(p.message), std::string::npos) << e.what();
  }
}

// One parameter of each type, so a case can pick one that does or does not suit its use: "i" as a
// speed parameter is wrong by type, not by being absent.
constexpr const char* kParams = R"([{"name": "f", "type": "Float"}, {"name": "i", "type": "Int"},
                                    {"name": "b", "type": "Bool"}, {"name": "t", "type": "Trigger"}])";

// Each case should hold a single fault, or another check may answer first. The transition to the
// unknown state "C" has an exit time for that reason: without one it would also lack any reason to
// fire, which is the fault of a different case. The labels become test names, so they are kept to
// letters and digits and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Faults, ControllerRejects,
    ::testing::Values(
        BadController{"DuplicateParameter", R"([{"name": "f"}, {"name": "f"}])", R"({"states": []})",
                      "parameter 'f' is listed twice"},
        BadController{"UnknownDefaultState", kParams, R"({"name": "L", "defaultState": "C", "states": [{"name": "A"}]})",
                      "layer 0 ('L'): defaultState 'C' does not exist"},
        BadController{"DuplicateState", kParams, R"({"states": [{"name": "A"}, {"name": "A"}]})",
                      "state 'A': listed twice"},
        BadController{"ZeroLengthClip", kParams, R"({"states": [{"name": "A", "clip": {"length": 0}}]})",
                      "clip length must be > 0"},
        BadController{"EventPastTheClip", kParams,
                      R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 1.5, "functionName": "F"}]}}]})",
                      "past the end of the clip"},
        BadController{"EventWithBothTimes", kParams,
                      R"({"states": [{"name": "A", "clip": {"events": [{"time": 0.1, "normalizedTime": 0.1, "functionName": "F"}]}}]})",
                      "exactly one of time and normalizedTime"},
        BadController{"SpeedParameterNotFloat", kParams, R"({"states": [{"name": "A", "speedParameter": "i"}]})",
                      "speedParameter 'i' is not a Float parameter"},
        BadController{"TransitionToUnknownState", kParams,
                      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C", "hasExitTime": true}]})",
                      "transition 0 ('A' -> 'C'): state 'C' does not exist"},
        BadController{"TransitionThatAlwaysFires", kParams,
                      R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
                      "needs conditions or an exit time"},
        BadController{"UnknownConditionParameter", kParams,
                      R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B",
                          "conditions": [{"parameter": "x", "mode": "If"}]}]})",
                      "parameter 'x' does not exist"},
        BadController{"ModeDoesNotFitType", kParams,
                      R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B",
                          "conditions": [{"parameter": "f", "mode": "Equals", "threshold": 1}]}]})",
                      "mode Equals does not fit the Float parameter 'f'"},
        BadController{"UnknownMode", kParams,
                      R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B",
                          "conditions": [{"parameter": "b", "mode": "True"}]}]})",
                      "True"},
        BadController{"NoLayers", kParams, "", "at least one layer"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace animtest
