/*
 * Joins name, separator and message, then forwards the line to the engine log at the matching
 * level: name "Save" and message "done" give "Save | done".
 */
#include "foundation/logging/named_logger.h"

#include "engine/core/log.h"

namespace zelto {

void NamedLogger::Log(std::string_view msg) const { engine::Debug::Log(name_ + " | " + std::string(msg)); }
void NamedLogger::LogWarning(std::string_view msg) const { engine::Debug::LogWarning(name_ + " | " + std::string(msg)); }
void NamedLogger::LogError(std::string_view msg) const { engine::Debug::LogError(name_ + " | " + std::string(msg)); }

}  // namespace zelto
