// Transforms: local and world pose, re-parenting, sibling order, look-up by path, activation.
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/quaternion.h"
#include "probe.h"
#include "support/engine_test.h"

using namespace engine;
using testsupport::Calls;
using testsupport::Probe;

namespace {

using List = std::vector<std::string>;

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  // The limit is inclusive. A NaN distance compares false and so ends in the failure message.
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult Near(const Quaternion& actual, const Quaternion& expected) {
  // Compares the angle between the two rotations instead of their components; up to 0.01 degrees
  // passes as rounding.
  const float angle = Quaternion::Angle(actual, expected);
  if (angle <= 0.01f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// Builds hierarchies in code, without scene files. Calls() is emptied before each test because the
// activation test compares the whole list.
class Transforms : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
  }
  static Transform* Make(const std::string& name, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    // Passing false keeps the local pose, so a new child takes its place relative to the parent
    // and is not adjusted to hold its world pose.
    if (parent) go->transform()->SetParent(parent, false);
    return go->transform();
  }
  // Lists direct children in sibling order; grandchildren are left out.
  static std::vector<std::string> Children(const Transform* t) {
    std::vector<std::string> out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->name());
    return out;
  }
};

TEST_F(Transforms, WorldPoseComesThroughARotatedScaledParent) {
  Transform* parent = Make("Parent");
  parent->SetLocalPosition(Vector3(10, 0, 0));
  parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));  // x right turns to -z
  parent->SetLocalScale(Vector3(2, 2, 2));
  Transform* child = Make("Child", parent);
  child->SetLocalPosition(Vector3(1, 0, 0));
  child->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  child->SetLocalScale(Vector3(1, 3, 1));

  // Scale first, then turn, then move: (1, 0, 0) doubles to (2, 0, 0), turns to (0, 0, -2) and is
  // moved by (10, 0, 0).
  EXPECT_TRUE(Near(child->position(), Vector3(10, 0, -2)));
  EXPECT_TRUE(Near(child->rotation(), Quaternion::Euler(0, 180, 0)));
  // Scales multiply per axis: 2 * 1, 2 * 3, 2 * 1.
  EXPECT_TRUE(Near(child->lossyScale(), Vector3(2, 6, 2)));
  EXPECT_TRUE(Near(child->forward(), Vector3(0, 0, -1)));
  // The child's scale makes y 3 and the parent's makes it 6. Turns about y leave it alone, and the
  // child's own position adds the rest.
  EXPECT_TRUE(Near(child->TransformPoint(Vector3(0, 1, 0)), Vector3(10, 6, -2)));
  EXPECT_TRUE(Near(child->InverseTransformPoint(Vector3(10, 6, -2)), Vector3(0, 1, 0)));
  // The matrices must agree with the point methods. A point with three non-zero parts also exposes
  // a wrong order of scale and rotation.
  EXPECT_TRUE(Near(child->localToWorldMatrix().MultiplyPoint(Vector3(1, 1, 1)), child->TransformPoint(Vector3(1, 1, 1))));
  EXPECT_TRUE(Near(child->worldToLocalMatrix().MultiplyPoint(Vector3(10, 6, -2)), Vector3(0, 1, 0)));

  child->SetPosition(Vector3(10, 0, -4));
  // The world offset from the parent is (0, 0, -4). Undoing the parent's turn gives (4, 0, 0), and
  // dividing by its scale gives (2, 0, 0).
  EXPECT_TRUE(Near(child->localPosition(), Vector3(2, 0, 0)));
  child->SetRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(Near(child->localRotation(), Quaternion::identity));
  // Setting the rotation must not disturb the world position set before it.
  EXPECT_TRUE(Near(child->position(), Vector3(10, 0, -4)));
}

TEST_F(Transforms, SetParentKeepsTheWorldPoseOrTheLocalPose) {
  Transform* parent = Make("Parent");
  parent->SetLocalPosition(Vector3(0, 0, 5));
  parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale(Vector3(2, 2, 2));

  Transform* keeps = Make("Keeps");
  keeps->SetLocalPosition(Vector3(1, 2, 3));
  keeps->SetLocalRotation(Quaternion::Euler(0, 30, 0));
  keeps->SetParent(parent);  // world pose stays
  EXPECT_EQ(keeps->parent(), parent);
  EXPECT_TRUE(Near(keeps->position(), Vector3(1, 2, 3)));
  EXPECT_TRUE(Near(keeps->rotation(), Quaternion::Euler(0, 30, 0)));
  EXPECT_TRUE(Near(keeps->lossyScale(), Vector3(1, 1, 1)));
  // To keep a world scale of 1 under a parent scaled by 2, the local scale becomes 1 / 2. The
  // local turn becomes 30 - 90 = -60 degrees.
  EXPECT_TRUE(Near(keeps->localScale(), Vector3(0.5f, 0.5f, 0.5f)));
  EXPECT_TRUE(Near(keeps->localRotation(), Quaternion::Euler(0, -60, 0)));

  Transform* local = Make("Local");
  local->SetLocalPosition(Vector3(1, 0, 0));
  local->SetParent(parent, false);  // local pose stays
  EXPECT_TRUE(Near(local->localPosition(), Vector3(1, 0, 0)));
  // The untouched local (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), and with the parent at z = 5
  // ends at z = 3.
  EXPECT_TRUE(Near(local->position(), Vector3(0, 0, 3)));

  keeps->SetParent(nullptr);  // and back to the root, world pose kept
  EXPECT_EQ(keeps->parent(), nullptr);
  EXPECT_TRUE(Near(keeps->localPosition(), Vector3(1, 2, 3)));
  EXPECT_TRUE(Near(keeps->localScale(), Vector3(1, 1, 1)));
  EXPECT_EQ(Children(parent), (List{"Local"}));
}

TEST_F(Transforms, SiblingOrderFollowsInsertionAndCanBeChanged) {
  Transform* parent = Make("Parent");
  Transform* a = Make("A", parent);
  Transform* b = Make("B", parent);
  Transform* c = Make("C", parent);
  EXPECT_EQ(Children(parent), (List{"A", "B", "C"}));
  EXPECT_EQ(c->GetSiblingIndex(), 2);
  c->SetAsFirstSibling();
  EXPECT_EQ(Children(parent), (List{"C", "A", "B"}));
  a->SetSiblingIndex(99);  // clamped to the end
  EXPECT_EQ(Children(parent), (List{"C", "B", "A"}));
  // The index is the place held after the move: A leaves C, B, A and is put back at 1, which
  // pushes B to 2.
  a->SetSiblingIndex(1);
  EXPECT_EQ(Children(parent), (List{"C", "A", "B"}));
  c->SetAsLastSibling();
  EXPECT_EQ(Children(parent), (List{"A", "B", "C"}));
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  EXPECT_EQ(b->root(), parent);
  Transform* other = Make("Other");
  // Roots have sibling indices too, counted among the roots of the scene. Index 0 relies on the
  // test starting with no other root.
  EXPECT_EQ(parent->GetSiblingIndex(), 0);  // roots: in creation order
  EXPECT_EQ(other->GetSiblingIndex(), 1);
  b->SetParent(other);
  EXPECT_EQ(Children(parent), (List{"A", "C"}));
  EXPECT_EQ(Children(other), (List{"B"}));
}

TEST_F(Transforms, RootsOfASceneHaveAnOrderThatCanBeChanged) {
  // Asks the active scene anew on each call, so every check sees the current order.
  auto roots = [] {
    List out;
    for (GameObject* go : SceneManager::GetActiveScene()->GetRootGameObjects()) out.push_back(go->name());
    return out;
  };
  Transform* a = Make("A");
  Make("B");
  Transform* c = Make("C");
  EXPECT_EQ(roots(), (List{"A", "B", "C"}));
  c->SetAsFirstSibling();
  EXPECT_EQ(roots(), (List{"C", "A", "B"}));
  EXPECT_EQ(c->GetSiblingIndex(), 0);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  a->SetSiblingIndex(99);  // clamped to the end
  EXPECT_EQ(roots(), (List{"C", "B", "A"}));
  c->SetAsLastSibling();
  EXPECT_EQ(roots(), (List{"B", "A", "C"}));

  Make("New");  // a new root comes last, and so does an object that leaves its parent
  Transform* kid = Make("Kid", a);
  // The order is now C, B, A, New. Kid then joins at the end, not next to A, the parent it leaves.
  c->SetAsFirstSibling();
  kid->SetParent(nullptr);
  EXPECT_EQ(roots(), (List{"C", "B", "A", "New", "Kid"}));
}

TEST_F(Transforms, FindFollowsAPathOfNamesInactiveObjectsIncluded) {
  Transform* root = Make("Root");
  Transform* body = Make("Body", root);
  Transform* arm = Make("Arm", body);
  Transform* hand = Make("Hand", arm);
  Make("Arm", body);  // a second one of the same name: the first wins
  // With the first Arm inactive and the second active, the look-ups below show that Find neither
  // skips an inactive match nor prefers an active one.
  arm->gameObject()->SetActive(false);
  EXPECT_EQ(root->Find("Body"), body);
  EXPECT_EQ(root->Find("Body/Arm"), arm);
  EXPECT_EQ(root->Find("Body/Arm/Hand"), hand);
  EXPECT_EQ(body->Find("Arm/Hand"), hand);
  EXPECT_EQ(root->Find("Arm"), nullptr);  // children only, not any descendant
  EXPECT_EQ(root->Find("Body/Leg"), nullptr);
  // A path that breaks off at its last name gives null, not the deepest object reached.
  EXPECT_EQ(root->Find("Body/Arm/Hand/Finger"), nullptr);
  EXPECT_EQ(root->Find(""), root);
}

TEST_F(Transforms, ReparentingUnderAnInactiveParentDeactivatesAndBack) {
  Transform* off = Make("Off");
  off->gameObject()->SetActive(false);
  Transform* on = Make("On");
  Transform* mover = Make("Mover");
  mover->gameObject()->AddComponent<Probe>();
  Transform* kid = Make("Kid", mover);
  kid->gameObject()->AddComponent<Probe>();
  // Gets Awake, OnEnable and Start out of the way, so the list below holds just what the moves
  // cause.
  Step();
  Calls().clear();

  mover->SetParent(off);
  // The object's own flag stays true; what changes is the state derived from its parents. That is
  // how it can come back by a move alone.
  EXPECT_TRUE(mover->gameObject()->activeSelf());
  EXPECT_FALSE(mover->gameObject()->activeInHierarchy());
  EXPECT_FALSE(kid->gameObject()->activeInHierarchy());
  Step();
  mover->SetParent(on);
  EXPECT_TRUE(kid->gameObject()->activeInHierarchy());
  // The parent is told before its child, both ways. The Step in between adds no Update, and coming
  // back brings no second Awake.
  EXPECT_EQ(Calls(), (List{"Mover.OnDisable", "Kid.OnDisable", "Mover.OnEnable", "Kid.OnEnable"}));

  // An object that never was active wakes when it is moved under an active parent.
  Calls().clear();
  Transform* sleeper = Make("Sleeper", off);
  sleeper->gameObject()->AddComponent<Probe>();
  EXPECT_TRUE(Calls().empty());
  // Moving to the root wakes the object inside SetParent; no Step is needed.
  sleeper->SetParent(nullptr);
  EXPECT_EQ(Calls(), (List{"Sleeper.Awake", "Sleeper.OnEnable"}));
}

TEST_F(Transforms, AParentThatIsADescendantOrItselfIsRefused) {
  Transform* a = Make("A");
  Transform* b = Make("B", a);
  Transform* c = Make("C", b);
  // C hangs below A through B, so accepting this would close a loop with no root. The call logs an
  // error and changes nothing.
  a->SetParent(c);
  EXPECT_EQ(log.Count("Cannot parent 'A' to its own descendant 'C'"), 1) << log.Dump();
  a->SetParent(a);
  // The total includes the refusal above, so parenting A to itself adds exactly one more error.
  EXPECT_EQ(log.CountOfType(LogType::Error), 2) << log.Dump();
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(c->parent(), b);
  EXPECT_EQ(Children(a), (List{"B"}));
  EXPECT_TRUE(c->IsChildOf(a));
  EXPECT_FALSE(a->IsChildOf(c));
}

TEST_F(Transforms, ReparentingUnderAnotherScenesObjectMovesTheSubtreeToThatScene) {
  Scene* first = SceneManager::CreateScene("first");
  Scene* second = SceneManager::CreateScene("second");
  GameObject* host = GameObject::Create("Host", second);
  Transform* mover = Make("Mover");
  Transform* kid = Make("Kid", mover);
  Transform* stay = Make("Stay");
  // New objects go to the first scene, although the second was created later.
  ASSERT_EQ(mover->gameObject()->scene(), first);
  mover->SetParent(host->transform());
  EXPECT_EQ(mover->gameObject()->scene(), second);
  EXPECT_EQ(kid->gameObject()->scene(), second);
  // Only Stay remains in the first scene; the second now counts Host, Mover and Kid, so children
  // count as well as roots.
  EXPECT_EQ(first->objectCount(), 1u);
  EXPECT_EQ(second->objectCount(), 3u);
  Object::Destroy(stay->gameObject());
  // The count of the first scene is read after a frame has run, since Destroy is not the immediate
  // form.
  Step();
  EXPECT_EQ(first->objectCount(), 0u);
  EXPECT_EQ(second->GetRootGameObjects(), (std::vector<GameObject*>{host}));
  // Takes Host and the two objects below it at once, from 3 to 0 with no Step.
  Object::DestroyImmediate(host);
  EXPECT_EQ(second->objectCount(), 0u);
}

}  // namespace
