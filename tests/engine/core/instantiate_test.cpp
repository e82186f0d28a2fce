// Instantiate: clones of hierarchies, their references and lifecycle; handles of destroyed objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/math/quaternion.h"
#include "probe.h"
#include "support/engine_test.h"

using namespace engine;
using testsupport::Calls;

namespace {

using List = std::vector<std::string>;

// Carries one reference of each kind that cloning must handle: game object, component and
// transform. Its hooks write to the shared call list, so the tests can check when a clone wakes as
// well as what it holds.
class Part : public Behaviour {
  ENGINE_OBJECT(Part, Behaviour)
 public:
  void Awake() override {
    // Speed and target are part of the record so that the lists also prove the fields were filled
    // before Awake ran. A clone that woke too early would report "speed 1" without a target
    // instead of "speed 3 with target".
    Calls().push_back(name() + ".Awake speed " + std::to_string(int(speed)) + (target ? " with target" : ""));
  }
  void OnEnable() override { Calls().push_back(name() + ".OnEnable"); }
  void Start() override { Calls().push_back(name() + ".Start"); }
  // Only what is visited here reaches a clone. A field added to the class but not listed keeps its
  // default there, as hits does.
  void Reflect(Visitor& v) override {
    Super::Reflect(v);
    v.Field("target", target);
    v.Field("peer", peer);
    v.Field("body", body);
    v.Field("outside", outside);
    v.Field("speed", speed);
  }
  Ref<GameObject> target;
  Ref<Part> peer;
  Ref<Transform> body;
  Ref<GameObject> outside;
  float speed = 1;
  int hits = 0;  // not serialised
};

// Builds a small hierarchy whose references point down, up and out of it, plus one pointing in
// from World. The tests clone parts of it and check which references moved to the clone.
class Instantiation : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The prefab test names this type in its JSON.
    TypeRegistry::Add<Part>();
    // Root (r) > Arm (a) > Hand (h); World (w) outside.
    world = Make("World");
    root = Make("Root");
    arm = Make("Arm", root);
    hand = Make("Hand", arm);
    root->target = arm->gameObject();
    root->peer = hand;
    root->body = hand->transform();
    root->outside = world->gameObject();
    root->speed = 3;
    // Differs from the default 0, so a clone that copied it by mistake would show 5.
    root->hits = 5;
    arm->peer = root;
    hand->target = root->gameObject();
    // A reference from outside into the hierarchy; cloning must leave it on the original.
    world->peer = root;
    root->transform()->SetLocalPosition(Vector3(1, 2, 3));
    arm->transform()->SetLocalPosition(Vector3(0, 1, 0));
    Step();  // the originals start
    // Drops the calls of the originals, so that the lists in the tests hold only what happens
    // after the setup.
    Calls().clear();
  }
  Part* Make(const std::string& name, Part* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    // The object joins its parent before the Part is added, so the component starts life at its
    // final place in the hierarchy.
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go->AddComponent<Part>();
  }
  Part *world = nullptr, *root = nullptr, *arm = nullptr, *hand = nullptr;
};

TEST_F(Instantiation, ReferencesInsideTheHierarchyPointIntoTheCloneAndOutsideOnesKeepTheirTarget) {
  GameObject* clone = Instantiate(root->gameObject());
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, root->gameObject());
  EXPECT_EQ(clone->name(), "Root(Clone)");
  // Without a parent argument the clone is put in the scene of the original.
  EXPECT_EQ(clone->scene(), root->gameObject()->scene());
  ASSERT_EQ(clone->transform()->childCount(), 1);
  Transform* cloneArmT = clone->transform()->Find("Arm");
  Transform* cloneHandT = clone->transform()->Find("Arm/Hand");
  ASSERT_TRUE(cloneArmT && cloneHandT);
  auto* r = clone->GetComponent<Part>();
  auto* a = cloneArmT->GetComponent<Part>();
  auto* h = cloneHandT->GetComponent<Part>();
  ASSERT_TRUE(r && a && h);
  EXPECT_NE(a, arm);

  // root->target was the original Arm, so the clone must name its own Arm. The lines below repeat
  // this for a component, for a transform and for references that point upwards.
  EXPECT_EQ(r->target.Get(), cloneArmT->gameObject());
  EXPECT_EQ(r->peer.Get(), h);
  EXPECT_EQ(r->body.Get(), cloneHandT);
  EXPECT_EQ(r->outside.Get(), world->gameObject());  // outside: same target
  EXPECT_EQ(a->peer.Get(), r);
  // Hand pointed to the root object two levels up. The reference is right only if the remapping
  // knows the whole hierarchy and not just the part below Hand.
  EXPECT_EQ(h->target.Get(), clone);
  EXPECT_EQ(world->peer.Get(), root);  // the original's referrers are untouched
  EXPECT_EQ(root->peer.Get(), hand);

  EXPECT_FLOAT_EQ(r->speed, 3.0f);  // serialised: copied
  EXPECT_EQ(r->hits, 0);            // not serialised: the default
  EXPECT_EQ(clone->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(cloneArmT->localPosition(), Vector3(0, 1, 0));
  // Only the top object gets the "(Clone)" suffix; children keep their names, which is why
  // Find("Arm/Hand") works on a clone.
  EXPECT_EQ(cloneArmT->gameObject()->name(), "Arm");

  // Awake and OnEnable of the whole clone at once, fields already read; Start in the next frame.
  EXPECT_EQ(Calls(), (List{"Root(Clone).Awake speed 3 with target", "Arm.Awake speed 1", "Hand.Awake speed 1 with target",
                           "Root(Clone).OnEnable", "Arm.OnEnable", "Hand.OnEnable"}));
  // Cleared so that the next list shows Start alone, without repeated Awake or OnEnable calls.
  Calls().clear();
  Step();
  EXPECT_EQ(Calls(), (List{"Root(Clone).Start", "Arm.Start", "Hand.Start"}));
}

TEST_F(Instantiation, UnderAnActiveParentTheCloneWakesOnceItsFieldsAreRead) {
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetLocalPosition(Vector3(10, 0, 0));
  GameObject* clone = Instantiate(root->gameObject(), holder->transform());
  EXPECT_EQ(clone->transform()->parent(), holder->transform());
  EXPECT_EQ(clone->transform()->localPosition(), Vector3(1, 2, 3));  // the original's local pose
  // The local position (1, 2, 3) is kept and the holder adds (10, 0, 0), which gives (11, 2, 3) in
  // the world.
  EXPECT_EQ(clone->transform()->position(), Vector3(11, 2, 3));
  EXPECT_EQ(Calls(), (List{"Root(Clone).Awake speed 3 with target", "Arm.Awake speed 1", "Hand.Awake speed 1 with target",
                           "Root(Clone).OnEnable", "Arm.OnEnable", "Hand.OnEnable"}));
  // Given a component, Instantiate clones its whole game object with the children and returns the
  // matching component of the clone, so p is a Part and not a GameObject.
  auto* p = Instantiate(arm, holder->transform());
  EXPECT_EQ(p->gameObject()->name(), "Arm(Clone)");
  EXPECT_EQ(p->peer.Get(), root);  // the root is outside the cloned arm
  EXPECT_EQ(p->gameObject()->transform()->parent(), holder->transform());
}

TEST_F(Instantiation, AnInactiveOriginalGivesAnInactiveCloneThatIsNotAwake) {
  root->gameObject()->SetActive(false);
  GameObject* holder = GameObject::Create("Holder");
  // Cleared after SetActive(false), which itself makes the three originals record OnDisable.
  Calls().clear();
  GameObject* loose = Instantiate(root->gameObject());
  GameObject* parented = Instantiate(root->gameObject(), holder->transform());
  // With and without a parent the outcome is the same: the active holder does not wake a clone
  // whose own flag is off.
  for (GameObject* clone : {loose, parented}) {
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_FALSE(clone->activeInHierarchy());
    EXPECT_FALSE(clone->GetComponent<Part>()->IsAwake());
    EXPECT_FALSE(clone->transform()->Find("Arm")->gameObject()->activeInHierarchy());
  }
  EXPECT_TRUE(Calls().empty());
  // A full frame passes to show that the clones are not woken late either.
  Step();
  EXPECT_TRUE(Calls().empty());
  // The first activation runs the Awake calls that were put off, for the whole hierarchy and
  // before any OnEnable. The other clone stays asleep, so its calls do not appear.
  parented->SetActive(true);
  EXPECT_EQ(Calls(), (List{"Root(Clone).Awake speed 3 with target", "Arm.Awake speed 1", "Hand.Awake speed 1 with target",
                           "Root(Clone).OnEnable", "Arm.OnEnable", "Hand.OnEnable"}));
}

TEST_F(Instantiation, AnInactiveChildStaysInactiveAndAsleepInTheClone) {
  arm->gameObject()->SetActive(false);
  Calls().clear();
  GameObject* clone = Instantiate(root->gameObject());
  EXPECT_EQ(Calls(), (List{"Root(Clone).Awake speed 3 with target", "Root(Clone).OnEnable"}));
  EXPECT_FALSE(clone->transform()->Find("Arm")->gameObject()->activeSelf());
  // Hand was not switched off itself; it sleeps because its parent Arm is inactive.
  EXPECT_FALSE(clone->transform()->Find("Arm/Hand")->GetComponent<Part>()->IsAwake());
}

TEST_F(Instantiation, CloneUnderAnInactiveParentWakesWhenTheParentIsActivated) {
  GameObject* holder = GameObject::Create("Holder");
  holder->SetActive(false);
  GameObject* clone = Instantiate(root->gameObject(), holder->transform());
  // The clone copies the active flag of the original, so it counts as active itself and is held
  // back only by the holder.
  EXPECT_TRUE(clone->activeSelf());
  EXPECT_FALSE(clone->activeInHierarchy());
  EXPECT_TRUE(Calls().empty());
  holder->SetActive(true);
  // Three parts with one Awake and one OnEnable each make six calls.
  EXPECT_EQ(Calls().size(), 6u);
  EXPECT_TRUE(clone->GetComponent<Part>()->isActiveAndEnabled());
}

TEST_F(Instantiation, PositionAndRotationAreWorldValues) {
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetLocalPosition(Vector3(0, 5, 0));
  holder->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  // The pose given is meant in world space, although a parent is passed too. Taken as local
  // values, the height would come out as 5 + 5 = 10 instead of 5.
  GameObject* clone = Instantiate(root->gameObject(), Vector3(4, 5, 6), Quaternion::Euler(0, 90, 0), holder->transform());
  EXPECT_LT(Vector3::Distance(clone->transform()->position(), Vector3(4, 5, 6)), 1e-4f);
  EXPECT_LT(Quaternion::Angle(clone->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 1e-2f);
  // The holder is already turned by 90 degrees, so a world rotation of 90 leaves nothing for the
  // clone to add. Angles and distances are compared with a tolerance because the conversion goes
  // through floating-point rotations.
  EXPECT_LT(Quaternion::Angle(clone->transform()->localRotation(), Quaternion::identity), 1e-2f);
}

TEST_F(Instantiation, APrefabTemplateClonesIntoTheActiveSceneAndStaysUntouched) {
  // "ref": 2 points to the object with "id": 2, the Lid. The reference is therefore resolved
  // twice: inside the template at loading, then to the clone's own Lid when cloning.
  WriteContent("prefabs/crate.prefab.json", R"({"root": {"name": "Crate", "id": 1,
    "components": [{"type": "Part", "speed": 4, "target": {"ref": 2}}],
    "children": [{"name": "Lid", "id": 2}]}})");
  GameObject* templ = Content::LoadPrefab("crate");
  GameObject* clone = Instantiate(templ);
  EXPECT_EQ(clone->name(), "Crate(Clone)");
  EXPECT_EQ(clone->scene(), SceneManager::GetActiveScene());
  EXPECT_TRUE(clone->activeInHierarchy());
  auto* part = clone->GetComponent<Part>();
  EXPECT_EQ(part->target.Get(), clone->transform()->Find("Lid")->gameObject());
  // The list was last cleared in SetUp, before the prefab was loaded, so an Awake run by the
  // template itself would show up here.
  EXPECT_EQ(Calls(), (List{"Crate(Clone).Awake speed 4 with target", "Crate(Clone).OnEnable"}));
  EXPECT_FALSE(templ->GetComponent<Part>()->IsAwake());
  EXPECT_EQ(templ->name(), "Crate");
  EXPECT_EQ(templ->GetComponent<Part>()->target.Get(), templ->transform()->Find("Lid")->gameObject());
}

TEST_F(Instantiation, AReferenceToADestroyedObjectClonesAsNone) {
  GameObject* gone = GameObject::Create("Gone");
  root->outside = gone;
  // The destruction is immediate, so root->outside already reads as none when the clone is made,
  // and the stale handle must not turn into a live one.
  Object::DestroyImmediate(gone);
  GameObject* clone = Instantiate(root->gameObject());
  EXPECT_EQ(clone->GetComponent<Part>()->outside, nullptr);
}

// Arrays of records holding strings, numbers and references, and the vector<bool> path.
class Loadout : public Behaviour {
  ENGINE_OBJECT(Loadout, Behaviour)
 public:
  struct Slot {
    std::string label;
    std::vector<float> weights;
    Ref<GameObject> holder;
    // Each record visits its own fields, which is how the reference inside an array element is
    // found and remapped.
    void Reflect(Visitor& v) {
      v.Field("label", label);
      v.Field("weights", weights);
      v.Field("holder", holder);
    }
  };
  void Reflect(Visitor& v) override {
    Super::Reflect(v);
    v.Field("slots", slots);
    v.Field("flags", flags);
    v.Field("note", note);
  }
  std::vector<Slot> slots;
  // The standard library packs these into bits, so an element cannot be handed out as a bool& like
  // the elements of other vectors.
  std::vector<bool> flags;
  std::string note;
};

TEST_F(Instantiation, ArraysOfRecordsAndLongStringsCopyIntoTheCloneWithTheirReferencesRemapped) {
  TypeRegistry::Add<Loadout>();
  auto* loadout = root->gameObject()->AddComponent<Loadout>();
  const std::string longLabel(200, 'x');  // past any small-string buffer
  // The first record refers to Arm inside the hierarchy and must be remapped; the second refers to
  // World and must not. The second also covers an empty label and an empty array.
  loadout->slots = {{longLabel, {0.5f, 2.0f}, arm->gameObject()}, {"", {}, world->gameObject()}};
  loadout->flags = {true, false, true};
  loadout->note = "kept";
  GameObject* clone = Instantiate(root->gameObject());
  auto* copy = clone->GetComponent<Loadout>();
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->slots.size(), 2u);
  EXPECT_EQ(copy->slots[0].label, longLabel);
  EXPECT_EQ(copy->slots[0].weights, (std::vector<float>{0.5f, 2.0f}));
  EXPECT_EQ(copy->slots[0].holder.Get(), clone->transform()->Find("Arm")->gameObject());
  EXPECT_TRUE(copy->slots[1].weights.empty());
  EXPECT_EQ(copy->slots[1].holder.Get(), world->gameObject());
  EXPECT_EQ(copy->flags, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(copy->note, "kept");
  EXPECT_EQ(loadout->slots[0].holder.Get(), arm->gameObject());  // the original is untouched
}

class Handles : public testsupport::EngineTest {};

TEST_F(Handles, ARefToADestroyedObjectStaysNoneAfterItsSlotIsReused) {
  GameObject* a = GameObject::Create("A");
  auto* probe = a->AddComponent<testsupport::Probe>();
  Ref<GameObject> ra(a);
  Ref<testsupport::Probe> rp(probe);
  Ref<Transform> rt(a->transform());
  // Creating one object with a Probe takes three ids: the object, the probe and the transform.
  // They are saved here because the pointers must not be used after the destruction.
  const uint64_t ids[] = {a->GetInstanceID(), probe->GetInstanceID(), a->transform()->GetInstanceID()};
  Object::DestroyImmediate(a);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rt);

  std::vector<uint64_t> newIds;
  for (int i = 0; i < 3; ++i) {
    GameObject* b = GameObject::Create(std::string("B").append(std::to_string(i)));
    auto* q = b->AddComponent<testsupport::Probe>();
    // The casts give the three pointers one common type, which a braced list in a range-for needs.
    for (const Object* o : {static_cast<const Object*>(b), static_cast<const Object*>(q),
                            static_cast<const Object*>(b->transform())})
      newIds.push_back(o->GetInstanceID());
  }
  size_t reused = 0;
  for (uint64_t old : ids)
    for (uint64_t now : newIds) {
      EXPECT_NE(old, now);
      // The low 32 bits of an id are the slot and the rest tells the generations apart. Whole ids
      // must differ even where the low halves match.
      reused += uint32_t(old) == uint32_t(now) ? 1 : 0;  // the same slot, another generation
    }
  // Live objects cannot share a slot, so an old id matches at most one new id. Three matches mean
  // that all three freed slots are in use again, and the checks below really test stale handles.
  EXPECT_EQ(reused, 3u);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rt);
  EXPECT_TRUE(ra == nullptr);
  EXPECT_EQ(ra.Get(), nullptr);
  // Still true although Get returns null, so a target that was lost can be told from the handle
  // alone.
  EXPECT_TRUE(ra.WasSet());

  // The same through the end-of-frame destruction.
  GameObject* c = GameObject::Create("C");
  Ref<GameObject> rc(c);
  Object::Destroy(c);
  EXPECT_TRUE(rc);
  Step();
  // Checked before a new object exists and again after D is created, which may take over the slot
  // of C.
  EXPECT_FALSE(rc);
  GameObject* d = GameObject::Create("D");
  EXPECT_EQ(uint32_t(d->GetInstanceID()), uint32_t(Ref<GameObject>(d).Get()->GetInstanceID()));
  EXPECT_FALSE(rc);
  EXPECT_TRUE(Ref<GameObject>(d));
}

}  // namespace
