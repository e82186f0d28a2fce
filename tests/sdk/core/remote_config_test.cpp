/*
 * Checks how the facade's typed getter turns a loosely typed client answer into the type the
 * caller asks for, or else gives the caller's default. Serve stores a value map and binds a
 * look-up over it to the registry slot that the getter reads. The log matters as much as the
 * result: a value of the wrong type warns, while a missing or empty one stays silent.
 */
#include <gtest/gtest.h>

#include <string>

#include "korval_test.h"
#include "sdk/core/facade/korval.h"

using namespace korval;

namespace {

class RemoteConfig : public korvaltest::KorvalTest {
 protected:
  void SetUp() override {
    KorvalTest::SetUp();
    korval = Korval::Instance();
  }
  // The analytics-service client's look-up: the stored value, else the default.
  void Serve(ValueMap values) {
    stored = std::move(values);
    // The lambda captures the fixture and reads stored at call time, so the binding is valid only
    // as long as this fixture lives.
    Korval::Korvalytics::FunctionRemoteConfigsGet.Bind([this](const std::string& key, const Value& fallback) {
      const Value* v = stored.Find(key);
      return v ? *v : fallback;
    });
  }
  Korval* korval = nullptr;
  ValueMap stored;
};

TEST_F(RemoteConfig, WithoutAClientTheDefaultComesBack) {
  // The type is spelled out because a string literal would not be deduced as std::string; the int
  // default on the next line needs no such help.
  EXPECT_EQ(korval->REMOTECONFIG_Get<std::string>("any", "value"), "value");
  EXPECT_EQ(korval->REMOTECONFIG_Get("lives", 3), 3);
}

TEST_F(RemoteConfig, ReadsTheClientsValueAsTheTypeAsked) {
  Serve({{"greeting", std::string("hello")}, {"lives", 5}, {"speed", 1.5}, {"ads", true}, {"big", int64_t(1) << 40}});
  EXPECT_EQ(korval->REMOTECONFIG_Get<std::string>("greeting", "x"), "hello");
  EXPECT_EQ(korval->REMOTECONFIG_Get("lives", 0), 5);
  EXPECT_EQ(korval->REMOTECONFIG_Get("lives", 0.0f), 5.0f);   // whole numbers read as floats
  EXPECT_EQ(korval->REMOTECONFIG_Get("speed", 0.0f), 1.5f);
  EXPECT_EQ(korval->REMOTECONFIG_Get("ads", false), true);
  // For a missing key the look-up hands back the default it was given, which already has the right
  // type, so no warning follows.
  EXPECT_EQ(korval->REMOTECONFIG_Get("missing", 7), 7);
  EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 0) << log.Dump();
}

TEST_F(RemoteConfig, AValueOfAnotherTypeGivesTheDefaultWithAWarning) {
  // Four different mismatches: text for an int, a fraction for an int, a whole number too large
  // for an int, and a number for a bool. Each gives the default and one warning, hence the count
  // of four below.
  Serve({{"lives", std::string("five")}, {"speed", 1.5}, {"big", int64_t(1) << 40}, {"ads", 1}});
  EXPECT_EQ(korval->REMOTECONFIG_Get("lives", 3), 3);
  EXPECT_EQ(korval->REMOTECONFIG_Get("speed", 2), 2);      // not a whole number
  EXPECT_EQ(korval->REMOTECONFIG_Get("big", 2), 2);        // beyond the 32-bit range
  // The stored number 1 is not taken as true; a bool has to be stored as a bool.
  EXPECT_EQ(korval->REMOTECONFIG_Get("ads", false), false);
  EXPECT_TRUE(log.Contains("Korval (singleton).REMOTECONFIG_Get: the value of 'lives' is a string, not a int; using the default"))
      << log.Dump();
  EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 4);
}

TEST_F(RemoteConfig, NestedValuesCompareByContentAndAreNoScalar) {
  const Value table = ValueMap{{"waves", ValueList{Value(3), Value(ValueMap{{"boss", true}})}}};
  const Value copy = table;
  EXPECT_EQ(copy, table);
  // The lists differ only in the nested boss map, so a comparison that stopped at the outer key
  // would wrongly find them equal.
  EXPECT_NE(table, Value(ValueMap{{"waves", ValueList{Value(3)}}}));
  EXPECT_STREQ(ValueTypeName(table), "map");
  Serve({{"waves", ValueList{Value(3)}}});
  // A list with a single int in it is not unwrapped to that int.
  EXPECT_EQ(korval->REMOTECONFIG_Get("waves", 1), 1);
  EXPECT_TRUE(log.Contains("the value of 'waves' is a list, not a int; using the default")) << log.Dump();
}

TEST_F(RemoteConfig, AnEmptyAnswerGivesTheDefault) {
  // The client is bound but answers with an empty Value. That counts as no answer rather than a
  // wrong type, so the default comes back without a warning.
  Korval::Korvalytics::FunctionRemoteConfigsGet.Bind([](const std::string&, const Value&) { return Value{}; });
  EXPECT_EQ(korval->REMOTECONFIG_Get<std::string>("greeting", "value"), "value");
  EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 0);
}

}  // namespace
