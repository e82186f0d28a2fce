/*
 * Builds and logs the warning REMOTECONFIG_Get gives for a value of the wrong type, naming the key
 * and both types.
 */
#include "engine/core/log.h"
#include "sdk/core/facade/korval.h"

namespace korval {

void Korval::WarnRemoteConfigType(const std::string& key, const Value& value, const char* wanted) const {
  engine::Debug::LogWarning(ObjectName() + ".REMOTECONFIG_Get: the value of '" + key + "' is a " + ValueTypeName(value) +
                            ", not a " + wanted + "; using the default");
}

}  // namespace korval
