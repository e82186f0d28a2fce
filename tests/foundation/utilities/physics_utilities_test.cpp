/*
 * Exercises the layer-mask, rigidbody look-up, overlap and agent-arrival helpers. The mask cases
 * are pure bit arithmetic and run without the engine; the other tests use a fixture that builds
 * small scenes of sphere colliders, runs a query and compares names or component pointers. The
 * views an overlapper returns share one buffer, so a test has to read or copy a view before the
 * next query, while a callback walk must survive queries made inside it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "foundation/utilities/zelto_agent_extensions.h"
#include "foundation/utilities/zelto_layer_mask_extensions.h"
#include "foundation/utilities/zelto_misc_extensions.h"
#include "foundation/utilities/zelto_physics_utilities.h"
#include "support/engine_test.h"

using namespace engine;
using zelto::ZeltoLayerMaskExtensions;
using Utils = zelto::ZeltoPhysicsUtilities;

namespace {

// Layer-mask tests: the same layers through the list and the mask forms.
struct MaskCase {
  const char* name;
  int mask;
  std::vector<int> layers;
  // Expected answers. An empty list holds all of its layers trivially but has none to match, so
  // EmptyList expects true and then false.
  bool all, any;
};

class LayerMasks : public ::testing::TestWithParam<MaskCase> {};

TEST_P(LayerMasks, ListAndMaskFormsAgree) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(ZeltoLayerMaskExtensions::HasAllLayers(c.mask, std::span<const int>(c.layers)), c.all);
  EXPECT_EQ(ZeltoLayerMaskExtensions::HasAnyLayer(c.mask, std::span<const int>(c.layers)), c.any);
  int other = 0;
  // Folds the list into one mask, with the low five bits of each layer as the shift count. {3, 5}
  // gives 8 | 32 = 40, and 35 sets bit 3. Shifting an unsigned 1 lets layer 31 reach the top bit
  // without signed overflow.
  for (int layer : c.layers) other |= int(1u << (unsigned(layer) & 31u));
  EXPECT_EQ(ZeltoLayerMaskExtensions::HasAllLayers(c.mask, other), c.all);
  // An empty list folds to mask 0. The mask form of HasAnyLayer is not compared for that value;
  // the list form above is, and must answer false.
  if (!c.layers.empty()) {
    EXPECT_EQ(ZeltoLayerMaskExtensions::HasAnyLayer(c.mask, other), c.any);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerMasks,
    ::testing::Values(MaskCase{"OneOfTwo", 1 << 3, {3, 5}, false, true},
                      MaskCase{"Both", (1 << 3) | (1 << 5), {3, 5}, true, true},
                      MaskCase{"Neither", 1 << 4, {3, 5}, false, false},
                      MaskCase{"EmptyList", 1 << 4, {}, true, false},
                      MaskCase{"LowFiveBits", 1 << 3, {35}, true, true},  // 35 & 31 == 3
                      MaskCase{"TopBit", int(1u << 31), {31}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

class PhysicsUtilities : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Time::SetFixedDeltaTime(1.0f / 60.0f);
  }
  // Gives the object a collider but no rigidbody. Tests that need a body add one to the object or
  // parent the ball under one. With a radius of 0.5, a ball at x = 1.5 reaches from 1 to 2.
  static GameObject* Ball(const std::string& name, const Vector3& at, int layer = 0, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->SetLayer(layer);
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetIsTrigger(trigger);
    return go;
  }
  // Copies the names at the moment of the call, so the result stays valid after a later query has
  // rewritten the span it came from.
  static std::vector<std::string> Names(std::span<Collider* const> hits) {
    std::vector<std::string> out;
    for (Collider* c : hits) out.push_back(c->name());
    return out;
  }
};

// Empty marker component: a look-up result is recognised by its pointer alone.
class Target : public Behaviour {
  ENGINE_OBJECT(Target, Behaviour)
};

TEST_F(PhysicsUtilities, LayerByNameIsFalseForUnknownNamesWithoutLogging) {
  LayerMask::SetLayerName(9, "Enemies");
  EXPECT_TRUE(ZeltoLayerMaskExtensions::HasLayer(1 << 9, "Enemies"));
  EXPECT_FALSE(ZeltoLayerMaskExtensions::HasLayer(1 << 8, "Enemies"));
  EXPECT_FALSE(ZeltoLayerMaskExtensions::HasLayer(Physics::AllLayers, "No Such Layer"));
  // An unknown name is an ordinary "no", even against the full mask, so it must leave no log
  // entry.
  EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(PhysicsUtilities, RigidbodyLookUpIsOnTheBodysObject) {
  GameObject* enemy = GameObject::Create("Enemy");
  enemy->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* target = enemy->AddComponent<Target>();
  GameObject* hitbox = Ball("Hitbox", Vector3::zero);
  // Parenting puts the collider under the enemy's body. The look-up has to go from the collider to
  // that body's object.
  hitbox->transform()->SetParent(enemy->transform());
  hitbox->AddComponent<Target>();  // on the collider's own object: not the one found
  Target* found = nullptr;
  EXPECT_TRUE(zelto::ZeltoMiscExtensions::TryGetRigidbodyComponent(hitbox->GetComponent<Collider>(), found));
  EXPECT_EQ(found, target);

  GameObject* loose = Ball("Loose", Vector3(5, 0, 0));
  loose->AddComponent<Target>();
  // No body means failure, although the collider's own object has a Target. The out parameter
  // still points at the enemy's Target here, so this also checks that failure clears it to null.
  EXPECT_FALSE(zelto::ZeltoMiscExtensions::TryGetRigidbodyComponent(loose->GetComponent<Collider>(), found));
  EXPECT_EQ(found, nullptr);
}

struct QueryCase {
  const char* name;
  int mask;
  QueryTriggerInteraction triggers;
  std::vector<std::string> sorted;
};

// The fixture already brings in the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second one.
class OverlapCounts : public PhysicsUtilities, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(OverlapCounts, SphereAndBoxSeeTheSameSortedHits) {
  Ball("Near", Vector3(0.5f, 0, 0));
  Ball("Mid", Vector3(1.5f, 0, 0), 8);
  Ball("Zone", Vector3(0, 1.0f, 0), 0, true);
  Ball("Far", Vector3(20, 0, 0));
  Utils::SphereOverlapper sphere;
  sphere.radius = 2.5f;
  Utils::BoxOverlapper box;
  box.halfExtents = Vector3(2.5f, 2.5f, 2.5f);
  for (Utils::BaseOverlapper* o : {static_cast<Utils::BaseOverlapper*>(&sphere), static_cast<Utils::BaseOverlapper*>(&box)}) {
    // Seen from (-1, 0, 0), the centres lie about 1.41 away for Zone, 1.5 for Near, 2.5 for Mid
    // and 21 for Far. Sphere and box therefore both reach the first three and miss Far, and Zone
    // sorts ahead of Near although it is created later.
    o->center = Vector3(-1, 0, 0);
    o->sortByDistance = true;
    o->mask = GetParam().mask;
    o->triggerInteraction = GetParam().triggers;
    EXPECT_EQ(Names(o->GetOverlappingColliders()), GetParam().sorted);
  }
}

// One scene under different filters: Ignore drops the trigger Zone, bit 8 keeps only Mid because
// the others are on layer 0, and mask 0 matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapCounts,
    ::testing::Values(QueryCase{"All", Physics::AllLayers, QueryTriggerInteraction::Collide, {"Zone", "Near", "Mid"}},
                      QueryCase{"NoTriggers", Physics::AllLayers, QueryTriggerInteraction::Ignore, {"Near", "Mid"}},
                      QueryCase{"Layer8", 1 << 8, QueryTriggerInteraction::Collide, {"Mid"}},
                      QueryCase{"Nothing", 0, QueryTriggerInteraction::Collide, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsUtilities, QueryReturnsAtMostTheBufferSize) {
  GameObject* crowd = GameObject::Create("Crowd");
  // Twenty colliders more than the buffer holds, all on one object, so the buffer size is what
  // limits the count.
  for (int i = 0; i < Utils::BUFFER_SIZE + 20; ++i) crowd->AddComponent<SphereCollider>();
  Utils::SphereOverlapper sphere;
  sphere.radius = 1.0f;
  EXPECT_EQ(sphere.PerformCachedOverlap(), Utils::BUFFER_SIZE);
  EXPECT_EQ(sphere.GetOverlappingColliders().size(), size_t(Utils::BUFFER_SIZE));
}

TEST_F(PhysicsUtilities, ViewsShareOneBufferUntilTheNextQuery) {
  Ball("A", Vector3(0, 0, 0));
  Ball("B", Vector3(10, 0, 0));
  Utils::SphereOverlapper atA, atB;
  atB.center = Vector3(10, 0, 0);
  const auto first = atA.GetOverlappingColliders();
  EXPECT_EQ(Names(first), std::vector<std::string>{"A"});
  (void)atB.GetOverlappingColliders();
  // The first result is a view, not a copy. The second query rewrote the storage behind it, and as
  // both queries find one collider, the old length still fits and now shows B.
  EXPECT_EQ(Names(first), std::vector<std::string>{"B"}) << "the documented sharing";
}

TEST_F(PhysicsUtilities, WalkIsNotOverwrittenByQueriesFromItsCallback) {
  Ball("A1", Vector3(0, 0, 0));
  Ball("A2", Vector3(0.5f, 0, 0));
  Ball("B1", Vector3(10, 0, 0));
  Ball("B2", Vector3(10.5f, 0, 0));  // two inner hits: a shared buffer would lose A2 to B2
  Utils::SphereOverlapper outer, inner;
  outer.sortByDistance = true;
  inner.sortByDistance = true;
  inner.center = Vector3(10, 0, 0);
  std::vector<std::string> walked, innerHits;
  outer.FindAndProcessOverlappedColliders([&](Collider* c) {
    walked.push_back(c->name());
    // This view is read to its end before the next query starts, as the shared buffer demands. The
    // nested walk after it runs while the outer walk is still in progress.
    for (Collider* hit : inner.GetOverlappingColliders()) innerHits.push_back(hit->name());
    inner.FindAndProcessOverlappedColliders([&](Collider* deeper) { innerHits.push_back(deeper->name()); });
  });
  EXPECT_EQ(walked, (std::vector<std::string>{"A1", "A2"}));
  // Two outer visits, each with two inner queries of two hits, make eight names.
  EXPECT_EQ(innerHits, (std::vector<std::string>{"B1", "B2", "B1", "B2", "B1", "B2", "B1", "B2"}));
}

TEST_F(PhysicsUtilities, ComponentLookUpsSkipWhatLacksTheTypeOrTheBody) {
  // Enemy: a body with the Target and two hit colliders; Prop: a collider with a Target, no body;
  // Rock: a body without a Target.
  GameObject* enemy = GameObject::Create("Enemy");
  enemy->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* enemyTarget = enemy->AddComponent<Target>();
  // The hit colliders carry no Target of their own, so they lead to the enemy's only through the
  // body on their parent.
  for (float x : {0.0f, 0.3f}) Ball("Hit", Vector3(x, 0, 0))->transform()->SetParent(enemy->transform());
  GameObject* prop = Ball("Prop", Vector3(0, 0, 0.5f));
  auto* propTarget = prop->AddComponent<Target>();
  GameObject* rock = Ball("Rock", Vector3(0, 0, -0.5f));
  rock->AddComponent<Rigidbody>()->SetIsKinematic(true);

  Utils::SphereOverlapper sphere;
  sphere.radius = 2.0f;
  const auto viaBodies = sphere.GetOverlappingComponents<Target>(true);
  // Both hit colliders resolve to the same Target and duplicates are kept, so it appears twice.
  // Prop has no body and Rock's body has no Target, so neither adds an entry.
  EXPECT_EQ(std::vector<Target*>(viaBodies.begin(), viaBodies.end()), (std::vector<Target*>{enemyTarget, enemyTarget}));
  const auto own = sphere.GetOverlappingComponents<Target>(false);
  EXPECT_EQ(std::vector<Target*>(own.begin(), own.end()), std::vector<Target*>{propTarget});

  std::vector<Target*> processed;
  sphere.FindAndProcessOverlappedComponents<Target>([&](Target* t) { processed.push_back(t); }, true);
  EXPECT_EQ(processed, (std::vector<Target*>{enemyTarget, enemyTarget}));
  // Rock alone has collider and body on one object; the enemy's body sits on the parent, which a
  // look-up on the collider's own object does not reach.
  EXPECT_TRUE(sphere.GetOverlappingComponents<Rigidbody>(false).size() == 1u);
}

TEST_F(PhysicsUtilities, AgentArrivalCountsTheHeightAndTheWaitEndsOnArrival) {
  // A flat 30 by 30 square at height 0, cut into two triangles along the edge from corner 0 to
  // corner 2. Both are wound so that the cross product of their edges points up; keep that order
  // when changing corners.
  const std::vector<Vector3> floor{{-15, 0, -15}, {-15, 0, 15}, {15, 0, 15}, {15, 0, -15}};
  const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
  ASSERT_TRUE(NavMesh::BuildData(NavMeshBuildSettings{}, floor, triangles).valid());
  GameObject* walker = GameObject::Create("Walker");
  walker->transform()->SetPosition(Vector3(-5, 0, 0));
  auto* agent = walker->AddComponent<NavMeshAgent>();
  ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
  EXPECT_FALSE(zelto::ZeltoAgentExtensions::IsAtDestination(agent, 1.0f));

  struct Waiter : Behaviour {
    ENGINE_OBJECT(Waiter, Behaviour)
   public:
    bool arrived = false;
    Routine Wait(NavMeshAgent* a) {
      co_await zelto::ZeltoAgentExtensions::WaitUntilDestination(a, 0.25f);
      // Runs only once the awaited wait has finished normally, so the flag proves that the wait
      // ended.
      arrived = true;
    }
  };
  auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
  waiter->StartRoutine(waiter->Wait(agent));
  EXPECT_TRUE(RunUntil([&] { return waiter->arrived; }, 900));
  EXPECT_TRUE(zelto::ZeltoAgentExtensions::IsAtDestination(agent, 0.25f));

  // The same spot one unit up is not "at" it with a bound of 0.5 squared.
  walker->GetComponent<NavMeshAgent>()->SetUpdatePosition(false);
  // With position updates switched off, the agent does not write its own position over this one.
  // Only the height differs from the destination, so a check that ignored height would wrongly
  // report arrival.
  walker->transform()->SetPosition(agent->destination() + Vector3(0, 1, 0));
  EXPECT_FALSE(zelto::ZeltoAgentExtensions::IsAtDestination(agent, 0.5f));
}

TEST_F(PhysicsUtilities, WaitForADestroyedAgentEndsTheRoutineWithAnError) {
  struct Waiter : Behaviour {
    ENGINE_OBJECT(Waiter, Behaviour)
   public:
    bool after = false;
    Routine Wait(NavMeshAgent* a) {
      co_await zelto::ZeltoAgentExtensions::WaitUntilDestination(a, 0.0f);  // never close enough
      after = true;
    }
  };
  GameObject* walker = GameObject::Create("Walker");
  auto* agent = walker->AddComponent<NavMeshAgent>();
  walker->transform()->SetPosition(Vector3(100, 0, 0));
  auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
  // Started while the agent still exists, so that it disappears during the wait.
  waiter->StartRoutine(waiter->Wait(agent));
  Object::Destroy(walker);
  Step(3);
  // The routine ends at the await, so the statement after it never runs and the reason shows up in
  // the log.
  EXPECT_FALSE(waiter->after);
  EXPECT_TRUE(log.Contains("WaitUntilDestination: the agent was destroyed")) << log.Dump();
}

}  // namespace
