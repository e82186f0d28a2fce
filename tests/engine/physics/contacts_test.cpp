/*
 * Moves, removes and reconfigures colliders and checks which trigger and collision callbacks
 * follow, in what order and on which objects. The fixture's recorders append lines such as
 * "Zone.TriggerEnter(Ball)" to one shared list, and TakeEvents hands the list over and empties it,
 * so each check sees what came since the one before. Contacts are worked out in a physics step: a
 * position set by code has no effect on events until the next Step. Taking a collider away is
 * different, as its exits are delivered at once. The last tests let handlers destroy, deactivate
 * or throw while events are being delivered.
 */
#include <gtest/gtest.h>

#include "engine/physics/layer_mask.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "physics_fixture.h"

using namespace engine;
using namespace physicstest;
using Strings = std::vector<std::string>;

namespace {

class Contacts : public PhysicsTest {};

TEST_F(Contacts, KinematicBodyMovedByCodeEntersStaysAndExitsTrigger) {
  GameObject* zone = Box("Zone", Vector3::zero, Vector3(2, 2, 2), true);
  GameObject* ball = Ball("Ball", Vector3(-5, 0, 0));
  Body(ball, true);
  // Both sides get a recorder, because each hears of the contact through its own callback and is
  // given the other's collider.
  Record(zone);
  Record(ball);
  Step();
  EXPECT_TRUE(TakeEvents().empty());

  ball->transform()->SetPosition(Vector3(0.5f, 0, 0));
  Step();
  EXPECT_EQ(TakeEvents(), (Strings{"Zone.TriggerEnter(Ball)", "Ball.TriggerEnter(Zone)"}));
  Step();
  // Stays begin in the step after the enter; the step of the enter itself brings none.
  EXPECT_EQ(TakeEvents(), (Strings{"Zone.TriggerStay(Ball)", "Ball.TriggerStay(Zone)"}));

  ball->transform()->SetPosition(Vector3(5, 0, 0));
  Step();
  EXPECT_EQ(TakeEvents(), (Strings{"Zone.TriggerExit(Ball)", "Ball.TriggerExit(Zone)"}));
  Step();
  EXPECT_TRUE(TakeEvents().empty());
}

// Listens only for entries and exits, as the game's components do.
class EdgeRecorder : public Behaviour {
  // Leaves out OnTriggerStay on purpose of the query in the next test: a component without that
  // override does not count as a stay listener.
  ENGINE_OBJECT(EdgeRecorder, Behaviour)
 public:
  void OnTriggerEnter(Collider* other) override { Events().push_back(name() + ".TriggerEnter(" + other->name() + ")"); }
  void OnTriggerExit(Collider* other) override { Events().push_back(name() + ".TriggerExit(" + other->name() + ")"); }
};

TEST_F(Contacts, StaysAreMadeOnlyWhileSomeAwakeComponentListensForThem) {
  GameObject* zone = Box("Zone", Vector3::zero, Vector3(2, 2, 2), true);
  GameObject* ball = Ball("Ball", Vector3(0.5f, 0, 0));
  Body(ball, true);
  zone->AddComponent<EdgeRecorder>();
  EXPECT_FALSE(World::AnyTriggerStayListener());
  Step();
  // The second step is the one that would bring a stay, since the first is used up by the enter.
  Step();
  EXPECT_EQ(TakeEvents(), (Strings{"Zone.TriggerEnter(Ball)"})) << "entries still come without a stay listener";

  // A listener, even a disabled one, brings the stays back from the next step on.
  auto* listener = ball->AddComponent<Recorder>();
  listener->SetEnabled(false);
  EXPECT_TRUE(World::AnyTriggerStayListener());
  Step();
  // The recorder is disabled and still gets the callback. The zone's component has no stay
  // handler, so just the ball's line appears.
  EXPECT_EQ(TakeEvents(), (Strings{"Ball.TriggerStay(Zone)"}));

  Object::DestroyImmediate(listener);
  EXPECT_FALSE(World::AnyTriggerStayListener());
  // The contact was kept up while no stays were made, so leaving still brings its exit.
  ball->transform()->SetPosition(Vector3(5, 0, 0));
  Step();
  EXPECT_EQ(TakeEvents(), (Strings{"Zone.TriggerExit(Ball)"}));
}

TEST_F(Contacts, TriggerNeedsABodyOnOneSide) {
  GameObject* zone = Box("Zone", Vector3::zero, Vector3(2, 2, 2), true);
  GameObject* rock = Box("Rock", Vector3(0.5f, 0, 0));
  Record(zone);
  Step(2);
  EXPECT_TRUE(TakeEvents().empty()) << "two static colliders never trigger";

  // Nothing moves here. Adding a body to a collider that already overlaps the zone is enough for
  // an enter in the next step.
  Body(rock, true);
  Step();
  EXPECT_EQ(TakeEvents(), (Strings{"Zone.TriggerEnter(Rock)"}));
}

TEST_F(Contacts, CallbacksReachTheAttachedBodyObjectOfAChildCollider) {
  GameObject* zone = Box("Zone", Vector3::zero, Vector3(2, 2, 2), true);
  GameObject* player = GameObject::Create("Player");
  player->transform()->SetPosition(Vector3(5, 0, 0));
  Body(player, true);
  GameObject* feet = Ball("Feet", Vector3(5, 0, 0));
  // Feet and Player are at the same place, so the child has no offset and follows the player right
  // into the zone.
  feet->transform()->SetParent(player->transform());
  Record(zone);
  Record(player);
  Record(feet);
  EXPECT_EQ(feet->GetComponent<Collider>()->attachedRigidbody(), player->GetComponent<Rigidbody>());

  player->transform()->SetPosition(Vector3::zero);
  Step();
  // The zone hears once, with the child's collider as the other side. On the moving side the
  // collider's own object is told first and then the object that holds the body.
  EXPECT_EQ(TakeEvents(), (Strings{"Zone.TriggerEnter(Feet)", "Feet.TriggerEnter(Zone)", "Player.TriggerEnter(Zone)"}));
}

TEST_F(Contacts, DynamicBallLandsOnFloorWithContactsAndLeavesWithExit) {
  GameObject* floor = Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  GameObject* ball = Ball("Ball", Vector3(0, 1, 0));
  Rigidbody* rb = Body(ball, false, true);
  Record(floor);
  auto* recorder = Record(ball);
  // The ball's lower side starts half a unit above the floor, so the step of the landing is not
  // fixed; 120 steps are the upper bound.
  ASSERT_TRUE(RunUntil([] { return !physicstest::Events().empty(); }, 120));
  EXPECT_EQ(TakeEvents(), (Strings{"Floor.CollisionEnter(Ball)", "Ball.CollisionEnter(Floor)"}));
  // A reference into the recorder, so it is read before further steps can replace the stored
  // collision.
  const Collision& c = recorder->lastCollision;
  EXPECT_EQ(c.collider, floor->GetComponent<Collider>());
  // The floor has a collider but no body, so code that handles collisions must expect a null
  // rigidbody.
  EXPECT_EQ(c.rigidbody, nullptr);
  ASSERT_GE(c.contactCount, 1);
  EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f) << "the normal points from the floor toward the ball";
  EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.02f);
  EXPECT_EQ(c.GetContact(0).thisCollider, ball->GetComponent<Collider>());
  EXPECT_GT(c.impulse.y, 0.0f);

  Step(30);
  EXPECT_TRUE(TakeEvents().empty()) << "resting is not a new contact";
  // Putting the body at y = 5 breaks the contact without any separating motion, and the next step
  // must still report the exit on both sides.
  rb->SetPosition(Vector3(0, 5, 0));
  Step();
  EXPECT_EQ(TakeEvents(), (Strings{"Floor.CollisionExit(Ball)", "Ball.CollisionExit(Floor)"}));
}

TEST_F(Contacts, RestingBodyFallsAsleepWithoutEndingItsContact) {
  Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  GameObject* ball = Ball("Ball", Vector3(0, 0.5f, 0));
  Rigidbody* rb = Body(ball, false, true);
  Record(ball);
  // Long enough for the ball to settle and for the solver to put it to sleep.
  Step(300);
  EXPECT_TRUE(rb->IsSleeping());
  // One enter in 300 steps: a sleeping body is no longer simulated, and that must not be taken for
  // the end of its contact.
  EXPECT_EQ(TakeEvents(), (Strings{"Ball.CollisionEnter(Floor)"}));
  rb->WakeUp();
  rb->AddForce(Vector3(0, 600, 0), ForceMode::Impulse);
  Step(5);
  EXPECT_EQ(TakeEvents(), (Strings{"Ball.CollisionExit(Floor)"}));
}

TEST_F(Contacts, EachColliderOfABodyHasItsOwnContacts) {
  Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  GameObject* cart = GameObject::Create("Cart");
  cart->transform()->SetPosition(Vector3(0, 1, 0));
  GameObject* left = Ball("Left", Vector3(-1, 1, 0));
  GameObject* right = Ball("Right", Vector3(1, 1.5f, 0));
  left->transform()->SetParent(cart->transform());
  right->transform()->SetParent(cart->transform());
  // Without the frozen rotation the cart would tip over its left ball and bring the right one down
  // to the floor.
  Body(cart, false, true)->SetConstraints(RigidbodyConstraints::FreezeRotation);
  Record(cart);
  ASSERT_TRUE(RunUntil([] { return physicstest::Events().size() >= 1; }, 120));
  EXPECT_EQ(TakeEvents(), (Strings{"Cart.CollisionEnter(Floor)"}));
  // Both landings give the same event text, so thisCollider is what tells which ball touched.
  EXPECT_EQ(cart->GetComponent<Recorder>()->lastCollision.GetContact(0).thisCollider, left->GetComponent<Collider>());
  // With the left ball resting at y = 0.5, the right one is half a unit higher at y = 1. Its
  // radius of 0.5 leaves a gap of 0.5 to the floor, and a radius of 1 closes it.
  right->GetComponent<SphereCollider>()->SetRadius(1.0f);  // now it reaches the floor too
  ASSERT_TRUE(RunUntil([] { return !physicstest::Events().empty(); }, 120));
  EXPECT_EQ(TakeEvents(), (Strings{"Cart.CollisionEnter(Floor)"}));
  EXPECT_EQ(cart->GetComponent<Recorder>()->lastCollision.GetContact(0).thisCollider, right->GetComponent<Collider>());
}

TEST_F(Contacts, IgnoredLayerPairsNeitherTriggerNorCollide) {
  LayerMask::SetLayerName(8, "Ghost");
  LayerMask::SetLayerName(9, "Wall");
  Physics::IgnoreLayerCollision(8, 9);
  // Set as (8, 9) and read as (9, 8): the order of the two layers does not matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  GameObject* wall = Box("Wall", Vector3::zero, Vector3(2, 2, 2), true);
  wall->SetLayer(9);
  GameObject* ghost = Ball("Ghost", Vector3::zero);
  ghost->SetLayer(8);
  Body(ghost, true);
  Record(wall);
  Step(2);
  EXPECT_TRUE(TakeEvents().empty());

  // The ghost has been inside the wall the whole time. Lifting the rule turns the existing overlap
  // into an enter in the next step.
  Physics::IgnoreLayerCollision(8, 9, false);
  Step();
  EXPECT_EQ(TakeEvents(), (Strings{"Wall.TriggerEnter(Ghost)"}));
  ghost->SetLayer(9);  // a layer change is picked up at the next step
  // A layer can also ignore itself. Both objects are on layer 9 now, so the running contact ends
  // with an exit although nothing moved.
  Physics::IgnoreLayerCollision(9, 9);
  Step();
  EXPECT_EQ(TakeEvents(), (Strings{"Wall.TriggerExit(Ghost)"}));
}

TEST_F(Contacts, FloorOnAnIgnoredLayerLetsTheBallFallThrough) {
  // The ball is left on layer 0, so this pair is the one that matters here.
  Physics::IgnoreLayerCollision(0, 10);
  GameObject* floor = Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  floor->SetLayer(10);
  GameObject* ball = Ball("Ball", Vector3(0, 1, 0));
  Body(ball, false, true);
  Step(90);
  // On a solid floor the ball would rest at y = 0.5. The floor's underside is at -1, so anything
  // below -2 has passed right through.
  EXPECT_LT(ball->transform()->position().y, -2.0f);
}

// How a touching collider goes away, and who is told.
struct Removal {
  const char* name;
  // A plain function pointer, which the lambdas in the table convert to because they capture
  // nothing.
  void (*remove)(GameObject* ball);
  // The lines expected straight after the removal, order included.
  Strings events;
};

class ContactRemoval : public PhysicsTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(ContactRemoval, EndsTheContactOnceWithExit) {
  GameObject* zone = Box("Zone", Vector3::zero, Vector3(2, 2, 2), true);
  GameObject* ball = Ball("Ball", Vector3::zero);
  Body(ball, true);
  Record(zone);
  Record(ball);
  Step();
  ASSERT_EQ(TakeEvents().size(), 2u);
  // The ball may be destroyed by this call, so the pointer is not used again below.
  GetParam().remove(ball);
  // There is no step between the removal and this check, so the exits must have been delivered
  // during the removal itself.
  EXPECT_EQ(TakeEvents(), GetParam().events);
  Step(3);
  for (const auto& e : TakeEvents()) EXPECT_NE(e.find("Stay"), std::string::npos) << e;  // no second exit, no enter
}

// Who is told depends on what is left. With just the collider gone, the ball's object is still
// active and hears its own exit, before the zone does. When the whole object is deactivated or
// destroyed, the zone alone is told.
INSTANTIATE_TEST_SUITE_P(
    Ways, ContactRemoval,
    ::testing::Values(
        Removal{"DisableCollider", [](GameObject* b) { b->GetComponent<SphereCollider>()->SetEnabled(false); },
                {"Ball.TriggerExit(Zone)", "Zone.TriggerExit(Ball)"}},
        Removal{"DeactivateObject", [](GameObject* b) { b->SetActive(false); }, {"Zone.TriggerExit(Ball)"}},
        Removal{"DestroyObject", [](GameObject* b) { Object::DestroyImmediate(b); }, {"Zone.TriggerExit(Ball)"}},
        Removal{"DestroyCollider", [](GameObject* b) { Object::DestroyImmediate(b->GetComponent<SphereCollider>()); },
                {"Ball.TriggerExit(Zone)", "Zone.TriggerExit(Ball)"}},
        Removal{"DestroyAtEndOfFrame", [](GameObject* b) {
                  Object::Destroy(b);
                  // Destroy waits for the end of the frame, so the physics step in this frame
                  // still finds the contact and makes stays; the exit comes after them.
                  Engine::Step();
                }, {"Zone.TriggerStay(Ball)", "Ball.TriggerStay(Zone)", "Zone.TriggerExit(Ball)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contacts, HandlerThatDestroysTheOtherSideMidDeliveryIsSafe) {
  GameObject* zoneA = Box("ZoneA", Vector3::zero, Vector3(2, 2, 2), true);
  Box("ZoneB", Vector3(0.2f, 0, 0), Vector3(2, 2, 2), true);
  GameObject* bullet = Ball("Bullet", Vector3(5, 0, 0), 0.2f, true);
  Body(bullet, true);
  // The bullet overlaps both zones, so when ZoneA's handler destroys it, the contact with ZoneB is
  // still part of the same step. Delivery has to cope with a collider that has just gone.
  Record(zoneA)->onTriggerEnter = [](Collider* other) { Object::DestroyImmediate(other->gameObject()); };
  Ref<GameObject> ref(bullet);
  bullet->transform()->SetPosition(Vector3::zero);
  Step();
  EXPECT_FALSE(ref);
  // ZoneA hears the exit within the same step, after its enter, so enters and exits stay paired
  // even for an object destroyed by the handler.
  EXPECT_EQ(TakeEvents(), (Strings{"ZoneA.TriggerEnter(Bullet)", "ZoneA.TriggerExit(Bullet)"}));
  Step(2);
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(Contacts, HandlerThatDeactivatesItselfEndsItsOtherContacts) {
  Box("ZoneA", Vector3::zero, Vector3(2, 2, 2), true);
  GameObject* zoneB = Box("ZoneB", Vector3(0.2f, 0, 0), Vector3(2, 2, 2), true);
  GameObject* bullet = Ball("Bullet", Vector3(5, 0, 0), 0.2f, true);
  Body(bullet, true);
  Record(zoneB);
  // The lambda copies the pointer and not the object, so the bullet has to exist whenever the
  // handler runs.
  Record(bullet)->onTriggerEnter = [bullet](Collider*) { bullet->SetActive(false); };
  bullet->transform()->SetPosition(Vector3::zero);
  Step();
  const Strings events = TakeEvents();
  // The bullet hears of one zone, then leaves; zone B hears an exit for every enter it got.
  ASSERT_FALSE(events.empty());
  // Which zone is delivered first is left open. ZoneB may have got no enter at all or one, and in
  // both cases the number of exits must match.
  EXPECT_EQ(std::count(events.begin(), events.end(), "ZoneB.TriggerEnter(Bullet)"),
            std::count(events.begin(), events.end(), "ZoneB.TriggerExit(Bullet)"));
  // rfind with position 0 tests for a prefix. One line means that the bullet, once inactive, got
  // neither the second enter nor an exit.
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("Bullet.", 0) == 0; }), 1);
  Step();
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(Contacts, ErrorInAHandlerIsLoggedAndOtherReceiversStillHearIt) {
  GameObject* zone = Box("Zone", Vector3::zero, Vector3(2, 2, 2), true);
  GameObject* ball = Ball("Ball", Vector3(5, 0, 0));
  Body(ball, true);
  // The recorder writes its line before it calls this handler, so the zone's event is in the list
  // although the handler throws.
  Record(zone)->onTriggerEnter = [](Collider*) { throw std::runtime_error("boom"); };
  Record(ball);
  ball->transform()->SetPosition(Vector3::zero);
  Step();
  EXPECT_EQ(TakeEvents(), (Strings{"Zone.TriggerEnter(Ball)", "Ball.TriggerEnter(Zone)"}));
  // The exception stops at the delivery of that one callback; the log names the component, the
  // callback, the object and the exception's text.
  EXPECT_TRUE(log.Contains("Recorder.OnTriggerEnter on 'Zone' failed: boom")) << log.Dump();
}

}  // namespace
