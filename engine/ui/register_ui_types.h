#pragma once

namespace engine {
// Registers the UI content types and adds the UI module to the frame (after the input module,
// which it registers first): in the input phase the current event system takes the frame's
// touches; before drawing the canvases are updated (screen fit, layout groups).
void RegisterUiTypes();
}  // namespace engine
