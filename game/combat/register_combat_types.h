#pragma once

namespace game {
// The player's attack, arrow and fight effects; the spawners, pooler and nightmares.
void RegisterCombatTypes();
}
