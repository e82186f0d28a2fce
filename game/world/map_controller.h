#pragma once
// The root of a map template. SetUp aligns the map's own anchor with the target and then signals,
// one frame apart, that the map is set up (its navigation mesh is built) and that set-up is
// complete (spawners start). TearDown signals the end and removes the map a second later.
#include "engine/gizmos/gizmos.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"

namespace game {

class MapController : public engine::Behaviour, public engine::IDrawGizmos {
  ENGINE_OBJECT(MapController, engine::Behaviour)
 public:
  static constexpr float kTearDownDelay = 1.0f;  // seconds the torn-down map lingers

  engine::Event<> SetUpEvent;
  engine::Event<> SetUpCompleteEvent;
  engine::Event<> TearDownEvent;

  engine::Ref<engine::VirtualCamera> startCam;
  engine::Ref<engine::Transform> selfAnchor;
  engine::Ref<engine::Transform> playerAnchor;

  // Translates the map so that selfAnchor lands on targetAnchor (no rotation).
  void SetUp(engine::Transform* targetAnchor);
  void TearDown();
  [[nodiscard]] bool IsTornDown() const { return tornDown; }

  void OnDrawGizmos() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Routine SignalSetUp();
  bool tornDown = false;
};

}  // namespace game
