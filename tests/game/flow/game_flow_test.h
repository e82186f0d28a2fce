#pragma once
#include "engine/core/content.h"
#include "foundation/register_types.h"
#include "game/register_types.h"
#include "support/engine_test.h"

namespace testsupport {

// A fixture with every game type registered.
class GameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zelto::RegisterFoundationTypes();
    game::RegisterGameTypes();
  }
};

}  // namespace testsupport
