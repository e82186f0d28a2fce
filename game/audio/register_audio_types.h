/*
 * Declares the single entry point that registers the audio types.
 */
#pragma once
namespace game {
void RegisterAudioTypes();
}
