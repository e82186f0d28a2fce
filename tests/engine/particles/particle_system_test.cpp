/*
 * Runs particle systems frame by frame and checks when they emit, when they count as stopped and
 * what happens at that moment. Make builds a system with short, fixed times and puts a
 * StopListener beside it, which notes the frame of each stop notice. With 0.5 s of emission and
 * 0.25 s of particle life, a system that does not loop is finished about 0.75 s after it starts,
 * and the step lengths in the tests are chosen around that. The last test reads the same settings
 * from scene content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class StopListener : public Behaviour, public IParticleSystemStoppedHandler {
  ENGINE_OBJECT(StopListener, Behaviour)
 public:
  // Keeps frame numbers and not a mere count, so tests can check when a notice came as well as how
  // often.
  void OnParticleSystemStopped() override { stops.push_back(Time::frameCount()); }
  std::vector<int> stops;
};

class Particles : public testsupport::EngineTest {
 protected:
  // A burst-like system: 0.5 s of emission, particles living 0.25 s.
  ParticleSystem* Make(const std::string& name, bool looping, ParticleSystemStopAction action,
                       GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform());
    // The object is inactive while its components are added and set. Activation at the end starts
    // play-on-awake, which would otherwise run with default values.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->duration = 0.5f;
    ps->looping = looping;
    ps->startLifetime = 0.25f;
    // At 40 particles per second and 0.25 s of life, about 10 are alive once the system has run
    // for a while.
    ps->rateOverTime = 40.0f;
    ps->stopAction = action;
    listener = go->AddComponent<StopListener>();
    go->SetActive(true);
    return ps;
  }
  // Belongs to the system made last; each call of Make replaces it.
  StopListener* listener = nullptr;
};

TEST_F(Particles, PlayOnAwakeRunsTheDurationThenStopsWhenTheLastParticleDies) {
  ParticleSystem* ps = Make("Burst", false, ParticleSystemStopAction::Callback);
  StopListener* l = listener;
  EXPECT_TRUE(ps->isPlaying());
  StepSeconds(0.3);
  EXPECT_GT(ps->particleCount(), 0);
  StepSeconds(0.3);  // past the duration: no emission, particles still alive
  EXPECT_FALSE(ps->isPlaying());
  // At 0.6 s emission has been over for 0.1 s, but particles born near 0.5 s live until about 0.75
  // s. In between the system is neither playing nor stopped, so the two queries are not opposites.
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_FALSE(ps->isStopped());
  EXPECT_TRUE(l->stops.empty());
  StepSeconds(0.3);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);
  ASSERT_EQ(l->stops.size(), 1u);
  StepSeconds(1);
  EXPECT_EQ(l->stops.size(), 1u) << "the notice comes once";
}

TEST_F(Particles, LoopingSystemPlaysUntilStopped) {
  ParticleSystem* ps = Make("Loop", true, ParticleSystemStopAction::Callback);
  StepSeconds(3);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_TRUE(listener->stops.empty());
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_GT(ps->particleCount(), 0) << "stop emitting keeps the live particles";
  // Longer than the 0.25 s life of a particle, so the last one dies and the notice follows.
  StepSeconds(0.3);
  EXPECT_EQ(listener->stops.size(), 1u);
}

TEST_F(Particles, StopAndClearNotifiesInTheNextFrame) {
  ParticleSystem* ps = Make("Loop", true, ParticleSystemStopAction::Callback);
  // A few frames of emission give the clearing below something to remove.
  Step(5);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(listener->stops.empty()) << "never inside Stop itself";
  const int frame = Time::frameCount();
  Step();
  ASSERT_EQ(listener->stops.size(), 1u);
  // Even with no particle left to wait for, the notice is put off to the next frame, so a caller
  // of Stop is not re-entered by its own handler.
  EXPECT_EQ(listener->stops[0], frame + 1);
}

TEST_F(Particles, ChildrenFollowOnlyWhenAsked) {
  ParticleSystem* root = Make("Root", true, ParticleSystemStopAction::None);
  ParticleSystem* child = Make("Child", true, ParticleSystemStopAction::None, root->gameObject());
  Step(5);
  // The first argument says whether child systems are included; false leaves the child running.
  root->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(child->isPlaying());
  root->Play(false);
  root->Clear(true);
  // Read before another step, since the child is still playing and would emit again.
  EXPECT_EQ(child->particleCount(), 0);
  root->Stop(true);
  EXPECT_FALSE(child->isPlaying());
  root->Play(true);
  EXPECT_TRUE(child->isPlaying());
  EXPECT_TRUE(root->isPlaying());
}

TEST_F(Particles, DeactivationStopsSilentlyAndPlayOnAwakeReplays) {
  ParticleSystem* ps = Make("Loop", true, ParticleSystemStopAction::Callback);
  Step(5);
  ps->gameObject()->SetActive(false);
  // Deactivation drops the live particles at once and counts as a full stop, but the stop action
  // is not run, as the three frames below show.
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);
  Step(3);
  EXPECT_TRUE(listener->stops.empty());
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());

  // playOnAwake is read at each activation and not just the first, so switching it off now keeps
  // the system stopped when the object comes back.
  ps->playOnAwake = false;
  ps->gameObject()->SetActive(false);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isStopped());
  ps->gameObject()->SetActive(false);
  ps->Play();
  EXPECT_TRUE(ps->isStopped()) << "an inactive system does not play";
}

TEST_F(Particles, DisableAndDestroyStopActions) {
  ParticleSystem* off = Make("Off", false, ParticleSystemStopAction::Disable);
  ParticleSystem* gone = Make("Gone", false, ParticleSystemStopAction::Destroy);
  // A Ref turns false once its object is destroyed, whereas the raw pointer gone must not be used
  // after the step.
  Ref<GameObject> goneObject(gone->gameObject());
  // One second is past the 0.75 s both systems need, so both stop actions have run.
  StepSeconds(1);
  EXPECT_FALSE(off->gameObject()->activeSelf());
  EXPECT_FALSE(goneObject);
}

TEST_F(Particles, SettingsLoadFromContent) {
  WriteContent("build.json", R"({"scenes": ["scenes/fx"]})");
  WriteContent("scenes/fx.scene.json", R"({"objects": [{"name": "Smoke", "components": [
    {"type": "ParticleSystem", "duration": 2, "looping": false, "playOnAwake": false, "stopAction": "Callback"}]}]})");
  // The build list has to be set before LoadScene, which takes an index into it. The entry
  // scenes/fx leads to the file scenes/fx.scene.json.
  SceneManager::SetBuildList(Content::LoadBuildList());
  SceneManager::LoadScene(0);
  auto* ps = GameObject::Find("Smoke")->GetComponent<ParticleSystem>();
  EXPECT_EQ(ps->duration, 2.0f);
  EXPECT_FALSE(ps->looping);
  EXPECT_EQ(ps->stopAction, ParticleSystemStopAction::Callback);
  // With playOnAwake false in the content, the system must not have started during loading, so the
  // setting is in place before the object wakes.
  EXPECT_TRUE(ps->isStopped());
}

}  // namespace
