#pragma once

namespace engine {
// Registers the camera types (Camera, VirtualCamera, CameraBrain, ImpulseSource, ImpulseListener)
// and adds the camera rig module to the frame. Call once at start-up, outside a frame; repeat
// calls are harmless.
void RegisterCameraTypes();
}  // namespace engine
