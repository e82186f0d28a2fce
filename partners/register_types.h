#pragma once
namespace partners {
// Registers the stand-ins' scene components. Call once at start-up.
void RegisterPartnerTypes();
}  // namespace partners
