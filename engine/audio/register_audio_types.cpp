/*
 * Adds the audio types to the type registry and hands the AudioSystem singleton to the engine as a
 * module.
 */
#include "engine/audio/register_audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/type_info.h"

namespace engine {
void RegisterAudioTypes() {
  TypeRegistry::Add<AudioClip>();
  TypeRegistry::Add<AudioSource>();
  Engine::AddModule(&AudioSystem::Instance());
}
}  // namespace engine
