/*
 * Tests the singleton base class and the two loggers. Manager marks itself as set up only when it
 * is not a stray, so the tests can tell an accepted instance from a duplicate. The log captured by
 * the fixture is evidence both ways: it must stay empty after a duplicate, a scene change or the
 * static logger, and hold the entries written through NamedLogger.
 */
#include <gtest/gtest.h>

#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "foundation/logging/logger.h"
#include "foundation/logging/named_logger.h"
#include "foundation/singletons/mono_singleton.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Manager : public zelto::MonoSingleton<Manager> {
  ENGINE_OBJECT(Manager, zelto::MonoSingleton<Manager>)
 public:
  void Awake() override {
    // The base call has to come first, since it settles whether this instance is a stray. A stray
    // is destroyed only later, so without the early return it would run the rest of Awake.
    MonoSingleton::Awake();
    if (IsStray()) return;
    setUp = true;
  }
  bool setUp = false;
};

class Singletons : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The scene files below name the component by the string "Manager", so the type has to be
    // registered before they are loaded.
    TypeRegistry::Add<Manager>();
  }
};

TEST_F(Singletons, FirstRegistersAndDuplicateIsDestroyedWithoutSettingUp) {
  auto* first = GameObject::Create("First")->AddComponent<Manager>();
  auto* second = GameObject::Create("Second")->AddComponent<Manager>();
  Ref<GameObject> secondObject(second->gameObject());
  EXPECT_EQ(Manager::instance.Get(), first);
  EXPECT_FALSE(first->IsStray());
  EXPECT_TRUE(second->IsStray());  // before the engine has destroyed it
  EXPECT_TRUE(first->setUp);
  EXPECT_FALSE(second->setUp);
  EXPECT_TRUE(secondObject);
  Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(Manager::instance.Get(), first);
  EXPECT_EQ(log.entries().size(), 0u) << "the duplicate warning goes to the silent logger: " << log.Dump();
}

TEST_F(Singletons, ManagerOfNextSceneTakesOverSilently) {
  WriteContent("build.json", R"({"scenes": ["scenes/a", "scenes/b"]})");
  WriteContent("scenes/a.scene.json", R"({"objects": [{"name": "A", "components": [{"type": "Manager"}]}]})");
  WriteContent("scenes/b.scene.json", R"({"objects": [{"name": "B", "components": [{"type": "Manager"}]}]})");
  SceneManager::SetBuildList(Content::LoadBuildList());
  SceneManager::LoadScene(0);
  EXPECT_EQ(Manager::instance->name(), "A");
  // B must not be taken for a duplicate of A: its setUp is true only if its Awake got past the
  // stray check.
  SceneManager::LoadScene(1);
  ASSERT_TRUE(Manager::instance);
  EXPECT_EQ(Manager::instance->name(), "B");
  EXPECT_TRUE(Manager::instance->setUp);
  EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(Singletons, NamedLoggerPrefixesAndKeepsSeverity) {
  zelto::NamedLogger pool("Pool");
  pool.Log("a");
  pool.LogWarning("b");
  pool.LogError("c");
  ASSERT_EQ(log.entries().size(), 3u);
  EXPECT_EQ(log.entries()[0].message, "Pool | a");
  EXPECT_EQ(log.entries()[0].type, LogType::Log);
  EXPECT_EQ(log.entries()[1].message, "Pool | b");
  EXPECT_EQ(log.entries()[1].type, LogType::Warning);
  EXPECT_EQ(log.entries()[2].type, LogType::Error);
}

TEST_F(Singletons, StaticLoggerWritesNothing) {
  auto* go = GameObject::Create("ctx");
  zelto::Logger::Log("x");
  // No level gets through, errors included, with or without a context object.
  zelto::Logger::Log(std::string("y"), zelto::Logger::LogLevel::Error);
  zelto::Logger::Log(42, zelto::Logger::LogLevel::Warning, go);
  EXPECT_TRUE(log.entries().empty());
}

}  // namespace
