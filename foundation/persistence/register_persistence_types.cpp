/*
 * Makes PersistentIdentifier known to the engine's type registry when RegisterPersistenceTypes is
 * called.
 */
#include "foundation/persistence/register_persistence_types.h"

#include "engine/core/type_info.h"
#include "foundation/persistence/persistent_identifier.h"

namespace zelto {
void RegisterPersistenceTypes() { engine::TypeRegistry::Add<PersistentIdentifier>(); }
}  // namespace zelto
