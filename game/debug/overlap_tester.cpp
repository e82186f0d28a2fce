/*
 * Makes the results of a sphere overlap query visible in the scene. The centre is set from the
 * transform before each of the two queries, so the sphere follows the object even if it moves
 * between Update and LateUpdate.
 */
#include "game/debug/overlap_tester.h"

#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace game {

void OverlapTester::Update() {
  sphereOverlapper.center = transform()->position();
  for (engine::Collider* hit : sphereOverlapper.GetOverlappingColliders())
    engine::Gizmos::DrawDebugRay(hit->transform()->position(), engine::Vector3::up, engine::Color::white, 0);
}

void OverlapTester::LateUpdate() {
  sphereOverlapper.center = transform()->position();
  for (engine::MeshRenderer* renderer : sphereOverlapper.GetOverlappingComponents<engine::MeshRenderer>(false))
    renderer->SetSharedMaterial(material.Get());
}

void OverlapTester::OnDrawGizmos() {
  // The colour is shared gizmo state, so it is set before the draw.
  engine::Gizmos::color = {0, 1, 0, 1};
  engine::Gizmos::DrawWireSphere(transform()->position(), sphereOverlapper.radius);
}

void OverlapTester::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("material", material);
  v.Field("sphereOverlapper", sphereOverlapper);
}

}  // namespace game
