#pragma once
// A body of the physics world: it moves its object and the colliders on it and below it.
//
// A dynamic body is moved by the simulation and writes its pose to its transform after each fixed
// step. A kinematic body is moved by code: through its transform (a teleport) or MovePosition /
// MoveRotation (a motion over the next step, which pushes dynamic bodies on its way). Setting the
// transform of a dynamic body teleports it too.
//
// With Interpolate the transform is not written in the fixed step but in the engine's frame work
// (engine/core/engine.h, phase 10, before LateUpdate, the camera rig and drawing): the pose between
// the last two steps by the time since the last one, so motion looks smooth at any frame rate.
// Update therefore sees the pose shown in the previous frame; position() is always the simulated one.
//
// Angular quantities are in radians (per second); drag follows the common linear form
// (velocity × (1 − drag × dt) per step).
#include <cstdint>
#include <span>

#include "engine/core/component.h"
#include "engine/core/leaf_codecs.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

namespace phys {
class PhysicsWorld;
}

enum class RigidbodyInterpolation { None, Interpolate };

template <>
struct EnumNames<RigidbodyInterpolation> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"None", "Interpolate"};
    return names;
  }
};

// Bit flags; content writes the number.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(uint32_t(a) | uint32_t(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) { return (uint32_t(set) & uint32_t(flag)) != 0; }

enum class ForceMode {
  Force,           // newtons, over the next step
  Acceleration,    // metres per second², over the next step, mass ignored
  Impulse,         // newton-seconds, now
  VelocityChange,  // metres per second, now, mass ignored
};

class Rigidbody final : public Component {
  ENGINE_OBJECT(Rigidbody, Component)
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  // The simulated pose (the transform's while the body is outside the world). Setting it teleports
  // the body and its transform at once.
  [[nodiscard]] Vector3 position() const;
  void SetPosition(const Vector3& position);
  [[nodiscard]] Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);

  // Ignored on kinematic bodies, which get their velocity from their motion.
  [[nodiscard]] Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  [[nodiscard]] Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& radiansPerSecond);

  [[nodiscard]] float mass() const { return mass_; }
  void SetMass(float mass);  // > 0
  [[nodiscard]] float drag() const { return drag_; }
  void SetDrag(float drag);  // >= 0
  [[nodiscard]] float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);  // >= 0
  [[nodiscard]] bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  [[nodiscard]] bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  [[nodiscard]] RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation interpolation);
  [[nodiscard]] RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  // Kinetic energy per unit of mass below which a body may sleep; 0 keeps it awake.
  [[nodiscard]] float sleepThreshold() const { return sleepThreshold_; }
  void SetSleepThreshold(float threshold);

  // Moves a kinematic body to the pose over the next fixed step; a dynamic one is put there.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);
  // Ignored on kinematic bodies and outside the world.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  [[nodiscard]] bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void Reflect(Visitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class phys::PhysicsWorld;
  void SettingsChanged();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  float sleepThreshold_ = 0.005f;
  uint32_t slot_ = 0;  // the world's record of this body; 0 while outside the world
  uint32_t generation_ = 0;
};

}  // namespace engine
