/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * The conversions rest on HalfHeight and aspect: going to the viewport, a point is turned into
 * camera space and divided by the view's size at its depth, and ViewportToLocal reverses this for
 * the point and ray queries. The screen versions just scale by the pixel size. Visibility tests go
 * through ViewVolume, a snapshot of the camera.
 */
#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/static_state.h"
#include "engine/core/transform.h"

namespace engine {
namespace {
// OnEnable appends and OnDisable erases, which gives the list its enable order and keeps disabled
// cameras out of it. The clean-up is registered once, on first use.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  static const bool registered = [] {
    StaticState::Register("engine.Camera", [] { Enabled().clear(); });
    return true;
  }();
  (void)registered;
  return cameras;
}

// Keeps a point on the camera's plane from dividing by zero; its sign says front or back.
float SafeDepth(float z) {
  constexpr float kMin = 1e-6f;
  return std::fabs(z) >= kMin ? z : (z < 0.0f ? -kMin : kMin);
}
}  // namespace

void Camera::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("orthographic", orthographic);
  v.Field("fieldOfView", fieldOfView);
  v.Field("orthographicSize", orthographicSize);
  v.Field("nearClipPlane", nearClipPlane);
  v.Field("farClipPlane", farClipPlane);
  v.Field("backgroundColor", backgroundColor);
}

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

std::span<Camera* const> Camera::allCameras() { return Enabled(); }

Camera* Camera::main() {
  for (Camera* c : Enabled())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
  const int w = Screen::width(), h = Screen::height();
  return w > 0 && h > 0 ? float(w) / float(h) : 1.0f;
}

// In perspective this is the half height at depth 1, which callers multiply by the depth: a 90
// degree field gives tan(45°) = 1, so 10 at depth 10.
float Camera::HalfHeight() const {
  return orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  return Matrix4x4::WorldToCamera(transform()->position(), transform()->rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
  if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  const float h = orthographicSize, w = h * aspect();
  return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
  const Transform* t = transform();
  const Vector3 local = Quaternion::Inverse(t->rotation()) * (position - t->position());
  const float h = HalfHeight(), w = h * aspect();
  // With a 90 degree field and aspect 1, a camera-space point (1, 0, 2) lands at x = 0.5 + 1 / (2
  // * 1 * 2) = 0.75. Behind the camera the negative depth mirrors x and y, so callers must check
  // the sign of z.
  const float scale = orthographic ? 1.0f : SafeDepth(local.z);
  return Vector3(0.5f + local.x / (2.0f * w * scale), 0.5f + local.y / (2.0f * h * scale), local.z);
}

// The values are copied, so a volume taken before the camera moves or the screen changes size goes
// on answering for the old view.
Camera::ViewVolume Camera::Volume() const {
  const Transform* t = transform();
  const float h = HalfHeight();
  return {Quaternion::Inverse(t->rotation()), t->position(), h * aspect(), h, nearClipPlane, farClipPlane, orthographic};
}

bool Camera::Sees(const Bounds& b) const { return Volume().Sees(b); }

bool Camera::ViewVolume::Sees(const Bounds& b) const {
  const float h = halfHeight, w = halfWidth;
  // The box is out of view when all its corners lie beyond one plane of the volume.
  int beyond[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose the side on each axis, so 0..7 covers the eight corners; i = 5
    // (binary 101) gives +x, -y, +z.
    const Vector3 corner(b.center.x + ((i & 1) ? b.extents.x : -b.extents.x),
                         b.center.y + ((i & 2) ? b.extents.y : -b.extents.y),
                         b.center.z + ((i & 4) ? b.extents.z : -b.extents.z));
    const Vector3 p = toLocal * (corner - position);
    // In perspective the side limits widen with depth. Behind the camera they turn negative and
    // cross, so one corner can count as beyond both left and right; each count still stands for
    // one flat plane, which keeps the test of all eight corners valid.
    const float sx = orthographic ? w : w * p.z, sy = orthographic ? h : h * p.z;
    beyond[0] += p.z < nearClip;
    beyond[1] += p.z > farClip;
    beyond[2] += p.x < -sx;
    beyond[3] += p.x > sx;
    beyond[4] += p.y < -sy;
    beyond[5] += p.y > sy;
  }
  for (int n : beyond)
    if (n == 8) return false;
  return true;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
  const Vector3 v = WorldToViewportPoint(position);
  return Vector3(v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z);
}

Vector3 Camera::ViewportToLocal(const Vector3& point) const {
  const float h = HalfHeight(), w = h * aspect();
  const float scale = orthographic ? 1.0f : point.z;
  return Vector3((2.0f * point.x - 1.0f) * w * scale, (2.0f * point.y - 1.0f) * h * scale, point.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
  const Transform* t = transform();
  return t->position() + t->rotation() * ViewportToLocal(point);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
  // An empty screen counts as one pixel, which avoids dividing by zero.
  const float w = float(std::max(1, pixelWidth())), h = float(std::max(1, pixelHeight()));
  return ViewportToWorldPoint(Vector3(point.x / w, point.y / h, point.z));
}

Ray Camera::ViewportPointToRay(const Vector3& point) const {
  const Transform* t = transform();
  if (orthographic) return Ray(ViewportToWorldPoint(Vector3(point.x, point.y, nearClipPlane)), t->forward());
  // The point one unit in front, so the direction stands even with a near plane at 0.
  const Vector3 through = t->rotation() * ViewportToLocal(Vector3(point.x, point.y, 1.0f));
  // The forward part of `through` is 1, so scaling it by nearClipPlane puts the origin exactly on
  // the near plane, at depth 0.3 for the default.
  return Ray(t->position() + through * nearClipPlane, through);
}

Ray Camera::ScreenPointToRay(const Vector3& point) const {
  const float w = float(std::max(1, pixelWidth())), h = float(std::max(1, pixelHeight()));
  return ViewportPointToRay(Vector3(point.x / w, point.y / h, 0.0f));
}

}  // namespace engine
