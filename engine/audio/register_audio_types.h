/*
 * Declares the call that registers the audio types and module.
 */
#pragma once
namespace engine {
void RegisterAudioTypes();
}
