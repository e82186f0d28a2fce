#pragma once
// Registers the map selection and settings popups and their openers with the type registry.
namespace game {
void RegisterMapSelectionTypes();
}
