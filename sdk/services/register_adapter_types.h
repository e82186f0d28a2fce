#pragma once
namespace korval {
// Registers the SDK adapters' scene components (and the partner stand-ins' beside them). Call once
// at start-up.
void RegisterAdapterTypes();
}  // namespace korval
