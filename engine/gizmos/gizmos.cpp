/*
 * Collects one frame's gizmo commands and publishes them as a finished record. The draw calls
 * append to a recording buffer in the shared State; RunStep clears it, lets each gathered drawer
 * append, adds the timed rays and swaps the result into the buffer that drawn() returns. Readers
 * therefore see the previous step's record until the swap.
 */
#include "engine/gizmos/gizmos.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/find.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct TimedRay {
  GizmoCommand command;
  float until;
};

struct State {
  std::vector<GizmoCommand> recording, last;
  std::vector<TimedRay> rays;
  std::vector<IDrawGizmos*> drawers;
};

State& S() {
  static State s;
  return s;
}

class GizmoModule : public EngineModule {
 public:
  void OnFrame() override { Gizmos::RunStep(); }
  void OnReset() override {
    S().recording.clear();
    S().last.clear();
    S().rays.clear();
  }
};

void Record(GizmoCommand c) {
  // Stamps the current colour at the time of the call, so a later colour change affects only later
  // commands.
  c.color = Gizmos::color;
  S().recording.push_back(c);
}

}  // namespace

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) { Record({GizmoCommand::Kind::Line, from, to}); }

void Gizmos::DrawRay(const Vector3& from, const Vector3& direction) {
  Record({GizmoCommand::Kind::Ray, from, direction});
}

void Gizmos::DrawSphere(const Vector3& center, float radius) {
  Record({GizmoCommand::Kind::Sphere, center, center, radius});
}

void Gizmos::DrawWireSphere(const Vector3& center, float radius) {
  Record({GizmoCommand::Kind::WireSphere, center, center, radius});
}

void Gizmos::DrawMesh(const Mesh* mesh, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  if (!mesh) return;
  Record({GizmoCommand::Kind::Mesh, position, position, 0, rotation, scale, mesh});
}

void Gizmos::DrawDebugRay(const Vector3& from, const Vector3& direction, const Color& rayColor, float duration) {
  if (!Application::isDevelopmentBuild()) return;
  GizmoCommand c{GizmoCommand::Kind::Ray, from, direction};
  c.color = rayColor;
  // Kept apart from the recording, which RunStep clears, and not passed through Record, which
  // would overwrite the ray's own colour.
  S().rays.push_back({c, Time::time() + duration});
}

const std::vector<GizmoCommand>& Gizmos::drawn() { return S().last; }

void Gizmos::RunStep() {
  if (!Application::isDevelopmentBuild()) return;
  State& s = S();
  // After the last swap this buffer holds an older record; anything drawn since then, outside
  // OnDrawGizmos, is dropped here too.
  s.recording.clear();
  color = Color::white;
  s.drawers.clear();
  for (Scene* scene : World::LoadedScenes(true))
    scene->ForEachObject([&](GameObject* go) {
      if (go->activeInHierarchy()) go->GetComponents<IDrawGizmos>(s.drawers);
    });
  for (IDrawGizmos* d : s.drawers) {
    // Reset per drawer, so a colour set by one component does not leak into the next.
    color = Color::white;
    d->OnDrawGizmos();
  }
  const float now = Time::time();
  // Rays are recorded before expired ones are erased, so a ray of duration 0 added at time 5 still
  // appears once in a step at time 5.
  for (const TimedRay& r : s.rays) s.recording.push_back(r.command);
  std::erase_if(s.rays, [now](const TimedRay& r) { return r.until <= now; });
  s.last.swap(s.recording);
}

void RegisterGizmos() {
  static GizmoModule module;
  static const bool added = (Engine::AddModule(&module), true);
  (void)added;
}

}  // namespace engine
