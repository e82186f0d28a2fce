/*
 * Adds the analytics, game-event and ads-event types to the engine's type registry in a single
 * call.
 */
#include "game/analytics/register_analytics_types.h"

#include "engine/core/type_info.h"
#include "game/analytics/analytics.h"

namespace game {
void RegisterAnalyticsTypes() {
  engine::TypeRegistry::Add<Analytics>();
  engine::TypeRegistry::Add<GameEvents>();
  engine::TypeRegistry::Add<AdsEventManager>();
}
}  // namespace game
