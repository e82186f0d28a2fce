#pragma once
namespace zelto {
// Registers the persistence module's content types.
void RegisterPersistenceTypes();
}  // namespace zelto
