#pragma once
// Debug drawing. Components that implement IDrawGizmos draw lines, rays, spheres and meshes in
// the current colour from OnDrawGizmos, which the gizmo step calls once a frame (in the modules'
// frame work) in development runs only. Each frame's gizmos are recorded in order; that record
// is what tests read. Debug rays with a duration stay in the record until their time is up.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh;

class IDrawGizmos {
 public:
  virtual void OnDrawGizmos() = 0;

 protected:
  ~IDrawGizmos() = default;
};

struct GizmoCommand {
  enum class Kind { Line, Ray, Sphere, WireSphere, Mesh };
  Kind kind = Kind::Line;
  Vector3 from;  // a line's start, a ray's origin, a shape's centre
  Vector3 to;    // a line's end, a ray's direction (with its length)
  float radius = 0;
  Quaternion rotation;
  Vector3 scale{1, 1, 1};
  const Mesh* mesh = nullptr;
  Color color = Color::white;
};

class Gizmos {
 public:
  Gizmos() = delete;
  static inline Color color = Color::white;  // reset to white before each gizmo step

  static void DrawLine(const Vector3& from, const Vector3& to);
  static void DrawRay(const Vector3& from, const Vector3& direction);
  static void DrawSphere(const Vector3& center, float radius);
  static void DrawWireSphere(const Vector3& center, float radius);
  static void DrawMesh(const Mesh* mesh, const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  // A ray drawn in every gizmo step for `duration` seconds (one step when 0); from any code.
  static void DrawDebugRay(const Vector3& from, const Vector3& direction, const Color& color, float duration);

  // The last gizmo step's record, in drawing order.
  [[nodiscard]] static const std::vector<GizmoCommand>& drawn();

  // The gizmo step; the engine calls it once a frame.
  static void RunStep();
};

// Adds the gizmo step to the frame; RegisterEngineTypes calls it.
void RegisterGizmos();

}  // namespace engine
