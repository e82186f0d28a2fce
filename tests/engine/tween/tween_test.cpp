#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Tweens : public testsupport::EngineTest {
 protected:
  Transform* MakeTransform(const char* name = "T") { return GameObject::Create(name)->transform(); }
  // A linear 0 -> 1 value tween over `seconds`, written into `value`.
  Tweener<float> Linear(float& value, float seconds) {
    return Tween::Value(0, 1, seconds, [&value](float v) { value = v; }).SetEase(Ease::Linear);
  }
};

TEST_F(Tweens, MovesByTheFrameTimeOfEveryFrameAfterTheOneItWasCreatedIn) {
  Transform* t = MakeTransform();
  Tween::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear);
  EXPECT_EQ(t->localPosition().x, 0.0f) << "nothing moves before a frame";
  Step(15);
  EXPECT_NEAR(t->localPosition().x, 2.5f, 1e-4f);
  Step(45);
  EXPECT_EQ(t->localPosition().x, 10.0f) << "the end value exactly";
}

TEST_F(Tweens, CompletesInTheFrameItsDurationIsReachedAndCallsBackInOrder) {
  float value = -1;
  std::vector<std::string> calls;
  TweenHandle h = Linear(value, 0.5f)
                      .OnStart([&] { calls.push_back("start@" + std::to_string(Time::frameCount())); })
                      .OnStepComplete([&] { calls.push_back("step"); })
                      .OnComplete([&] { calls.push_back("complete@" + std::to_string(Time::frameCount())); })
                      .OnKill([&] { calls.push_back("kill"); });
  Step(29);
  EXPECT_TRUE(h.IsActive());
  EXPECT_NEAR(value, 29.0f / 30.0f, 1e-4f);
  Step();
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(calls, (std::vector<std::string>{"start@1", "step", "complete@30", "kill"}));
  h.SetEase(Ease::InQuad).Kill();  // a handle of an ended tween is harmless
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Tweens, DelayRunsFirstAndTheStartValueIsReadWhenItStarts) {
  Transform* t = MakeTransform();
  bool started = false;
  Tween::LocalMoveX(t, 4, 0.5f).SetEase(Ease::Linear).SetRelative().SetDelay(0.5f).OnStart([&] { started = true; });
  Step(10);
  t->SetLocalPosition(Vector3(2, 0, 0));  // moved during the delay: the tween starts from here
  Step(19);
  EXPECT_FALSE(started);
  Step();
  EXPECT_TRUE(started);
  Step(15);
  EXPECT_NEAR(t->localPosition().x, 4.0f, 1e-4f);
  Step(15);
  EXPECT_NEAR(t->localPosition().x, 6.0f, 1e-4f) << "relative: 2 + 4";
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  float atPointSix;  // 0.6 s into 0.5 s loops: 0.1 s into the second
  float atEnd;
};

class Loops : public Tweens, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, EachKindPlaysItsLoops) {
  const LoopCase& c = GetParam();
  float value = -1;
  int steps = 0;
  TweenHandle h = Linear(value, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
  Step(36);
  EXPECT_NEAR(value, c.atPointSix, 1e-4f);
  Step(30 * c.loops - 36);
  EXPECT_FALSE(h.IsActive());
  EXPECT_NEAR(value, c.atEnd, 1e-5f);
  EXPECT_EQ(steps, c.loops);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Loops,
                         ::testing::Values(LoopCase{"Restart", 3, LoopType::Restart, 0.2f, 1.0f},
                                           LoopCase{"YoyoOdd", 3, LoopType::Yoyo, 0.8f, 1.0f},
                                           LoopCase{"YoyoEven", 2, LoopType::Yoyo, 0.8f, 0.0f},
                                           LoopCase{"Incremental", 3, LoopType::Incremental, 1.2f, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tweens, EndlessLoopsNeverCompleteUntilKilled) {
  float value = 0;
  bool completed = false;
  TweenHandle h = Linear(value, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  StepSeconds(20.25);
  EXPECT_TRUE(h.IsActive());
  EXPECT_EQ(h.CompletedLoops(), 40);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  EXPECT_TRUE(std::isinf(h.Duration()));
  h.Complete();  // ends the current loop, then completes
  EXPECT_TRUE(completed);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(Tweens, TimeScaleZeroHoldsScaledTweensButNotRealTimeOnes) {
  float scaled = 0, real = 0;
  Linear(scaled, 1.0f);
  Linear(real, 1.0f).SetUpdate(true);
  Time::SetTimeScale(0);
  Step(30);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_NEAR(real, 0.5f, 1e-4f);
  Time::SetTimeScale(2);
  Step(15);
  EXPECT_NEAR(scaled, 0.5f, 1e-4f);
  EXPECT_NEAR(real, 0.75f, 1e-4f);
}

TEST_F(Tweens, FromJumpsAtOnce) {
  auto* group = GameObject::Create("G")->AddComponent<CanvasGroup>();
  Tween::Fade(group, 1, 0.5f).From(0).SetEase(Ease::Linear);
  EXPECT_EQ(group->alpha, 0.0f) << "at once, before any frame";
  Step(15);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);

  Transform* t = MakeTransform();
  t->SetLocalScale(Vector3(1, 2, 1));
  Tween::ScaleY(t, 0.01f, 0.5f).From();  // the given value becomes the start
  EXPECT_NEAR(t->localScale().y, 0.01f, 1e-6f);
  Step(30);
  EXPECT_NEAR(t->localScale().y, 2.0f, 1e-6f);
}

TEST_F(Tweens, KillStopsWhereItStandsAndKillWithCompleteJumpsToTheEnd) {
  float a = 0, b = 0;
  std::vector<std::string> calls;
  TweenHandle ha = Linear(a, 1.0f).OnComplete([&] { calls.push_back("a.complete"); }).OnKill([&] { calls.push_back("a.kill"); });
  TweenHandle hb = Linear(b, 1.0f).OnComplete([&] { calls.push_back("b.complete"); }).OnKill([&] { calls.push_back("b.kill"); });
  Step(30);
  ha.Kill();
  hb.Kill(true);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.kill", "b.complete", "b.kill"}));
  EXPECT_FALSE(ha.IsActive());
  EXPECT_FALSE(hb.IsPlaying());
  Step(30);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
}

TEST_F(Tweens, KillByTargetEndsOnlyThatTargetsTweens) {
  Transform* t = MakeTransform("A");
  Transform* other = MakeTransform("B");
  Tween::LocalMoveX(t, 1, 1.0f);
  Tween::Scale(t, 2.0f, 1.0f);
  TweenHandle kept = Tween::LocalMoveX(other, 1, 1.0f);
  EXPECT_TRUE(Tween::IsTweening(t));
  Step(3);
  EXPECT_EQ(Tween::Kill(t, true), 2);
  EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
  EXPECT_FALSE(Tween::IsTweening(t));
  EXPECT_TRUE(kept.IsActive());
  EXPECT_EQ(Tween::Kill(t), 0);
}

TEST_F(Tweens, ADestroyedTargetEndsItsTweenWithoutTouchingIt) {
  GameObject* go = GameObject::Create("Doomed");
  int writes = 0;
  bool anyCallback = false;
  TweenHandle h = Tween::To<float>([] { return 0.0f; }, [&](const float&) { ++writes; }, 1.0f, 1.0f)
                      .SetTarget(go)
                      .OnComplete([&] { anyCallback = true; })
                      .OnKill([&] { anyCallback = true; });
  TweenHandle shortcut = Tween::LocalMoveX(go->transform(), 3, 1.0f);
  Step();
  const int before = writes;
  Object::DestroyImmediate(go);
  Step(2);
  EXPECT_EQ(writes, before);
  EXPECT_FALSE(h.IsActive());
  EXPECT_FALSE(shortcut.IsActive());
  EXPECT_FALSE(anyCallback);
}

// Starts a tween from its Update, once.
class Starter : public Behaviour {
  ENGINE_OBJECT(Starter, Behaviour)
 public:
  float value = -1;
  bool started = false;
  void Update() override {
    if (started) return;
    started = true;
    Tween::Value(0, 1, 1.0f, [this](float v) { value = v; }).SetEase(Ease::Linear);
  }
};

TEST_F(Tweens, ATweenStartedDuringAFrameAdvancesFromTheNextAndTweensRunInStartOrder) {
  auto* s = GameObject::Create("S")->AddComponent<Starter>();
  Step();
  EXPECT_LT(s->value, 0.0f) << "created in this frame's Update: not yet run";
  Step();
  EXPECT_NEAR(s->value, 1.0f / 60.0f, 1e-5f);

  float shared = 0;
  Tween::Value(0, 10, 1.0f, [&](float v) { shared = v; });
  Tween::Value(0, 20, 1.0f, [&](float v) { shared = v; });
  Step();
  EXPECT_NEAR(shared, 20 * EaseValue(Ease::OutQuad, 1.0f / 60.0f), 1e-4f) << "the later tween wrote last";
}

TEST_F(Tweens, AnErrorInACallbackIsLoggedAndTheTweenGoesOn) {
  float value = 0;
  bool completed = false;
  Linear(value, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] { completed = true; });
  Step(6);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(log.Contains("Tween OnUpdate callback failed: boom")) << log.Dump();
}

TEST_F(Tweens, UiShortcutsMoveSizesAnchoredPositionsColoursAndAlphas) {
  auto* go = GameObject::Create("Ui", RectTransform::StaticType());
  auto* rt = static_cast<RectTransform*>(go->transform());
  auto* image = go->AddComponent<Image>();
  auto* text = GameObject::Create("Label")->AddComponent<Text>();
  Tween::Size(rt, {200, 50}, 1.0f).SetEase(Ease::Linear);
  Tween::AnchorPosY(rt, 40, 1.0f).SetEase(Ease::Linear);
  Tween::Color(image, Color::red, 1.0f).SetEase(Ease::Linear);
  Tween::Fade(text, 0, 1.0f).SetEase(Ease::Linear);
  Step(30);
  EXPECT_EQ(rt->sizeDelta(), Vector2(150, 75));
  EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 20));
  EXPECT_EQ(image->color, Color(1, 0.5f, 0.5f, 1));
  EXPECT_NEAR(text->color.a, 0.5f, 1e-5f);
  EXPECT_EQ(text->color.r, 1.0f) << "only the alpha";
}

TEST_F(Tweens, RotationsTakeTheShortWayUnlessRelativeOrBeyond360) {
  Transform* fast = MakeTransform("Fast");
  Transform* beyond = MakeTransform("Beyond");
  Transform* spin = MakeTransform("Spin");
  fast->SetLocalEulerAngles(Vector3(0, 350, 0));
  Tween::LocalRotate(fast, Vector3(0, 10, 0), 1.0f).SetEase(Ease::Linear);
  Tween::LocalRotate(beyond, Vector3(0, 720, 0), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Tween::LocalRotate(spin, Vector3(0, 180, 0), 1.0f).SetRelative().SetEase(Ease::Linear);
  Step(30);
  EXPECT_NEAR(Quaternion::Angle(fast->localRotation(), Quaternion::Euler(0, 0, 0)), 0.0f, 0.05f);
  EXPECT_NEAR(Quaternion::Angle(beyond->localRotation(), Quaternion::Euler(0, 0, 0)), 0.0f, 0.05f) << "one full turn";
  EXPECT_NEAR(Quaternion::Angle(spin->localRotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.05f);
}

}  // namespace
