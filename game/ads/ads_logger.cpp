/*
 * Puts a common prefix on each message so that ads lines stand out in the engine log.
 */
#include "game/ads/ads_logger.h"

#include <string>

#include "engine/core/log.h"

namespace game::AdsIntegration {
void AdsLogger::Log(std::string_view msg) { engine::Debug::Log("AdsIntegration | " + std::string(msg)); }
}  // namespace game::AdsIntegration
