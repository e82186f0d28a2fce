#pragma once
namespace zelto {
// Registers the studio library's content types. Call once at start-up.
void RegisterFoundationTypes();
}  // namespace zelto
