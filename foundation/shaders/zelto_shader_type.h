#pragma once

namespace zelto {

// The surface set-up of a toon material.
enum class ZeltoShaderType { Opaque = 0, Transparent = 1 };

}  // namespace zelto
