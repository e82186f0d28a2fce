/*
 * Checks how a curve turns its keys into values, first directly and then through the content
 * loader. A table of hand-computed cases covers interpolation, stepping, clamping and times or
 * keys that are not finite; separate tests cover wrap modes and key order. The later tests put a
 * curve in a small behaviour, so that the same data passes through field reading, dumping and
 * cloning. Those tests need the engine fixture, while the earlier ones work on bare curves.
 */
#include "engine/curves/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/core/type_info.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// One row of the table: the name becomes the suffix of the generated test's name.
struct CurveCase {
  const char* name;
  AnimationCurve curve;
  float time;
  float expected;
};

class CurveValue : public ::testing::TestWithParam<CurveCase> {};

// Keys given without tangents have flat ones. In SecondSegment, time 2 lies halfway between the
// keys (1, 1) and (3, 5), so the result is 0.5 * 1 + 0.5 * 5 = 3.
TEST_P(CurveValue, MatchesTheHandComputedHermite) {
  EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().expected, 1e-5f);
}

// Used in two roles: as an out tangent it makes the segment hold its left value, and as a time it
// is input that is not finite.
const float kInf = std::numeric_limits<float>::infinity();

// h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2; tangents scaled by the interval.
INSTANTIATE_TEST_SUITE_P(
    Keys, CurveValue,
    ::testing::Values(
        CurveCase{"LinearQuarter", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        CurveCase{"LinearOverTwoSeconds", AnimationCurve::Linear(0, 10, 2, 20), 1.5f, 17.5f},
        // flat tangents: h01(0.25) = -2/64 + 3/16
        CurveCase{"EaseInOutQuarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        CurveCase{"EaseInOutMiddle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        CurveCase{"Constant", AnimationCurve::Constant(0, 3, 7), 1.2f, 7.0f},
        // interval 2, out tangent 2 -> m0 = 4: h10(0.5) * 4 + h01(0.5) = 0.125 * 4 + 0.5
        CurveCase{"TangentScaledByInterval", AnimationCurve({{0, 0, 0, 2}, {2, 1, 0, 0}}), 1.0f, 1.0f},
        // in tangent -3 at the end of a unit interval: h01(0.5) + h11(0.5) * -3 = 0.5 + 0.375
        CurveCase{"InTangentOfTheNextKey", AnimationCurve({{0, 0}, {1, 1, -3, 0}}), 0.5f, 0.875f},
        CurveCase{"SecondSegment", AnimationCurve({{0, 0}, {1, 1}, {3, 5}}), 2.0f, 3.0f},
        CurveCase{"SteppedHoldsTheLeftKey", AnimationCurve({{0, 2, 0, kInf}, {1, 9}}), 0.9f, 2.0f},
        CurveCase{"ClampBefore", AnimationCurve::Linear(1, 3, 2, 5), -4.0f, 3.0f},
        CurveCase{"ClampAfter", AnimationCurve::Linear(1, 3, 2, 5), 10.0f, 5.0f},
        CurveCase{"SingleKey", AnimationCurve({{0.5f, 4}}), 9.0f, 4.0f},
        CurveCase{"Empty", AnimationCurve(), 1.0f, 0.0f},
        // a time that is not finite reads the first key, whatever the wrap modes
        CurveCase{"NotANumberTime", AnimationCurve({{0, 2}, {1, 9}}), std::numeric_limits<float>::quiet_NaN(), 2.0f},
        CurveCase{"InfiniteTime", AnimationCurve({{0, 2}, {1, 9}}), kInf, 2.0f},
        CurveCase{"NegativeInfiniteTime", AnimationCurve({{0, 2}, {1, 9}}), -kInf, 2.0f},
        CurveCase{"KeysWithoutAFiniteTimeAreDropped",
                  AnimationCurve({{0, 2}, {std::numeric_limits<float>::quiet_NaN(), 5}, {1, 9}}), 0.5f, 5.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// The line rises 0.5 a second over two seconds. Looping takes 2.5 to 0.5, hence 0.25. Ping-pong
// has a period of 4 seconds, so -0.5 reads time 0.5 and -3 reads time 1.
TEST(AnimationCurve, WrapModesRepeatOrMirrorOutsideTheKeys) {
  AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 1);
  c.postWrapMode = WrapMode::Loop;
  c.preWrapMode = WrapMode::PingPong;
  EXPECT_NEAR(c.Evaluate(2.5f), 0.25f, 1e-5f);
  EXPECT_NEAR(c.Evaluate(-0.5f), 0.25f, 1e-5f);  // mirrored at the start
  EXPECT_NEAR(c.Evaluate(-3.0f), 0.5f, 1e-5f);   // back on the way out again
}

// Adding or moving a key returns the index where it lands in time order, or -1 when it is refused;
// a refused call leaves the keys as they were. Moving the key at time 0 to time 3 puts it behind
// those at 1 and 2, hence index 2.
TEST(AnimationCurve, KeysStayInTimeOrder) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(2, 20), 0);
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(1, 10), 1);
  EXPECT_EQ(c.AddKey(1, 99), -1) << "a second key at the same time";
  EXPECT_EQ(c.AddKey(std::numeric_limits<float>::quiet_NaN(), 1), -1);
  EXPECT_EQ(c.MoveKey(0, Keyframe(kInf, 1)), -1);
  EXPECT_EQ(c.MoveKey(0, Keyframe(3, 30)), 2);
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c.keys()[0].time, 1.0f);
  EXPECT_EQ(c.keys()[2].value, 30.0f);
  c.RemoveKey(0);
  EXPECT_EQ(c.length(), 2);
}

// The name given to the visitor is the one the JSON uses, and it also starts the path in error
// messages.
class CurveHolder : public Behaviour {
  ENGINE_OBJECT(CurveHolder, Behaviour)
 public:
  AnimationCurve curve;
  void Reflect(Visitor& v) override {
    Super::Reflect(v);
    v.Field("curve", curve);
  }
};

class CurveContent : public testsupport::EngineTest {};

TEST_F(CurveContent, LoadsAsARecordWithAKeysArraySortedByTime) {
  auto* holder = GameObject::Create("H")->AddComponent<CurveHolder>();
  Content::ReadFields(*holder, nlohmann::json::parse(R"({"curve": {"keys": [
      {"time": 1, "value": 1}, {"time": 0, "value": 0, "outTangent": 1}], "postWrapMode": "Loop"}})"),
                      "test");
  // The keys arrive as time 1, then time 0, so the checks by index hold only if loading sorts
  // them.
  ASSERT_EQ(holder->curve.length(), 2);
  EXPECT_EQ(holder->curve.keys()[0].time, 0.0f);
  EXPECT_EQ(holder->curve.postWrapMode, WrapMode::Loop);
  // out tangent 1, in tangent 0: h10(0.5) + h01(0.5) = 0.125 + 0.5
  EXPECT_NEAR(holder->curve.Evaluate(0.5f), 0.625f, 1e-5f);
  const auto dumped = Content::Dump(holder);
  EXPECT_EQ(dumped["curve"]["keys"][1]["value"], 1.0);
}

TEST_F(CurveContent, ABadKeyNamesItsField) {
  auto* holder = GameObject::Create("H")->AddComponent<CurveHolder>();
  try {
    Content::ReadFields(*holder, nlohmann::json::parse(R"({"curve": {"keys": [{"time": 0}, {"time": "late"}]}})"),
                        "test");
    // Returns from the test, so it is reached only when the load did not throw.
    FAIL() << "expected a ContentError";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("curve.keys[1].time"), std::string::npos) << e.what();
  }
}

// An infinite tangent has a meaning, a step, but an infinite time or value has none. 1e39 is
// finite as a double yet exceeds the float range of about 3.4e38, so the check has to hold for the
// value as a float.
TEST_F(CurveContent, KeyTimesAndValuesMustBeFiniteWhileTangentsMayStep) {
  struct Case {
    const char* keys;
    const char* error;  // none: loads
  };
  for (const Case& c : {Case{R"([{"time": 0, "outTangent": "Infinity"}, {"time": 1, "inTangent": "-Infinity"}])", nullptr},
                        Case{R"([{"time": "NaN"}, {"time": 1}])", "curve.keys[0].time': expected finite numbers"},
                        Case{R"([{"time": 0}, {"time": 1e39}])", "curve.keys[1].time': expected finite numbers"},
                        Case{R"([{"time": 0, "value": "Infinity"}])", "curve.keys[0].value': expected finite numbers"}}) {
    auto* holder = GameObject::Create("H")->AddComponent<CurveHolder>();
    const auto fields = nlohmann::json::parse(std::string(R"({"curve": {"keys": )") + c.keys + "}}");
    try {
      Content::ReadFields(*holder, fields, "test");
      // Reaching this line means the load succeeded, which is right only for a case without an
      // error text.
      EXPECT_EQ(c.error, nullptr) << c.keys;
    } catch (const ContentError& e) {
      // Must stop the test here, since searching for a null string below would be undefined.
      ASSERT_NE(c.error, nullptr) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

// JSON has no number for infinity, so a copy made through plain JSON numbers would lose the step.
// Evaluating halfway shows the difference: the clone must still hold 2 and not blend towards 9.
TEST_F(CurveContent, AClonedCurveKeepsItsInfiniteTangents) {
  TypeRegistry::Add<CurveHolder>();
  auto* holder = GameObject::Create("H")->AddComponent<CurveHolder>();
  holder->curve = AnimationCurve({{0, 2, 0, kInf}, {1, 9}});
  auto* clone = Instantiate(holder);
  EXPECT_EQ(clone->curve.keys()[0].outTangent, kInf);
  EXPECT_EQ(clone->curve.Evaluate(0.5f), 2.0f);
}

}  // namespace
