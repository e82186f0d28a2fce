#include "partners/register_types.h"

#include "engine/core/type_info.h"
#include "partners/product_analytics/product_analytics.h"

namespace partners {
void RegisterPartnerTypes() {
  engine::TypeRegistry::Add<ProductAnalyticsComponent>();
  engine::TypeRegistry::Add<ProductAnalyticsSpecialEvents>();
}
}  // namespace partners
