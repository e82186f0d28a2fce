/*
 * Runs the registration function of each SDK core area in a fixed order, configuration types first
 * and demo types last; a further area needs its own call in this list.
 */
#include "sdk/core/register_types.h"

#include "sdk/core/bootstrap/korval_initializer.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/core/demo/korval_config_publisher.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/lifetime/korval_lifetime.h"
#include "sdk/core/performance/korval_performance_tracker.h"

namespace korval {
void RegisterCoreTypes() {
  RegisterConfigTypes();
  RegisterFacadeTypes();
  RegisterPerformanceTypes();
  RegisterLifetimeTypes();
  RegisterBootstrapTypes();
  RegisterDemoTypes();
}
}  // namespace korval
