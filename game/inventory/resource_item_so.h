#pragma once
// An item that is a currency the game looks up by kind (gold).
#include <span>

#include "game/inventory/item_so.h"

namespace game {

enum class ResourceType { Gold = 0 };

class ResourceItemSO : public ItemSO {
  ENGINE_OBJECT(ResourceItemSO, ItemSO)
 public:
  // Stored as "resourceType": an asset file's "type" names its class.
  ResourceType type = ResourceType::Gold;

  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::ResourceType> {
  static std::span<const char* const> Get();
};
