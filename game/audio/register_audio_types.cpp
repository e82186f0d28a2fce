/*
 * Makes the audio manager and the button feedback component known to the engine's type registry.
 */
#include "game/audio/register_audio_types.h"

#include "engine/core/type_info.h"
#include "game/audio/button_interaction.h"
#include "game/audio/global_audio_manager.h"

namespace game {
void RegisterAudioTypes() {
  engine::TypeRegistry::Add<GlobalAudioManager>();
  engine::TypeRegistry::Add<ButtonInteraction>();
}
}  // namespace game
