/*
 * Exercises object pools from recipe to reuse. A PoolRecipe names a prefab and a starting size, a
 * PoolingManager makes a Pool per recipe in its creation step, and instances leave by Request and
 * come back by Dispose. The fixture writes prefabs and recipes as content files and loads them
 * through the engine, so types must be registered first. Instances record their leave and return
 * events in a shared list, which lets the tests check the order of state changes. Wrong types,
 * duplicate or unknown recipes, throwing callbacks and destroyed pools are covered as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "foundation/pooling/particle_poolable.h"
#include "foundation/pooling/pool.h"
#include "foundation/pooling/pool_recipe.h"
#include "foundation/pooling/pooling_manager.h"
#include "foundation/register_types.h"
#include "support/engine_test.h"

using namespace engine;
using zelto::ParticlePoolable;
using zelto::Pool;
using zelto::PoolingManager;
using zelto::PoolRecipe;
using zelto::StandardPoolable;

namespace {

// One list shared by the Bat handlers and the request callbacks, so their entries show the true
// order between them. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// A pooled template's root that records what it sees of its own state.
class Bat : public StandardPoolable {
  ENGINE_OBJECT(Bat, StandardPoolable)
 public:
  void Awake() override {
    // The handlers note the object's state at the moment of the event, so the tests can tell
    // whether the event came before or after the state change.
    PoolLeaveEvent.Subscribe([this](StandardPoolable* p) {
      Events().push_back(std::string("leave active=") + (gameObject()->activeSelf() ? "1" : "0"));
    });
    PoolReturnEvent.Subscribe([this](StandardPoolable* p) {
      Events().push_back(std::string("return active=") + (gameObject()->activeSelf() ? "1" : "0") +
                         " inside=" + (insidePool ? "1" : "0"));
    });
  }
};

// Shares its base with Bat but is used by no prefab, so a request for it can only be a type
// mismatch.
class Crow : public StandardPoolable {
  ENGINE_OBJECT(Crow, StandardPoolable)
};

class Pooling : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zelto::RegisterFoundationTypes();
    // The prefabs below name their components by type string, so these types are registered before
    // any prefab is loaded.
    TypeRegistry::Add<Bat>();
    TypeRegistry::Add<Crow>();
    Events().clear();
    WriteContent("prefabs/bat.prefab.json", R"({"root": {"name": "Bat", "components": [{"type": "Bat"}]}})");
    WriteContent("prefabs/fx.prefab.json", R"({"root": {"name": "Fx", "components": [
      {"type": "ParticlePoolable"},
      {"type": "ParticleSystem", "duration": 0.5, "looping": false, "startLifetime": 0.25, "rateOverTime": 20}]}})");
  }

  // Writes the recipe file and then loads it as an asset. The size goes into the JSON unchecked,
  // so negative sizes reach the recipe as well.
  PoolRecipe* Recipe(const std::string& name, int size, const std::string& prefab = "bat") {
    WriteContent("assets/pools/" + name + ".asset.json",
                 R"({"type": "PoolRecipe", "startingPoolSize": )" + std::to_string(size) +
                     R"(, "poolablePrefab": {"prefab": ")" + prefab + R"("}})");
    return Content::LoadAsset<PoolRecipe>("pools/" + name);
  }

  // A manager whose creation step makes pools for `recipes`.
  PoolingManager* Manager(std::vector<PoolRecipe*> recipes, std::vector<PoolingManager::ParentRecipePair> parented = {}) {
    GameObject* go = GameObject::Create("Pools");
    // The object is inactive while the component is added and filled, which holds back the
    // manager's creation step. Switching it on runs that step with the lists complete; on an
    // active object it would run before any recipe was there.
    go->SetActive(false);
    auto* manager = go->AddComponent<PoolingManager>();
    for (PoolRecipe* r : recipes) manager->poolRecipes.emplace_back(r);
    manager->parentedRecipes = std::move(parented);
    go->SetActive(true);
    return manager;
  }

  // Counts exact name matches in the active scene, including inactive objects, so instances
  // waiting in a pool are counted too.
  static int CountNamed(const std::string& name) {
    int n = 0;
    SceneManager::GetActiveScene()->ForEachObject([&](GameObject* go) { n += go->name() == name ? 1 : 0; });
    return n;
  }
};

// The requested size and the number of instances expected from it. They differ for a negative
// size: -2 makes none.
struct SizeCase {
  int startingPoolSize;
  int made;
};

class PoolSizes : public Pooling, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PoolSizes, CreationStepMakesTheStartingInstancesInactiveUnderANewParent) {
  PoolRecipe* recipe = Recipe("bat", GetParam().startingPoolSize);
  PoolingManager* manager = Manager({recipe});
  Pool* pool = manager->GetPool(recipe);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(int(pool->waitingCount()), GetParam().made);
  Transform* parent = pool->poolableParent();
  ASSERT_NE(parent, nullptr);
  // The parent takes its name from the template's root object, "Bat", and not from the recipe.
  EXPECT_EQ(parent->name(), "Bat_Parent");
  EXPECT_EQ(parent->parent(), manager->transform());
  // Fatal, because the loop below runs over the children, and a wrong count would make its checks
  // misleading.
  ASSERT_EQ(parent->childCount(), GetParam().made);
  for (int i = 0; i < parent->childCount(); ++i) {
    auto* bat = parent->GetChild(i)->GetComponent<Bat>();
    ASSERT_NE(bat, nullptr);
    EXPECT_FALSE(bat->gameObject()->activeSelf());
    EXPECT_TRUE(bat->insidePool);
    EXPECT_EQ(bat->pool, pool);
    EXPECT_EQ(bat->poolParent.Get(), parent);
  }
  // Sizes of zero and below are accepted silently as well.
  EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(Sizes, PoolSizes, ::testing::Values(SizeCase{3, 3}, SizeCase{0, 0}, SizeCase{-2, 0}));

TEST_F(Pooling, RequestTakesTheOldestOnlyWhileTwoOrMoreWait) {
  // Needed for the message about running short, which is logged only in development builds.
  Application::SetIsDevelopmentBuild(true);
  PoolRecipe* recipe = Recipe("bat", 3);
  PoolingManager* manager = Manager({recipe});
  Transform* parent = manager->GetPool(recipe)->poolableParent();
  std::vector<StandardPoolable*> made;
  // The children are collected in the order they were made, which is also the order in which they
  // wait.
  for (int i = 0; i < 3; ++i) made.push_back(parent->GetChild(i)->GetComponent<StandardPoolable>());

  EXPECT_EQ(manager->Request(recipe), made[0]);
  EXPECT_EQ(manager->Request(recipe), made[1]);
  EXPECT_TRUE(log.entries().empty()) << log.Dump();
  // Two requests have brought the queue from three down to one. With a single instance waiting the
  // pool makes a new one instead of handing out the last.
  StandardPoolable* third = manager->Request(recipe);
  EXPECT_NE(third, made[2]) << "a lone waiting instance stays queued";
  EXPECT_TRUE(third->gameObject()->activeSelf());
  EXPECT_FALSE(made[2]->gameObject()->activeSelf());
  EXPECT_EQ(manager->GetPool(recipe)->waitingCount(), 1u);
  EXPECT_EQ(log.Count("Pool | No more inactive objects inside pool with parent: Bat_Parent"), 1) << log.Dump();

  // The made-on-demand instance joins the queue when it comes back.
  third->Dispose();
  EXPECT_EQ(manager->GetPool(recipe)->waitingCount(), 2u);
  // The two waiting are now made[2] and the returned third. made[2] has waited longer, so it goes
  // first.
  EXPECT_EQ(manager->Request(recipe), made[2]);
}

TEST_F(Pooling, RunningShortLogsOnlyInDevelopmentBuilds) {
  PoolRecipe* recipe = Recipe("bat", 0);
  PoolingManager* manager = Manager({recipe});
  // With an empty pool this request also has to make an instance, but outside a development build
  // it does so without a message.
  manager->Request(recipe);
  EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(Pooling, CallbackSeesTheInstanceInactiveAndEventsFollowTheStateChange) {
  PoolRecipe* recipe = Recipe("bat", 3);
  PoolingManager* manager = Manager({recipe});
  // The callback runs before the instance is switched on or marked as outside the pool, so a
  // position set here is in place before the object becomes active.
  StandardPoolable* bat = manager->Request(recipe, [](StandardPoolable* p) {
    Events().push_back(std::string("callback active=") + (p->gameObject()->activeSelf() ? "1" : "0") +
                       " inside=" + (p->insidePool ? "1" : "0"));
    p->transform()->SetPosition(Vector3(4, 0, 2));
  });
  EXPECT_FALSE(bat->insidePool);
  EXPECT_EQ(bat->transform()->position(), Vector3(4, 0, 2));
  bat->Dispose();
  // Both events fire after the change they announce: on leaving the object is already active, and
  // on return it is already inactive and marked as inside.
  EXPECT_EQ(Events(), (std::vector<std::string>{"callback active=0 inside=1", "leave active=1", "return active=0 inside=1"}));
}

TEST_F(Pooling, SecondDisposeChangesNothing) {
  PoolRecipe* recipe = Recipe("bat", 3);
  PoolingManager* manager = Manager({recipe});
  Pool* pool = manager->GetPool(recipe);
  StandardPoolable* bat = manager->Request(recipe);
  bat->Dispose();
  // The instance is already waiting. Queuing it again would make the count four and could hand the
  // same object to two users.
  bat->Dispose();
  EXPECT_EQ(pool->waitingCount(), 3u);
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "return active=0 inside=1"), 1);
  // Three distinct instances wait: two requests give two different ones.
  StandardPoolable* a = manager->Request(recipe);
  StandardPoolable* b = manager->Request(recipe);
  EXPECT_NE(a, b);
}

TEST_F(Pooling, ReturnGoesBackUnderThePoolParentKeepingTheWorldPosition) {
  PoolRecipe* recipe = Recipe("bat", 2);
  PoolingManager* manager = Manager({recipe});
  Transform* parent = manager->GetPool(recipe)->poolableParent();
  StandardPoolable* bat = manager->Request(recipe);
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetPosition(Vector3(10, 0, 0));
  // Passing false keeps the local position, so the bat moves with its new parent to (10, 0, 0) in
  // the world.
  bat->transform()->SetParent(holder->transform(), false);
  bat->Dispose();
  EXPECT_EQ(bat->transform()->parent(), parent);
  // Going back under the pool's parent keeps the world position, so the instance does not jump
  // back to where it was before.
  EXPECT_EQ(bat->transform()->position(), Vector3(10, 0, 0));
}

TEST_F(Pooling, DisposeWithoutAPoolDestroysTheObject) {
  auto* placed = GameObject::Create("Placed")->AddComponent<Bat>();
  // A Ref tests as false once its object is destroyed, so it can still be checked after the step,
  // unlike a raw pointer.
  Ref<GameObject> go(placed->gameObject());
  placed->Dispose();
  Step();
  EXPECT_FALSE(go);
}

TEST_F(Pooling, RequestOfTheWrongTypeIsRefusedAndNothingLeavesThePool) {
  PoolRecipe* recipe = Recipe("bat", 3);
  PoolingManager* manager = Manager({recipe});
  // The type is checked before anything is taken from the queue, so the count stays at three and
  // no event fires. The request through the recipe takes the same path, hence two identical
  // messages.
  EXPECT_EQ(manager->Request<Crow>(recipe), nullptr);
  EXPECT_EQ(recipe->Request<Crow>(), nullptr);
  EXPECT_EQ(manager->GetPool(recipe)->waitingCount(), 3u);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(log.Count("Pool | Request<Crow>: the template of recipe 'pools/bat' is a Bat"), 2) << log.Dump();

  Bat* bat = recipe->Request<Bat>();
  ASSERT_NE(bat, nullptr);
  EXPECT_TRUE(bat->gameObject()->activeSelf());
  // A base type of the template's component is accepted as well; only an unrelated type is
  // refused.
  EXPECT_NE(recipe->Request<StandardPoolable>(), nullptr);
}

TEST_F(Pooling, SecondPoolForARecipeMakesNothingAndTheRestAreStillMade) {
  PoolRecipe* bats = Recipe("bat", 2);
  PoolRecipe* crows = Recipe("crow", 1, "fx");
  // The repeated recipe is logged and skipped, and the creation step goes on to the crow recipe
  // after it.
  PoolingManager* manager = Manager({bats, bats, crows});
  EXPECT_EQ(manager->GetPool(bats)->waitingCount(), 2u);
  EXPECT_TRUE(manager->HasPool(crows));
  EXPECT_EQ(CountNamed("Bat(Clone)"), 2) << "no stray instances of the refused pool";
  EXPECT_EQ(CountNamed("Bat_Parent"), 1);
  EXPECT_EQ(log.Count("recipe 'pools/bat' already has a pool"), 1) << log.Dump();

  // A direct call reports the duplicate by throwing, unlike the creation step. The counts below
  // show that it leaves no instances or parent behind.
  EXPECT_THROW(manager->CreatePool(bats, nullptr), std::invalid_argument);
  EXPECT_EQ(CountNamed("Bat(Clone)"), 2);
  EXPECT_EQ(CountNamed("Bat_Parent"), 1);
}

TEST_F(Pooling, UnknownRecipeThrowsAndPoolsAreNeverMadeOnDemand) {
  PoolingManager* manager = Manager({});
  // Loaded after the manager's creation step, so no pool exists for it and the request must not
  // make one.
  PoolRecipe* recipe = Recipe("bat", 2);
  EXPECT_THROW(manager->Request(recipe), std::out_of_range);
  EXPECT_FALSE(manager->HasPool(recipe));
  EXPECT_EQ(CountNamed("Bat(Clone)"), 0);
}

TEST_F(Pooling, ParentedRecipeWaitsUnderTheGivenParentAndTheManagerGoesToTheRoot) {
  GameObject* level = GameObject::Create("Level");
  GameObject* shelf = GameObject::Create("Shelf");
  PoolRecipe* recipe = Recipe("bat", 2);
  GameObject* go = GameObject::Create("Pools");
  go->transform()->SetParent(level->transform());
  go->SetActive(false);
  auto* manager = go->AddComponent<PoolingManager>();
  manager->parentedRecipes.push_back({recipe, shelf->transform()});
  go->SetActive(true);
  // The manager was placed under Level and moves itself to the root during its creation step.
  EXPECT_EQ(manager->transform()->parent(), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects(), (std::vector<GameObject*>{go, level, shelf}))
      << "the first root object";
  EXPECT_EQ(shelf->transform()->childCount(), 2);
  // The waiting instances use the given shelf, so no parent of their own is made for them.
  EXPECT_EQ(CountNamed("Bat_Parent"), 0);
}

TEST_F(Pooling, CallbackErrorReachesTheCallerAndTheInstanceStaysInThePool) {
  PoolRecipe* recipe = Recipe("bat", 3);
  PoolingManager* manager = Manager({recipe});
  EXPECT_THROW(manager->Request(recipe, [](StandardPoolable*) { throw std::runtime_error("bad data"); }),
               std::runtime_error);
  // The exception passes through the request before the instance has left the queue, so all three
  // still wait and no leave event was recorded.
  EXPECT_EQ(manager->GetPool(recipe)->waitingCount(), 3u);
  EXPECT_TRUE(Events().empty());
}

TEST_F(Pooling, DestroyedWaitingInstanceLeavesTheQueue) {
  PoolRecipe* recipe = Recipe("bat", 3);
  PoolingManager* manager = Manager({recipe});
  Transform* parent = manager->GetPool(recipe)->poolableParent();
  Object::Destroy(parent->GetChild(0)->gameObject());
  // The destruction is carried out during this step, after which the queue must no longer hold the
  // dead instance.
  Step();
  EXPECT_EQ(manager->GetPool(recipe)->waitingCount(), 2u);
  EXPECT_NE(manager->Request(recipe), nullptr);
}

TEST_F(Pooling, InstancesOutlivingThePoolAreDestroyedOnDispose) {
  PoolRecipe* recipe = Recipe("bat", 2);
  PoolingManager* manager = Manager({recipe});
  StandardPoolable* bat = manager->Request(recipe);
  // Detached first, because destroying the manager's object also destroys its children, and this
  // bat has to survive that.
  bat->transform()->SetParent(nullptr);
  Ref<GameObject> batObject(bat->gameObject());
  Object::Destroy(manager->gameObject());
  Step();
  ASSERT_TRUE(batObject);
  // The pool clears this pointer in instances that are still in use. Dispose then treats the bat
  // as one without a pool and destroys it, instead of reaching into a pool that is gone.
  EXPECT_EQ(bat->pool, nullptr);
  bat->Dispose();
  Step();
  EXPECT_FALSE(batObject);
}

TEST_F(Pooling, RecipeRequestsGoThroughTheScenesManager) {
  PoolRecipe* recipe = Recipe("bat", 2);
  // No manager exists in the scene yet, so the recipe has nowhere to send the request and throws.
  EXPECT_THROW(recipe->Request(), std::runtime_error);
  Manager({recipe});
  EXPECT_NE(recipe->Request(), nullptr);
}

TEST_F(Pooling, ParticleEffectPlaysWhenRequestedAndReturnsWhenItStops) {
  PoolRecipe* recipe = Recipe("fx", 2, "fx");
  PoolingManager* manager = Manager({recipe});
  auto* fx = manager->Request<ParticlePoolable>(recipe);
  ASSERT_NE(fx, nullptr);
  ASSERT_TRUE(fx->particle);
  EXPECT_TRUE(fx->particle->isPlaying());
  // The prefab does not set a stop action; the poolable chooses the callback, which is how it
  // learns that the effect has ended and returns itself.
  EXPECT_EQ(fx->particle->stopAction, ParticleSystemStopAction::Callback);
  EXPECT_TRUE(RunUntil([&] { return fx->insidePool; }, 120));
  EXPECT_FALSE(fx->gameObject()->activeSelf());
  EXPECT_EQ(manager->GetPool(recipe)->waitingCount(), 2u);
  // 0.5 s of emission, then the last particle lives out its 0.25 s.
  EXPECT_GT(Time::time(), 0.5f);
  // Emission and the last particle's life add up to 0.75 s, which leaves a margin of 0.05 s for
  // whole steps.
  EXPECT_LT(Time::time(), 0.8f);

  // The waiting instances did not play while inactive; the next use plays again.
  auto* again = manager->Request<ParticlePoolable>(recipe);
  // This is the other instance, which has waited since the pool was made, because the first one
  // rejoined the queue behind it.
  EXPECT_TRUE(again->particle->isPlaying());
}

}  // namespace
