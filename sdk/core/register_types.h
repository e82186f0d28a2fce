#pragma once
namespace korval {
// Registers the SDK core's content types. Call once at start-up.
void RegisterCoreTypes();
}  // namespace korval
