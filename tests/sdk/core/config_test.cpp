/*
 * Checks the SDK's configuration asset: its defaults, the exchange with the plain KorvalConfig
 * structure, clearing, and the local overlay file that replaces single values. Export and import
 * carry a shared subset of the fields, so several tests give the other fields telling values and
 * check that they stay put. An overlay goes through two steps, Load to read and check the file and
 * Apply to write its values into an asset. Neither the log nor an error may reveal an overlay's
 * values, which is why the samples contain the word "secret".
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/content.h"
#include "korval_test.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/core/config/korval_config_overlay.h"

using namespace korval;

namespace {

class Config : public korvaltest::KorvalTest {
 protected:
  KorvalConfigObject* NewAsset() { return engine::Content::CreateAsset<KorvalConfigObject>(); }
  // The stream is a temporary that is destroyed at the end of its statement, so the text is
  // flushed and the file closed before the path is returned to a caller that loads it.
  std::filesystem::path WriteOverlay(const std::string& text) {
    const auto file = dataDir / "korval.local.json";
    std::ofstream(file) << text;
    return file;
  }
};

// Conversion data is the one switch that starts on. The export must hold a real false for the four
// shared switches, since an empty optional would mean that the value is absent.
TEST_F(Config, ANewAssetHasOnlyConversionDataSwitchedOnAndEmptyStrings) {
  const KorvalConfigObject* asset = NewAsset();
  EXPECT_TRUE(asset->attribution_getConversionData);
  EXPECT_FALSE(asset->korvalytics_isEnabled || asset->korvalytics_debugMode || asset->consent_isGeoRuleset ||
               asset->consent_debugMode || asset->attributionAlt_debugMode || asset->attribution_debugMode ||
               asset->mediationAlt_enableAdNetwork || asset->mediation_enableAdNetwork);
  EXPECT_TRUE(asset->korvalytics_gameId.empty());
  const KorvalConfig exported = asset->ToKorvalConfig();
  EXPECT_EQ(exported.korvalytics_isEnabled, std::optional<bool>(false));  // present, not absent
  EXPECT_EQ(exported.consent_isGeoRuleset, std::optional<bool>(false));
  EXPECT_EQ(exported.mediationAlt_enableAdNetwork, std::optional<bool>(false));
  EXPECT_EQ(exported.mediation_enableAdNetwork, std::optional<bool>(false));
  EXPECT_TRUE(exported.mediation_sdkKey.empty() && exported.social_clientToken.empty());
}

// The two assets differ in shared and unshared fields alike. After the import the shared ones
// match the source, while the game id, the debug switches and the conversion switch keep the
// target's own values.
TEST_F(Config, ExportAndImportCarryTheSharedValuesOnly) {
  KorvalConfigObject* from = NewAsset();
  from->korvalytics_isEnabled = true;
  from->mediation_sdkKey = "sdk-key";
  from->social_appId = "app-id";
  from->mediation_enableAdNetwork = true;
  from->korvalytics_gameId = "game-1";
  from->attribution_debugMode = true;
  KorvalConfigObject* to = NewAsset();
  to->korvalytics_gameId = "game-2";
  to->consent_debugMode = true;
  // Set against its default of true, so an import that reset the field would be noticed.
  to->attribution_getConversionData = false;

  to->FromKorvalConfig(from->ToKorvalConfig());
  // Holds although the game ids still differ, because the game id is not part of the export.
  EXPECT_EQ(to->ToKorvalConfig(), from->ToKorvalConfig());
  EXPECT_EQ(to->mediation_sdkKey, "sdk-key");
  EXPECT_EQ(to->korvalytics_gameId, "game-2");
  EXPECT_TRUE(to->consent_debugMode);
  EXPECT_FALSE(to->attribution_debugMode);
  EXPECT_FALSE(to->attribution_getConversionData);
}

// The switch starts as true, so an import that merely skipped an absent value would leave it on
// and fail.
TEST_F(Config, AnAbsentSwitchImportsAsOff) {
  KorvalConfigObject* asset = NewAsset();
  asset->korvalytics_isEnabled = true;
  KorvalConfig config = asset->ToKorvalConfig();
  config.korvalytics_isEnabled.reset();
  asset->FromKorvalConfig(config);
  EXPECT_FALSE(asset->korvalytics_isEnabled);
}

// Clear empties the keys and turns off the enabling switch but is not a return to defaults. The
// debug switches are set to true and conversion data to false, each the opposite of a new asset's
// value, so resetting any of them would show.
TEST_F(Config, ClearKeepsTheDebugSwitchesAndConversionData) {
  KorvalConfigObject* asset = NewAsset();
  asset->SetKorvalyticsGameId("game-1");
  asset->mediation_sdkKey = "sdk-key";
  asset->korvalytics_isEnabled = true;
  asset->korvalytics_debugMode = asset->consent_debugMode = asset->attributionAlt_debugMode =
      asset->attribution_debugMode = true;
  asset->attribution_getConversionData = false;
  asset->Clear();
  EXPECT_TRUE(asset->korvalytics_gameId.empty());
  EXPECT_TRUE(asset->mediation_sdkKey.empty());
  EXPECT_FALSE(asset->korvalytics_isEnabled);
  EXPECT_TRUE(asset->korvalytics_debugMode && asset->consent_debugMode && asset->attributionAlt_debugMode &&
              asset->attribution_debugMode);
  EXPECT_FALSE(asset->attribution_getConversionData);
}

// Reads the project's real content instead of the test's own files and compares it with a new
// object, so a key filled in by hand and committed makes this fail. The game id needs its own
// check because the export leaves it out.
TEST_F(Config, TheCommittedAssetHoldsNoKeysOrTokens) {
  UseProjectContent();
  auto* asset = engine::Content::LoadAsset<KorvalConfigObject>("sdk/KorvalConfig");
  KorvalConfigObject fresh;
  EXPECT_EQ(asset->ToKorvalConfig(), fresh.ToKorvalConfig());
  EXPECT_TRUE(asset->korvalytics_gameId.empty());
}

// Overlay fields are written with a leading underscore. The "type" entry is not counted as a
// value, hence 2 in the log line, and a field the file does not mention keeps what the asset had.
TEST_F(Config, ALocalOverlayReplacesTheGivenValuesWithoutLoggingThem) {
  const auto file = WriteOverlay(R"({"type": "KorvalConfigObject", "_mediation_sdkKey": "secret-sdk-key",
                                      "_korvalytics_isEnabled": true})");
  ASSERT_TRUE(KorvalConfigOverlay::Load(file));
  KorvalConfigObject* asset = NewAsset();
  asset->social_appId = "kept";
  KorvalConfigOverlay::Apply(*asset);
  EXPECT_EQ(asset->mediation_sdkKey, "secret-sdk-key");
  EXPECT_TRUE(asset->korvalytics_isEnabled);
  EXPECT_EQ(asset->social_appId, "kept");
  EXPECT_TRUE(log.Contains("KorvalConfigOverlay: 2 values of"));
  EXPECT_FALSE(log.Contains("secret")) << log.Dump();
}

struct BadOverlay {
  const char* text;
  const char* error;
};

class Overlays : public Config, public ::testing::WithParamInterface<BadOverlay> {};

// A refusal must name the file and the problem, leave the value out of the message, and leave no
// overlay loaded that a later Apply could use.
TEST_P(Overlays, AreRefusedNamingTheFieldButNeverTheValue) {
  const auto file = WriteOverlay(GetParam().text);
  const engine::FileResult result = KorvalConfigOverlay::Load(file);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
  EXPECT_NE(result.error.find(file.string()), std::string::npos);
  EXPECT_EQ(result.error.find("secret"), std::string::npos) << result.error;
  EXPECT_FALSE(KorvalConfigOverlay::IsLoaded());
}

// Kept at namespace scope because BadOverlay stores a bare pointer into it, so the string must
// outlive the parameter list. It stands above the list since globals in one source file are
// initialised in order. Its 100000 open brackets go far beyond the limit of 100 levels, a depth at
// which a recursive parser could run out of stack.
const std::string kDeepOverlay = R"({"_social_appId": )" + std::string(100000, '[') + std::string(100000, ']') + "}";

// In order: a wrong type for a string, a wrong type for a bool, a misspelt field, a foreign
// "type", a missing closing brace, and nesting that is too deep.
INSTANTIATE_TEST_SUITE_P(
    Files, Overlays,
    ::testing::Values(BadOverlay{R"({"_mediation_sdkKey": true})", "field '_mediation_sdkKey' must be a string"},
                      BadOverlay{R"({"_korvalytics_isEnabled": "secret"})", "field '_korvalytics_isEnabled' must be a bool"},
                      BadOverlay{R"({"_mediation_sdkKye": "secret"})", "unknown field '_mediation_sdkKye'"},
                      BadOverlay{R"({"type": "ItemSO", "_social_appId": "secret"})", "\"type\" must be"},
                      BadOverlay{R"({"_social_appId": "secret")", "not a JSON object"},
                      BadOverlay{kDeepOverlay.c_str(), "nested deeper than 100 levels"}));

TEST_F(Config, AMissingOverlayFileSaysSo) {
  const auto result = KorvalConfigOverlay::Load(dataDir / "absent.json");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("absent.json"), std::string::npos);
}

}  // namespace
