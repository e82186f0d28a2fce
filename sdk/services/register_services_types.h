#pragma once
namespace korval {
// Registers the SDK services' scene components: the adapters, the analytics-service client and
// the partner stand-ins beside them. Call once at start-up.
void RegisterServicesTypes();
}  // namespace korval
