// Contacts: which objects Bullet pairs, which collider pairs touch after a step, and the trigger and
// collision callbacks that follow from the changes.
#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::phys {
namespace {

// Surfaces closer than this count as touching (a contact offset, as in the common engines).
constexpr float kContactOffset = 0.01f;

// What one side brings to the pairing test. A body of 0 means the object belongs to no body, and
// layers of 0 makes ShouldPair refuse outright.
struct Side {
  uint32_t body = 0;
  bool trigger = false;
  bool dynamic = false;
  uint32_t layers = 0;
  uint32_t collidesWith = 0;
};

}  // namespace

bool PhysicsWorld::IsCompoundBody(const btCollisionObject* o) const { return o->getUserIndex2() == kCompoundBodyObject; }

// Returns 0 when the object maps to no collider, so callers must test for it. With solids {5, 9},
// child 1 gives collider 9, while child 2 or -1 gives 0. Objects that are not compound carry their
// collider slot themselves and ignore childIndex.
uint32_t PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) const {
  if (o->getUserIndex2() != kCompoundBodyObject) return uint32_t(o->getUserIndex3());
  const BodyRec& b = bodies[size_t(o->getUserIndex())];
  return childIndex >= 0 && size_t(childIndex) < b.solids.size() ? b.solids[size_t(childIndex)] : 0;
}

bool PhysicsWorld::ShouldPair(const btCollisionObject* oa, const btCollisionObject* ob) const {
  auto describe = [this](const btCollisionObject* o) {
    Side s;
    const auto slot = size_t(o->getUserIndex());
    // Every kind except a lone collider object is judged by its body record, with the body's
    // combined layer bits. Its trigger flag stays false, so it falls under the collision rule
    // below unless the other side is a trigger.
    if (o->getUserIndex2() != kColliderObject) {
      const BodyRec& b = bodies[slot];
      s.body = uint32_t(slot);
      s.dynamic = !b.kinematic;
      s.layers = b.layerBits;
      s.collidesWith = b.collisionMask;
    } else {
      const ColliderRec& r = colliders[slot];
      s.body = r.body;
      s.trigger = r.trigger;
      // Body slot 0 means no body, so it must be tested before the lookup.
      s.dynamic = r.body && !bodies[r.body].kinematic;
      s.layers = 1u << r.layer;
      s.collidesWith = collisionRows_[size_t(r.layer)];
    }
    return s;
  };
  // Bodies without solid colliders (carriers of triggers) are the most common refusal: no layers.
  const Side a = describe(oa);
  if (!a.layers) return false;
  const Side b = describe(ob);
  if (!b.layers) return false;
  if (a.body && a.body == b.body) return false;  // parts of one body never touch each other
  // Both directions must agree: if a is on layer 3 and b's mask lacks bit 3, the pair is refused
  // whatever a's own mask says.
  if (!(a.layers & b.collidesWith) || !(b.layers & a.collidesWith)) return false;
  // A trigger needs a body on either side; a collision needs a dynamic body on either side.
  if (a.trigger || b.trigger) return a.body || b.body;
  return a.dynamic || b.dynamic;
}

// Works as mark and sweep: RecordContact stamps each touching pair with step_, then Retain drops
// the pairs whose stamp is older. This relies on step_ differing from one scan to the next,
// otherwise ended pairs would still look fresh.
void PhysicsWorld::ScanContacts() {
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    // Bullet keeps a manifold while the bounds of two objects overlap, so an empty one is no
    // contact.
    const int n = m->getNumContacts();
    if (n == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    if (!IsCompoundBody(o0) && !IsCompoundBody(o1)) {
      // Bit p stands for contact point p. Distances of 0.002, 0.03 and -0.01 set bits 0 and 2,
      // giving 5; negative distances are penetration.
      unsigned touching = 0;
      for (int p = 0; p < n; ++p)
        if (m->getContactPoint(p).getDistance() <= kContactOffset) touching |= 1u << p;
      if (!touching) continue;
      const uint32_t a = ColliderOf(o0, -1), b = ColliderOf(o1, -1);
      if (a && b) RecordContact(a, b, m, touching, true);
      continue;
    }
    // Compound bodies: each point names its child, so one manifold may hold several collider pairs.
    uint32_t seen[4][2];
    // A Bullet manifold holds at most four points and each new pair uses up at least one, so four
    // rows of seen are enough.
    int pairs = 0;
    for (int p = 0; p < n; ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      if (pt.getDistance() > kContactOffset) continue;
      const uint32_t a = ColliderOf(o0, pt.m_index0), b = ColliderOf(o1, pt.m_index1);
      if (!a || !b) continue;
      bool known = false;
      for (int k = 0; k < pairs; ++k) known |= seen[k][0] == a && seen[k][1] == b;
      if (known) continue;
      unsigned mask = 0;
      // Starting at p misses nothing: an earlier touching point of the same pair would have made
      // it known already.
      for (int q = p; q < n; ++q) {
        const btManifoldPoint& other = m->getContactPoint(q);
        if (other.getDistance() <= kContactOffset && ColliderOf(o0, other.m_index0) == a &&
            ColliderOf(o1, other.m_index1) == b)
          mask |= 1u << q;
      }
      seen[pairs][0] = a;
      seen[pairs][1] = b;
      ++pairs;
      RecordContact(a, b, m, mask, true);
    }
  }
  // Pairs not seen touching in this step have ended.
  pairs_.Retain([this](uint64_t key, const PairState& st) {
    // This test changes nothing, so it does no harm that Retain can ask about a kept pair twice
    // when an erase shifts it back round the table's end.
    if (st.stamp == step_) return true;
    const uint32_t a = PairTable::First(key), b = PairTable::Second(key);
    --colliders[a].pairCount;
    --colliders[b].pairCount;
    // A contact whose enter was never delivered ends silently, so handlers see no exit without an
    // enter.
    if (!st.announced) return false;
    ContactEvent e;
    e.a = a;
    // The generations come from the start of the contact, not from the collider records, so
    // DispatchEvents can tell when a slot has been reused since.
    e.generationA = st.generationA;
    e.b = b;
    e.generationB = st.generationB;
    e.trigger = st.trigger;
    e.phase = ContactPhase::Exit;
    events_.push_back(e);
    return false;
  });
}

// Queues Enter for a new pair and Stay for a continuing trigger pair; a continuing collision only
// gets its stamp refreshed. The pointMask bits index the points of m.
void PhysicsWorld::RecordContact(uint32_t a, uint32_t b, const btPersistentManifold* m, unsigned pointMask,
                                 bool aIsBody0) {
  if (a > b) {
    std::swap(a, b);
    // The flag must follow the swap. With a = 9 as body 0 and b = 4, the result is a = 4, b = 9
    // and aIsBody0 false.
    aIsBody0 = !aIsBody0;
  }
  bool inserted = false;
  PairState& st = pairs_.FindOrInsert(PairTable::Key(a, b), inserted);
  // A second manifold for the same pair adds nothing, so an Enter carries the points of the first
  // one recorded. A new pair must skip this test because its stamp of 0 could equal step_.
  if (!inserted && st.stamp == step_) return;  // seen already in this step
  st.stamp = step_;
  if (!inserted) {
    if (st.trigger && World::AnyTriggerStayListener()) {
      ContactEvent e;
      e.a = a;
      e.generationA = st.generationA;
      e.b = b;
      e.generationB = st.generationB;
      e.trigger = true;
      e.phase = ContactPhase::Stay;
      events_.push_back(e);
    }
    return;
  }
  st.generationA = colliders[a].generation;
  st.generationB = colliders[b].generation;
  st.trigger = colliders[a].trigger || colliders[b].trigger;
  // Balanced by the decrements in ScanContacts when the pair ends.
  ++colliders[a].pairCount;
  ++colliders[b].pairCount;
  ContactEvent e;
  e.a = a;
  e.generationA = st.generationA;
  e.b = b;
  e.generationB = st.generationB;
  e.trigger = st.trigger;
  e.phase = ContactPhase::Enter;
  if (!e.trigger) {
    // Bullet's normal points from body 1 toward body 0.
    const float toward = aIsBody0 ? 1.0f : -1.0f;
    for (int p = 0; p < m->getNumContacts() && e.count < int(e.contacts.size()); ++p) {
      if (!(pointMask & (1u << p))) continue;
      const btManifoldPoint& pt = m->getContactPoint(p);
      // After this the normal points from b toward a, whichever of them was body 0.
      const Vector3 normal = FromBullet(pt.m_normalWorldOnB) * toward;
      // The reported point lies midway between the two surfaces.
      e.contacts[size_t(e.count++)] = {(FromBullet(pt.getPositionWorldOnA()) + FromBullet(pt.getPositionWorldOnB())) * 0.5f,
                                       normal, pt.getDistance()};
      // Summed along normals that face a, so the total is the impulse on a; Deliver negates it for
      // b.
      e.impulse += normal * pt.getAppliedImpulse();
    }
  }
  events_.push_back(e);
}

void PhysicsWorld::DispatchEvents() {
  for (size_t i = 0; i < events_.size(); ++i) {
    // A copy, so the event stays valid if a handler causes events_ to grow and move its storage.
    const ContactEvent e = events_[i];
    // A handler earlier in the list may have removed either collider or ended this contact.
    const ColliderRec& ra = colliders[e.a];
    const ColliderRec& rb = colliders[e.b];
    // If slot 7 was freed and taken again, its generation no longer matches the event, which is
    // then dropped instead of reaching the new collider.
    if (!ra.collider || ra.generation != e.generationA || !rb.collider || rb.generation != e.generationB) continue;
    if (e.phase != ContactPhase::Exit) {
      // An Exit skips this lookup because its pair has already left the table.
      PairState* st = pairs_.Find(PairTable::Key(e.a, e.b));
      if (!st || st->generationA != e.generationA || st->generationB != e.generationB) continue;
      if (e.phase == ContactPhase::Stay && !st->announced) continue;
      // Set before the handlers run, so a contact ended from inside one of them already counts as
      // owing its exit.
      st->announced = true;
    }
    Collider* ca = ra.collider;
    Collider* cb = rb.collider;
    Rigidbody* ba = ra.body ? bodies[ra.body].rigidbody : nullptr;
    Rigidbody* bb = rb.body ? bodies[rb.body].rigidbody : nullptr;
    Deliver(ca, ba, cb, bb, e.trigger, e.phase, &e);
  }
  events_.clear();
}

// Tells both sides. On each side the collider's own object comes first, then its body's object if
// that is a different one. Handlers may destroy anything involved, so the references are tested
// again before every call.
void PhysicsWorld::Deliver(Collider* a, Rigidbody* bodyA, Collider* b, Rigidbody* bodyB, bool trigger,
                           ContactPhase phase, const ContactEvent* data) {
  const Ref<Collider> refA(a), refB(b);
  const Ref<Rigidbody> refBodyA(bodyA), refBodyB(bodyB);
  // Each nesting level has its own component list, so a Deliver started from a handler cannot
  // clear the one being walked here. The list is looked up by depth each time because a nested
  // resize may move it.
  const size_t depth = size_t(dispatchDepth_++);
  if (componentScratch_.size() <= depth) componentScratch_.resize(depth + 1);

  // Calls the hook on every component of `go`, with `self` the receiving side.
  auto sendTo = [&](GameObject* go, const Ref<Collider>& self, const Ref<Collider>& other,
                    const Ref<Rigidbody>& otherBody, bool flip) {
    const Ref<GameObject> target(go);
    if (!go->activeInHierarchy()) return;
    componentScratch_[depth].clear();
    // The hooks run over this copy, since a handler may add or remove components on the object.
    for (const auto& c : go->components()) componentScratch_[depth].emplace_back(c.get());
    Collision collision;
    if (!trigger) {
      collision.collider = other.Get();
      collision.rigidbody = otherBody.Get();
      if (data) {
        // Event normals face a, so b's side needs them negated: if a rests on b, a receives (0, 1,
        // 0) and b receives (0, -1, 0).
        const float sign = flip ? -1.0f : 1.0f;
        collision.contactCount = data->count;
        collision.impulse = data->impulse * sign;
        for (int i = 0; i < data->count; ++i) {
          const ContactData& d = data->contacts[size_t(i)];
          collision.contacts[size_t(i)] = {d.point, d.normal * sign, d.separation, self.Get(), other.Get()};
        }
      }
    }
    for (size_t i = 0; i < componentScratch_[depth].size(); ++i) {
      auto* c = static_cast<Component*>(componentScratch_[depth][i].GetObject());
      if (!self || !other || !target || !go->activeInHierarchy()) break;
      if (!c || !c->IsAwake()) continue;
      Collider* o = other.Get();
      if (trigger) {
        switch (phase) {
          case ContactPhase::Enter: World::Call(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(o); }); break;
          case ContactPhase::Stay: World::Call(c, "OnTriggerStay", [&] { c->OnTriggerStay(o); }); break;
          case ContactPhase::Exit: World::Call(c, "OnTriggerExit", [&] { c->OnTriggerExit(o); }); break;
        }
      } else if (phase == ContactPhase::Enter) {
        World::Call(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(collision); });
      } else if (phase == ContactPhase::Exit) {
        World::Call(c, "OnCollisionExit", [&] { c->OnCollisionExit(collision); });
      }
    }
  };
  auto side = [&](const Ref<Collider>& self, const Ref<Rigidbody>& selfBody, const Ref<Collider>& other,
                  const Ref<Rigidbody>& otherBody, bool flip) {
    if (!self || !other) return;
    GameObject* own = self->gameObject();
    sendTo(own, self, other, otherBody, flip);
    // With the collider on the body's own object this is skipped, otherwise its components would
    // be called twice.
    if (selfBody && self && other && selfBody->gameObject() != own)
      sendTo(selfBody->gameObject(), self, other, otherBody, flip);
  };
  side(refA, refBodyA, refB, refBodyB, false);
  side(refB, refBodyB, refA, refBodyA, true);
  --dispatchDepth_;
}

}  // namespace engine::phys
