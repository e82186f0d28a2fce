#pragma once
#include <optional>
#include <string>

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "foundation/persistence/persistence_test_support.h"  // from tests/
#include "foundation/register_types.h"
#include "game/register_types.h"
#include "support/engine_test.h"

namespace testsupport {

// A fixture with every game type registered and helpers for the data folder.
class InventoryTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zelto::RegisterFoundationTypes();
    game::RegisterGameTypes();
    engine::SceneManager::CreateScene("Game");
  }

  // Adds a component to a new object whose creation step waits until Activate, so fields can be
  // set first, as a content file would.
  template <class T>
  T* MakeInactive(const std::string& name) {
    holder_ = engine::GameObject::Create(name + "Holder");
    holder_->SetActive(false);
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(holder_->transform());
    return go->AddComponent<T>();
  }
  void Activate() { holder_->SetActive(true); }

  [[nodiscard]] std::optional<std::string> ReadData(const std::string& name) const { return ReadDataFile(dataDir, name); }
  void WriteData(const std::string& name, const std::string& text) const { WriteDataFile(dataDir, name, text); }
  void BlockData(const std::string& name) const { BlockFile(dataDir, name); }
  void UnblockData(const std::string& name) const { UnblockFile(dataDir, name); }

 private:
  engine::GameObject* holder_ = nullptr;
};

}  // namespace testsupport
