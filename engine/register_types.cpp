// Sits above the core and the modules: the core knows none of the modules built on it.
#include "engine/register_types.h"

#include "engine/animation/register_animation_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/camera/register_camera_types.h"
#include "engine/core/register_core_types.h"
#include "engine/gizmos/gizmos.h"
#include "engine/input/register_input_types.h"
#include "engine/navigation/register_navigation_types.h"
#include "engine/particles/register_particle_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/register_render_types.h"
#include "engine/tween/register_tween_types.h"
#include "engine/ui/register_ui_types.h"

namespace engine {
void RegisterEngineTypes() {
  RegisterCoreTypes();
  RegisterInputTypes();
  RegisterUiTypes();
  RegisterTweenTypes();
  RegisterRenderTypes();
  RegisterParticleTypes();
  RegisterAnimationTypes();
  RegisterCameraTypes();
  RegisterPhysicsTypes();
  RegisterNavigationTypes();
  RegisterAudioTypes();
  RegisterGizmos();
}
}  // namespace engine
