/*
 * Lets a scene without the initializer publish its configuration through the same
 * PublishKorvalConfig, overlay included.
 */
#include "sdk/core/demo/korval_config_publisher.h"

#include "engine/core/reflect.h"
#include "engine/core/type_info.h"
#include "sdk/core/bootstrap/korval_initializer.h"
#include "sdk/core/demo/korval_demo_script.h"

namespace korval {

void KorvalConfigPublisher::Awake() { PublishKorvalConfig(korvalConfigObject, name()); }

void KorvalConfigPublisher::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("korvalConfigObject", korvalConfigObject);
}

void RegisterDemoTypes() {
  engine::TypeRegistry::Add<KorvalConfigPublisher>();
  // The same order value as the initializer's; the demo script is registered without one of its
  // own.
  engine::TypeRegistry::SetExecutionOrder("KorvalConfigPublisher", -1000);
  engine::TypeRegistry::Add<KorvalDemoScript>();
}

}  // namespace korval
