/*
 * Adds the camera component types to the type registry, then hands the engine the address of the
 * rig module that updates the enabled cameras and brains.
 */
#include "engine/camera/register_camera_types.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_rig_module.h"
#include "engine/camera/impulse.h"
#include "engine/camera/virtual_camera.h"

namespace engine {
void RegisterCameraTypes() {
  TypeRegistry::Add<Camera>();
  TypeRegistry::Add<VirtualCamera>();
  TypeRegistry::Add<CameraBrain>();
  TypeRegistry::Add<ImpulseSource>();
  TypeRegistry::Add<ImpulseListener>();
  Engine::AddModule(&CameraRigModule::Get());
}
}  // namespace engine
