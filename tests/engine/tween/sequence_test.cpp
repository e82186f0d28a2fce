#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Sequences : public testsupport::EngineTest {
 protected:
  Transform* t = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    t = GameObject::Create("T")->transform();
  }
  float y() const { return t->localPosition().y; }
  // Up to 1 in 0.5 s, back to 0 in 0.5 s.
  Sequence Bob() {
    return Tween::Sequence()
        .Append(Tween::LocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveY(t, 0, 0.5f).SetEase(Ease::Linear));
  }
};

TEST_F(Sequences, AppendedTweensPlayOneAfterTheOther) {
  bool done = false;
  Bob().OnComplete([&] { done = true; });
  Step(15);
  EXPECT_NEAR(y(), 0.5f, 1e-4f);
  Step(15);
  EXPECT_NEAR(y(), 1.0f, 1e-4f);
  Step(15);
  EXPECT_NEAR(y(), 0.5f, 1e-4f) << "the second tween started from where the first ended";
  EXPECT_FALSE(done);
  Step(15);
  EXPECT_NEAR(y(), 0.0f, 1e-4f);
  EXPECT_TRUE(done);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Sequences, RestartLoopsReplayFromTheCapturedStart) {
  TweenHandle bob = Bob().SetLoops(-1, LoopType::Restart);
  std::vector<float> samples;
  for (int i = 0; i < 8; ++i) {
    Step(15);
    samples.push_back(y());
  }
  const std::vector<float> expected{0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(samples[i], expected[i], 1e-4f) << "sample " << i;
  Step();
  EXPECT_NEAR(y(), 1.0f / 30.0f, 1e-4f) << "just after a loop restarts, the first tween again";
  EXPECT_TRUE(bob.IsActive());
}

TEST_F(Sequences, YoyoPlaysTheTimeLineBackwards) {
  Transform* other = GameObject::Create("O")->transform();
  Tween::Sequence()
      .Append(Tween::LocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear))
      .Append(Tween::LocalMoveX(other, 1, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  Step(60);
  EXPECT_NEAR(other->localPosition().x, 1.0f, 1e-4f);
  Step(15);
  EXPECT_NEAR(other->localPosition().x, 0.5f, 1e-4f) << "the last tween unwinds first";
  EXPECT_NEAR(y(), 1.0f, 1e-4f);
  Step(30);
  EXPECT_NEAR(other->localPosition().x, 0.0f, 1e-4f);
  EXPECT_NEAR(y(), 0.5f, 1e-4f);
  Step(15);
  EXPECT_NEAR(y(), 0.0f, 1e-4f);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Sequences, JoinInsertIntervalAndCallbacksKeepTheirTimes) {
  Transform* other = GameObject::Create("O")->transform();
  std::vector<std::string> calls;
  auto mark = [&](std::string what) { return [&calls, what] { calls.push_back(what + "@" + std::to_string(Time::frameCount())); }; };
  Tween::Sequence()
      .AppendCallback(mark("begin"))
      .Append(Tween::LocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear))
      .Join(Tween::LocalMoveX(other, 1, 0.25f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback(mark("after-interval"))
      .InsertCallback(0.25f, mark("quarter"))
      .Insert(1.0f, Tween::LocalMoveZ(t, 2, 0.5f).SetEase(Ease::Linear))
      .OnComplete(mark("complete"));
  Step(15);
  EXPECT_NEAR(other->localPosition().x, 1.0f, 1e-4f) << "joined: same start, shorter";
  EXPECT_NEAR(y(), 0.5f, 1e-4f);
  Step(60);
  EXPECT_NEAR(t->localPosition().z, 1.0f, 1e-4f);
  Step(15);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin@1", "quarter@15", "after-interval@60", "complete@90"}));
}

TEST_F(Sequences, AChildWhoseTargetIsDestroyedIsSkippedAndTheRestPlays) {
  GameObject* doomed = GameObject::Create("Doomed");
  bool done = false;
  Tween::Sequence()
      .Append(Tween::LocalMoveX(doomed->transform(), 1, 0.5f))
      .Append(Tween::LocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear))
      .OnComplete([&] { done = true; });
  Step(10);
  Object::DestroyImmediate(doomed);
  Step(50);
  EXPECT_TRUE(done);
  EXPECT_NEAR(y(), 1.0f, 1e-4f);
}

TEST_F(Sequences, RefusesTweensThatAlreadyRunAndKillCompletesTheChildren) {
  TweenHandle running = Tween::LocalMoveX(t, 5, 1.0f);
  Step();
  Sequence s = Tween::Sequence().Append(running).Append(Tween::LocalMoveY(t, 3, 1.0f));
  EXPECT_TRUE(log.Contains("Sequence: cannot add a tween: the tween has already started")) << log.Dump();
  EXPECT_TRUE(running.IsActive()) << "left to run on its own";
  EXPECT_EQ(s.Duration(), 1.0f);
  s.Kill(true);
  EXPECT_NEAR(y(), 3.0f, 1e-5f);
}

}  // namespace
