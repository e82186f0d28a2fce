#pragma once
// Cameras: a projection (perspective or orthographic) from the object's position and rotation
// (scale is ignored), over the whole screen (engine::Screen), and conversions between world,
// viewport and screen points.
//
// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right; screen points
// are in pixels, (0, 0) at the bottom left. The z of a viewport or screen point is the distance in
// world units along the camera's forward axis (negative behind the camera).
#include "engine/camera/ray.h"
#include <span>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera : public Behaviour {
  ENGINE_OBJECT(Camera, Behaviour)
 public:
  Camera() = default;

  bool orthographic = false;
  float fieldOfView = 60.0f;     // vertical, degrees (perspective)
  float orthographicSize = 5.0f;  // half the view's height in world units (orthographic)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};  // what the picture shows where nothing is drawn

  // The first enabled camera, in enable order, whose object is tagged "MainCamera"; or none.
  [[nodiscard]] static Camera* main();
  // The enabled cameras, in enable order.
  [[nodiscard]] static std::span<Camera* const> allCameras();

  [[nodiscard]] float aspect() const;  // screen width / height (1 for an empty screen)
  [[nodiscard]] int pixelWidth() const;
  [[nodiscard]] int pixelHeight() const;

  // World to an OpenGL-style view space looking down -z, and the projection for it (clip z in -1..1).
  [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
  [[nodiscard]] Matrix4x4 projectionMatrix() const;

  [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& position) const;
  [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& position) const;
  // The world point at the viewport or screen point, `point.z` units in front of the camera.
  [[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& point) const;
  [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& point) const;
  // The ray from the near plane through the point (z ignored): from the camera's position outward
  // for a perspective camera, along the forward axis for an orthographic one.
  [[nodiscard]] Ray ViewportPointToRay(const Vector3& point) const;
  [[nodiscard]] Ray ScreenPointToRay(const Vector3& point) const;
  // Whether any part of the world-space box lies inside the view volume (between the clip planes
  // and within the screen's edges). Conservative: a box beside a corner of the volume may count.
  [[nodiscard]] bool Sees(const Bounds& worldBounds) const;
  // The camera's placement and volume as Sees reads them: taken once, it answers many boxes of
  // one frame without walking the camera's transform again.
  struct ViewVolume {
    Quaternion toLocal;
    Vector3 position;
    float halfWidth, halfHeight, nearClip, farClip;
    bool orthographic;
    [[nodiscard]] bool Sees(const Bounds& worldBounds) const;
  };
  [[nodiscard]] ViewVolume Volume() const;

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Visitor& v) override;

 private:
  // Half the view's width and height at one unit of depth (perspective) or in world units (orthographic).
  [[nodiscard]] float HalfHeight() const;
  [[nodiscard]] Vector3 ViewportToLocal(const Vector3& point) const;
};

}  // namespace engine
