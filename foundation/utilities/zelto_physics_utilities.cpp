/*
 * Runs overlap queries into shared fixed-size buffers, one per nesting depth, and hands out views
 * of the hits or walks them with a callback. A query picks its buffer by walkDepth, which a walk
 * raises while its callbacks run, so queries nested in it land one level deeper. The sphere and
 * box types supply the engine call and their own fields; sorting, buffers and walking live in the
 * base.
 */
#include "foundation/utilities/zelto_physics_utilities.h"

namespace zelto {
namespace {
using Buffer = std::array<engine::Collider*, ZeltoPhysicsUtilities::BUFFER_SIZE>;

// Level 0 is the one shared buffer; deeper levels serve queries made inside a walk.
std::vector<std::unique_ptr<Buffer>>& Buffers() {
  static std::vector<std::unique_ptr<Buffer>> buffers;
  return buffers;
}
int walkDepth = 0;
}  // namespace

using Base = ZeltoPhysicsUtilities::BaseOverlapper;

Base::WalkScope::WalkScope() { ++walkDepth; }
Base::WalkScope::~WalkScope() { --walkDepth; }

int Base::Level() { return walkDepth; }

std::span<engine::Collider*> Base::ColliderBuffer(int level) {
  // Growing the outer vector moves the unique_ptrs and not the arrays, so spans handed out for
  // lower levels stay valid.
  auto& buffers = Buffers();
  while (int(buffers.size()) <= level) buffers.push_back(std::make_unique<Buffer>());
  return *buffers[size_t(level)];
}

std::span<engine::Collider*> Base::ColliderCache() { return ColliderBuffer(Level()); }

std::span<engine::Collider* const> Base::GetOverlappingColliders() {
  const int n = PerformCachedOverlap();
  if (n <= 0) return {};
  // The depth has not changed since the query, so this is the buffer it filled; entries from n on
  // are left over from earlier queries.
  const std::span<engine::Collider*> hits = ColliderCache().first(size_t(n));
  if (sortByDistance) ZeltoArrayExtensions::SortByDistance(hits, center);
  return hits;
}

void Base::FindAndProcessOverlappedColliders(ProcessDelegate<engine::Collider> callback) {
  const std::span<engine::Collider* const> hits = GetOverlappingColliders();
  // Raised after the query, so the hits stay at the old level while queries from the callback
  // write to the next. The destructor lowers the depth again even if the callback throws.
  WalkScope walk;
  for (engine::Collider* hit : hits) callback(hit);
}

void Base::Reflect(engine::Visitor& v) {
  v.Field("sortByDistance", sortByDistance);
  v.Field("center", center);
  v.Field("triggerInteraction", triggerInteraction);
  v.Field("mask", mask);
}

int ZeltoPhysicsUtilities::SphereOverlapper::PerformCachedOverlap() {
  return engine::Physics::OverlapSphereNonAlloc(center, radius, ColliderCache(), mask, triggerInteraction);
}

void ZeltoPhysicsUtilities::SphereOverlapper::Reflect(engine::Visitor& v) {
  BaseOverlapper::Reflect(v);
  v.Field("radius", radius);
}

int ZeltoPhysicsUtilities::BoxOverlapper::PerformCachedOverlap() {
  return engine::Physics::OverlapBoxNonAlloc(center, halfExtents, ColliderCache(), orientation, mask, triggerInteraction);
}

void ZeltoPhysicsUtilities::BoxOverlapper::Reflect(engine::Visitor& v) {
  BaseOverlapper::Reflect(v);
  v.Field("halfExtents", halfExtents);
  v.Field("orientation", orientation);
}

}  // namespace zelto
