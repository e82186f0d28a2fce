#pragma once
namespace engine {
// Registers the particle module's content types.
void RegisterParticleTypes();
}  // namespace engine
