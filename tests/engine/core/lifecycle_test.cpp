/*
 * Steps whole frames and compares the hooks that ran with the expected order, from loading or
 * creation through updates to destruction. Probe components append "name.Hook" to the shared list
 * behind Calls(), which the fixture empties before each test and which many tests clear again to
 * look at one phase alone. Small local Behaviour classes add the special cases: a hook that
 * throws, one that creates objects and one that steps a frame itself.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "support/engine_test.h"
#include "probe.h"

using namespace engine;
using testsupport::Calls;
using testsupport::Probe;

namespace {

class Lifecycle : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Add<Probe>();
    TypeRegistry::Add<testsupport::Quiet>();
    Calls().clear();
    // The expected lists contain one FixedUpdate per Step, so they depend on this interval.
    Time::SetFixedDeltaTime(1.0f / 60.0f);
  }
  // The label becomes the prefix of the recorded calls, so labels within a test should differ
  // wherever the order between objects matters.
  Probe* Make(const std::string& label, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(label);
    if (parent) go->transform()->SetParent(parent->transform());
    auto* p = go->AddComponent<Probe>();
    return p;
  }
};

TEST_F(Lifecycle, LoadedSceneRunsEveryAwakeBeforeAnyEnableThenStartBeforeUpdate) {
  WriteContent("build.json", R"({"scenes": ["scenes/a"]})");
  WriteContent("scenes/a.scene.json", R"({"objects": [
    {"name": "A", "components": [{"type": "Probe"}]},
    {"name": "B", "components": [{"type": "Probe"}], "children": [
      {"name": "C", "components": [{"type": "Probe"}]}]}]})");
  SceneManager::SetBuildList(Content::LoadBuildList());
  SceneManager::LoadScene(0);
  // C is a child of B and comes right after it. Since every Awake precedes the first OnEnable, an
  // OnEnable may rely on any object of the scene being awake.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Awake", "B.Awake", "C.Awake", "A.OnEnable", "B.OnEnable", "C.OnEnable"}));
  Calls().clear();
  Step();
  // Each pass covers all the objects before the next one begins; no object runs through its hooks
  // alone.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Start", "B.Start", "C.Start", "A.FixedUpdate", "B.FixedUpdate",
                                               "C.FixedUpdate", "A.Update", "B.Update", "C.Update", "A.LateUpdate",
                                               "B.LateUpdate", "C.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefReadsNone) {
  Probe* p = Make("P");
  Ref<Probe> ref(p);
  Ref<GameObject> go(p->gameObject());
  Step();
  Calls().clear();
  Object::Destroy(p->gameObject());
  EXPECT_TRUE(ref);  // still there until the frame ends
  Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(go);
  EXPECT_TRUE(ref == nullptr);
  // The object still gets a complete frame of updates after Destroy, then OnDisable and OnDestroy
  // when the frame closes.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"P.FixedUpdate", "P.Update", "P.LateUpdate", "P.OnDisable", "P.OnDestroy"}));
  Calls().clear();
  Step();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledSeconds) {
  Probe* p = Make("P");
  Ref<Probe> ref(p);
  Object::Destroy(p->gameObject(), 0.5f);
  StepSeconds(0.45);
  EXPECT_TRUE(ref);
  // The total is now 0.55 seconds, past the delay of 0.5; at 0.45 the object had to be alive. The
  // margin of 0.05 on both sides leaves room for whole frames.
  StepSeconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DeactivationRunsDisableAndReactivationRunsEnableWithoutSecondAwakeOrStart) {
  Probe* parent = Make("Parent");
  Probe* child = Make("Child", parent->gameObject());
  Step();
  Calls().clear();
  parent->gameObject()->SetActive(false);
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  // Only the parent's flag was changed. The child keeps its own, which is why it comes back
  // together with the parent.
  EXPECT_TRUE(child->gameObject()->activeSelf());
  // A frame while both are inactive adds nothing to the list, so no update hooks run for them.
  Step();
  parent->gameObject()->SetActive(true);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Parent.OnDisable", "Child.OnDisable", "Parent.OnEnable", "Child.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectIsNotAwokenUntilActivated) {
  GameObject* go = GameObject::Create("Late");
  go->SetActive(false);
  go->AddComponent<Probe>();
  EXPECT_TRUE(Calls().empty());
  go->SetActive(true);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Late.Awake", "Late.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourIsAwokenButNotEnabledOrStarted) {
  GameObject* go = GameObject::Create("D");
  // Switched off before the component is added. On an active object AddComponent would run Awake
  // and OnEnable at once, before SetEnabled(false) could take effect.
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  p->SetEnabled(false);
  go->SetActive(true);
  Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"D.Awake"}));
  p->SetEnabled(true);
  Step();
  // Enabling makes up for OnEnable and Start but does not repeat Awake, which had already run when
  // the object was activated.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"D.Awake", "D.OnEnable", "D.Start", "D.FixedUpdate", "D.Update", "D.LateUpdate"}));
}

TEST_F(Lifecycle, ErrorEscapingAHookIsLoggedAndTheFrameGoesOn) {
  class Thrower : public Behaviour {
    ENGINE_OBJECT(Thrower, Behaviour)
   public:
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject::Create("T")->AddComponent<Thrower>();
  Make("After");
  Step();
  EXPECT_TRUE(log.Contains("Thrower.Update on 'T' failed: boom")) << log.Dump();
  // "After" was created behind the throwing object, so its Update shows that the same pass carried
  // on past the error.
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "After.Update"), Calls().end());
}

TEST_F(Lifecycle, ExecutionOrderRunsLowerFirst) {
  class Early : public Behaviour {
    ENGINE_OBJECT(Early, Behaviour)
   public:
    void Update() override { Calls().push_back("Early.Update"); }
  };
  TypeRegistry::SetExecutionOrder("Early", -100);
  // Created before the Early object, so by creation order P would come first; only the order value
  // of -100 can reverse this.
  Make("P");
  GameObject::Create("E")->AddComponent<Early>();
  Step();
  std::vector<std::string> updates;
  for (auto& c : Calls())
    if (c.find(".Update") != std::string::npos) updates.push_back(c);
  EXPECT_EQ(updates, (std::vector<std::string>{"Early.Update", "P.Update"}));
  // The order is kept by type name in the registry and not in this test's objects, so it is set
  // back to 0.
  TypeRegistry::SetExecutionOrder("Early", 0);
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
  class Spawner : public Behaviour {
    ENGINE_OBJECT(Spawner, Behaviour)
   public:
    void Update() override {
      if (done) return;
      // Without this flag each frame would create another "New" and the second list would hold
      // extra calls.
      done = true;
      GameObject::Create("New")->AddComponent<Probe>();
    }
    bool done = false;
  };
  GameObject::Create("S")->AddComponent<Spawner>();
  Step();
  // Not started yet, so no LateUpdate in this frame.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"New.Awake", "New.OnEnable"}));
  Calls().clear();
  Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"New.Start", "New.FixedUpdate", "New.Update", "New.LateUpdate"}));
}

// A hook that turns later components off takes them out of the pass at once, and a frame stepped
// from inside a hook leaves the outer pass walking the same list (what the inner frame adds joins
// when the outer pass ends).
TEST_F(Lifecycle, UpdatePassSkipsWhatAnEarlierHookTurnsOffAndSurvivesANestedFrame) {
  class Filler : public Behaviour {
    ENGINE_OBJECT(Filler, Behaviour)
   public:
    void Update() override {}
  };
  class Meddler : public Behaviour {
    ENGINE_OBJECT(Meddler, Behaviour)
   public:
    void Update() override {
      Calls().push_back("M.Update");
      if (done) return;
      // Set before the nested Engine::Step, which calls this Update again. Set any later, the
      // nested call would step yet another frame, without end.
      done = true;
      disabled->SetEnabled(false);
      deactivated->gameObject()->SetActive(false);
      // Three ways of dropping out are tried on components that come later in the running pass:
      // disabled, deactivated and destroyed. None of them may be called any more, in the outer
      // pass or the nested one.
      Object::DestroyImmediate(destroyed->gameObject());
      // Enough newcomers to make the list grow.
      for (int i = 0; i < 64; ++i) GameObject::Create("New")->AddComponent<Filler>();
      GameObject::Create("N")->AddComponent<Probe>();
      Engine::Step();
    }
    Probe* disabled = nullptr;
    Probe* deactivated = nullptr;
    Probe* destroyed = nullptr;
    bool done = false;
  };
  // Created first so that its Update runs ahead of the components it turns off.
  auto* m = GameObject::Create("M")->AddComponent<Meddler>();
  m->disabled = Make("D");
  m->deactivated = Make("A");
  m->destroyed = Make("X");
  Make("P");
  Step();
  std::vector<std::string> updates;
  for (const std::string& c : Calls())
    if (c.find(".Update") != std::string::npos) updates.push_back(c);
  // The outer pass: M, then P; the nested frame: M (done), N is not started yet, P.
  EXPECT_EQ(updates, (std::vector<std::string>{"M.Update", "M.Update", "P.Update", "P.Update"}));
  Calls().clear();
  Step();
  updates.clear();
  for (const std::string& c : Calls())
    if (c.find(".Update") != std::string::npos) updates.push_back(c);
  // N has started by now and runs after P because it joined the list later. The 64 fillers run too
  // but record nothing.
  EXPECT_EQ(updates, (std::vector<std::string>{"M.Update", "P.Update", "N.Update"}));
}

}  // namespace
