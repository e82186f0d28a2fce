// Scenes: the build list, synchronous and asynchronous loads, kept objects, failures, events.
#include "engine/core/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "probe.h"
#include "support/engine_test.h"

using namespace engine;
using testsupport::Calls;
using testsupport::Probe;

namespace {

using List = std::vector<std::string>;

// Asks for a scene load in its first Update; marks its Update and LateUpdate.
class Loader : public Behaviour {
  ENGINE_OBJECT(Loader, Behaviour)
 public:
  // Leaves one mark per frame, and a second one on the frame that asks for a load. A negative
  // index ends the method after the first mark.
  void Update() override {
    Calls().push_back("Loader.Update");
    if (index < 0) return;
    // std::exchange stores -1 before LoadScene is entered, so the request goes out once even
    // though Update runs again in later frames.
    SceneManager::LoadScene(std::exchange(index, -1));
    // Written right after the request, this mark shows which scene is active while Update is still
    // running. In a frame the old scene is expected here, which proves that LoadScene deferred the
    // switch.
    Calls().push_back("Loader.asked; active " + SceneManager::GetActiveScene()->name());
  }
  void LateUpdate() override { Calls().push_back("Loader.LateUpdate"); }
  // Build index to load, or -1 for none. Set it after AddComponent and before the next Step.
  int index = -1;
};

// Asks for an asynchronous load of scene 1 in its first Update.
class Asker : public Behaviour {
  ENGINE_OBJECT(Asker, Behaviour)
 public:
  void Update() override {
    // The empty shared_ptr doubles as the "not asked yet" flag, so later Updates start no second
    // load. op itself is dereferenced unchecked and must be set before the first Step.
    if (!*op) *op = SceneManager::LoadSceneAsync(1);
  }
  // Points at a variable of the test, which has to outlive the frames in which this component
  // updates.
  std::shared_ptr<AsyncOperation>* op = nullptr;
};

// Scene events and Probe callbacks go into the one Calls() list, so a single comparison checks
// their order relative to each other.
class Scenes : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The scene files below name their component by the string "Probe", so the type is registered
    // before a load reads them.
    TypeRegistry::Add<Probe>();
    Time::SetFixedDeltaTime(1.0f);  // no fixed step in these short runs
    WriteContent("build.json", R"({"scenes": ["scenes/a", "scenes/b", "scenes/bad"]})");
    WriteContent("scenes/a.scene.json", R"({"objects": [
      {"name": "A", "components": [{"type": "Probe"}]}]})");
    WriteContent("scenes/b.scene.json", R"({"objects": [
      {"name": "B1", "components": [{"type": "Probe"}]},
      {"name": "B2", "components": [{"type": "Probe"}]}]})");
    // The valid object stands before the faulty one, so the failure test can check that an object
    // already read from the file leaves no trace either. The fault is a number in the label field.
    WriteContent("scenes/bad.scene.json", R"({"objects": [
      {"name": "Good", "components": [{"type": "Probe"}]},
      {"name": "Broken", "components": [{"type": "Probe", "label": 12}]}]})");
    // Reads back the build.json written above, so the write has to come first. Position in the
    // list is the build index: a is 0, b is 1, bad is 2.
    SceneManager::SetBuildList(Content::LoadBuildList());
    SceneManager::sceneLoaded.Subscribe([](Scene* s, LoadSceneMode mode) {
      Calls().push_back("loaded " + s->name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    SceneManager::sceneUnloaded.Subscribe([](Scene* s) { Calls().push_back("unloaded " + s->name()); });
    // Either scene may be null. The first load of a test has no previous scene and is written as
    // "active none -> a".
    SceneManager::activeSceneChanged.Subscribe([](Scene* from, Scene* to) {
      Calls().push_back("active " + (from ? from->name() : std::string("none")) + " -> " + (to ? to->name() : std::string("none")));
    });
    // Cleared last, so a test's list starts with its own first load.
    Calls().clear();
  }

  // Inactive probes are included by default, so a name that is absent means the object is in no
  // searched scene, not merely switched off.
  static std::vector<std::string> ProbeNames(bool includeInactive = true) {
    std::vector<std::string> out;
    for (Probe* p : FindObjectsOfType<Probe>(includeInactive)) out.push_back(p->name());
    return out;
  }
};

TEST_F(Scenes, TheBuildListNamesScenesByIndex) {
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
  EXPECT_EQ(Content::LoadBuildList(), (List{"scenes/a", "scenes/b", "scenes/bad"}));
  SceneManager::LoadScene(1);
  Scene* s = SceneManager::GetActiveScene();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name(), "b");
  EXPECT_EQ(s->path(), "scenes/b");
  EXPECT_EQ(s->buildIndex(), 1);
  EXPECT_TRUE(s->isLoaded());
  EXPECT_EQ(s->objectCount(), 2u);

  // The valid indices are 0 to 2. An index outside them records an error and leaves the active
  // scene as it was, down to the same Scene pointer.
  SceneManager::LoadScene(7);
  ASSERT_EQ(SceneManager::loadErrors().size(), 1u);
  EXPECT_NE(SceneManager::loadErrors()[0].find("no scene with build index 7"), std::string::npos)
      << SceneManager::loadErrors()[0];
  EXPECT_EQ(SceneManager::GetActiveScene(), s);

  // Here "scenes" is a string instead of an array. The reader reports this by throwing, unlike
  // LoadScene, which records its error; the message has to name the file.
  WriteContent("build.json", R"({"scenes": "scenes/a"})");
  try {
    (void)Content::LoadBuildList();
    ADD_FAILURE() << "a bad build list loaded";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("build.json"), std::string::npos) << e.what();
  }
}

TEST_F(Scenes, SingleLoadBetweenFramesCompletesAtOnceAndDestroysTheOldSceneFirst) {
  SceneManager::LoadScene(0);
  GameObject* kept = GameObject::Create("K");
  kept->AddComponent<Probe>();
  Object::DontDestroyOnLoad(kept);
  // The Ref turns false once its object is destroyed, so it can be tested after the load, where a
  // raw pointer would dangle.
  Ref<GameObject> a(GameObject::Find("A"));
  ASSERT_TRUE(a);
  // Lets A and K run their Start now. That is why K has an Update but no Start in the list after
  // the load.
  Step();
  Calls().clear();

  SceneManager::LoadScene(1);
  // The order has three rules: the old scene is gone before the first new Awake, both Awakes come
  // before either OnEnable, and the loaded event precedes the change of active scene.
  EXPECT_EQ(Calls(), (List{"A.OnDisable", "A.OnDestroy", "unloaded a",                           //
                           "B1.Awake", "B2.Awake", "B1.OnEnable", "B2.OnEnable", "loaded b single",  //
                           "active a -> b"}));
  EXPECT_FALSE(a);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "b");
  // The scene that holds K is not counted, although kept->scene() returns it.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  ASSERT_TRUE(kept->scene());
  EXPECT_EQ(kept->scene()->name(), "DontDestroyOnLoad");
  EXPECT_TRUE(kept->activeInHierarchy());
  // The search lists K after the objects of the loaded scene, while the update order below has K
  // first. The two orders are independent.
  EXPECT_EQ(ProbeNames(), (List{"B1", "B2", "K"}));

  Calls().clear();
  Step();
  EXPECT_EQ(Calls(), (List{"B1.Start", "B2.Start", "K.Update", "B1.Update", "B2.Update", "K.LateUpdate",
                           "B1.LateUpdate", "B2.LateUpdate"}));
}

TEST_F(Scenes, SingleLoadAskedForDuringAFrameCompletesInThatFramesScenePhase) {
  SceneManager::LoadScene(0);
  GameObject* go = GameObject::Create("Loader");
  go->AddComponent<Loader>()->index = 1;
  // Without this the Loader would go down with scene a and could mark neither its LateUpdate nor
  // the second frame.
  Object::DontDestroyOnLoad(go);
  Calls().clear();
  Step();
  // The switch falls between the Updates and the LateUpdates of one frame.
  EXPECT_EQ(Calls(), (List{"A.Start", "A.Update", "Loader.Update", "Loader.asked; active a",         //
                           "A.OnDisable", "A.OnDestroy", "unloaded a",                               //
                           "B1.Awake", "B2.Awake", "B1.OnEnable", "B2.OnEnable", "loaded b single",  //
                           "active a -> b", "Loader.LateUpdate"}))
      << "A has no LateUpdate any more and B1, B2 start in the next frame";
  Calls().clear();
  Step();
  EXPECT_EQ(Calls(), (List{"B1.Start", "B2.Start", "Loader.Update", "B1.Update", "B2.Update",
                           "Loader.LateUpdate", "B1.LateUpdate", "B2.LateUpdate"}));
}

TEST_F(Scenes, AdditiveLoadKeepsTheLoadedScenesAndTheActiveOne) {
  SceneManager::LoadScene(0);
  SceneManager::LoadScene(1, LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "a");
  EXPECT_EQ(ProbeNames(), (List{"A", "B1", "B2"}));
  // The additive load adds no "active" entry, since a stays the active scene.
  EXPECT_EQ(Calls(), (List{"A.Awake", "A.OnEnable", "loaded a single", "active none -> a",  //
                           "B1.Awake", "B2.Awake", "B1.OnEnable", "B2.OnEnable", "loaded b additive"}));
}

TEST_F(Scenes, AsyncLoadTakesOneStepPerFrame) {
  SceneManager::LoadScene(0);
  Calls().clear();
  auto op = SceneManager::LoadSceneAsync(1);
  int completed = 0;
  op->completed.Subscribe([&](AsyncOperation& o) {
    ++completed;
    EXPECT_TRUE(o.isDone());
  });
  // One sample before any frame and one after each of the four Steps, hence five values in each
  // expected list.
  std::vector<float> progress{op->progress()};
  std::vector<bool> done{op->isDone()};
  for (int i = 0; i < 4; ++i) {
    Step();
    progress.push_back(op->progress());
    done.push_back(op->isDone());
  }
  // Frame one brings 0.45, frame two 0.9, and frame three activates the scene and ends at 1. The
  // fourth frame shows that a finished operation stays put and does not raise completed again.
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.45f, 0.9f, 1.0f, 1.0f}));
  EXPECT_EQ(done, (std::vector<bool>{false, false, false, true, true}));
  EXPECT_FALSE(op->failed());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "b");
  EXPECT_EQ(Calls(), (List{"A.Start", "A.Update", "A.LateUpdate",  //
                           "A.Update", "A.LateUpdate",             //
                           "A.Update", "A.OnDisable", "A.OnDestroy", "unloaded a", "B1.Awake", "B2.Awake",
                           "B1.OnEnable", "B2.OnEnable", "loaded b single", "active a -> b",  //
                           "B1.Start", "B2.Start", "B1.Update", "B2.Update", "B1.LateUpdate", "B2.LateUpdate"}));
}

TEST_F(Scenes, AsyncLoadWithoutSceneActivationHoldsAtNinetyPercent) {
  SceneManager::LoadScene(0);
  auto op = SceneManager::LoadSceneAsync(1);
  op->allowSceneActivation = false;
  // Two frames are enough to reach 0.9; the other ten show that the operation waits there for as
  // long as activation is withheld.
  Step(12);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "a");
  EXPECT_EQ(ProbeNames(), (List{"A"}));  // built, but in no loaded scene and not awake
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "B1.Awake"), 0);
  op->allowSceneActivation = true;
  // Reading and building are already done, so one frame completes the load.
  Step();
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(ProbeNames(), (List{"B1", "B2"}));
}

TEST_F(Scenes, AsyncLoadAskedForDuringAFrameReadsTheFileInThatFrame) {
  SceneManager::LoadScene(0);
  std::shared_ptr<AsyncOperation> op;
  GameObject::Create("Asker")->AddComponent<Asker>()->op = &op;
  Step();
  ASSERT_TRUE(op);
  // The request is made in Update, ahead of the same frame's scene phase, so the first step is
  // already taken when Step returns. The load takes three frames in all, as it does when asked for
  // between frames.
  EXPECT_FLOAT_EQ(op->progress(), 0.45f);
  Step();
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "b");
}

// A failing file leaves the loaded scene as it was and records one error naming the file, the
// object, the component and the field; none of the file's objects stays anywhere.
TEST_F(Scenes, ASceneFileThatFailsLeavesTheOldSceneLoadedAndRecordsTheError) {
  SceneManager::LoadScene(0);
  Step();
  Calls().clear();
  Scene* a = SceneManager::GetActiveScene();

  // The same bad file is loaded in three ways: at once, from within a frame, and asynchronously.
  // Each must add exactly one error.
  SceneManager::LoadScene(2);  // between frames
  GameObject::Create("Loader")->AddComponent<Loader>()->index = 2;
  Step();  // during a frame
  auto op = SceneManager::LoadSceneAsync(2);
  Step(3);
  // A failed operation still counts as done, so code that waits on isDone() does not wait forever;
  // failed() tells the two outcomes apart.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());

  const auto& errors = SceneManager::loadErrors();
  ASSERT_EQ(errors.size(), 3u);
  for (const std::string& e : errors) {
    EXPECT_NE(e.find("scenes/bad.scene.json"), std::string::npos) << e;
    EXPECT_NE(e.find("object 'Broken'"), std::string::npos) << e;
    EXPECT_NE(e.find("component 'Probe'"), std::string::npos) << e;
    EXPECT_NE(e.find("field 'label'"), std::string::npos) << e;
  }
  EXPECT_EQ(log.CountOfType(LogType::Error), 3) << log.Dump();
  EXPECT_EQ(SceneManager::GetActiveScene(), a);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_TRUE(GameObject::Find("A"));
  EXPECT_EQ(ProbeNames(), (List{"A"}));
  for (const std::string& c : Calls()) {
    EXPECT_EQ(c.find("Good"), std::string::npos) << c;
    EXPECT_EQ(c.find("Broken"), std::string::npos) << c;
    EXPECT_EQ(c.find("A.OnDisable"), std::string::npos) << c;
    // "loaded" is also part of "unloaded", so this one search rules out both events.
    EXPECT_EQ(c.find("loaded"), std::string::npos) << c;
  }
}

}  // namespace
