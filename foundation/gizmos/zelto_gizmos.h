#pragma once
// Marker meshes, circles, arcs and transform handles on top of the engine's gizmos, for the
// components' gizmo step. Marker meshes are the assets "GizmoMesh/<name>"; a missing one is
// looked up once and then drawn as nothing.
#include <span>

#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Mesh;
}

namespace zelto {

enum class GizmoMesh { Arrow, Circle, Disk, DottedCircle, Exclamation, HollowPanel, Panel, Prism, Question };

class ZeltoGizmos {
 public:
  ZeltoGizmos() = delete;

  static void DrawMesh(GizmoMesh meshType, const engine::Vector3& position, const engine::Quaternion& rotation,
                       const engine::Vector3& scale);
  static void DrawMesh(GizmoMesh meshType, const engine::Transform* transform, const engine::Vector3& scale);
  // Blue along the transform's forward, green along its up, red along its right; the gizmo colour
  // is left as it was.
  static void DrawTransformHandles(const engine::Transform* transform, const engine::Vector3& scale);
  // `resolution` chords of the circle around the rotated up axis, starting at the rotated forward;
  // nothing when resolution is 0 or below.
  static void DrawWireCircle(const engine::Vector3& position, const engine::Quaternion& rotation, float radius,
                             int resolution);
  static void DrawWireCircle(const engine::Transform* transform, float radius, int resolution);
  // `resolution` segments along the arc, then one to `end` (a straight line when resolution <= 0).
  static void DrawParabola(const engine::Vector3& start, const engine::Vector3& end, float height, int resolution);
  static void DrawTransformGizmo(const engine::Transform* target, float sphereSize, float rayLength);

  // How many times a marker's asset was looked up (not served from the cache), for tests.
  [[nodiscard]] static int meshLookups();

 private:
  static const engine::Mesh* GetGizmoMesh(GizmoMesh meshType);
};

}  // namespace zelto

namespace engine {
template <>
struct EnumNames<zelto::GizmoMesh> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"Arrow", "Circle", "Disk", "DottedCircle", "Exclamation",
                                        "HollowPanel", "Panel", "Prism", "Question"};
    return names;
  }
};
}  // namespace engine
