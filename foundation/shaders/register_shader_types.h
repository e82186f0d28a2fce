#pragma once
namespace zelto {
// Registers the material helpers' content types.
void RegisterShaderTypes();
}  // namespace zelto
