// Every control a player taps in the shipped content gives the press feedback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/engine_test.h"

namespace {

// "file: Root/Child/Button" for every Button or Toggle object without a ButtonInteraction.
void CollectBare(const nlohmann::json& object, const std::string& where, std::vector<std::string>& bare) {
  // The name falls back to the prefab's name and then to "?", so an unnamed object still gives a
  // path to search for.
  const std::string path = where + "/" + object.value("name", object.value("prefab", std::string("?")));
  bool control = false, feedback = false;
  for (const auto& c : object.value("components", nlohmann::json::array())) {
    const std::string type = c.value("type", "");
    // Both flags gather over the whole component list before they are compared, so it does not
    // matter whether the feedback is listed before or after the control.
    control = control || type == "Button" || type == "Toggle";
    feedback = feedback || type == "ButtonInteraction";
  }
  if (control && !feedback) bare.push_back(path);
  for (const auto& child : object.value("children", nlohmann::json::array())) CollectBare(child, path, bare);
}

class ShippedButtons : public testsupport::EngineTest {};

TEST_F(ShippedButtons, EveryButtonAndToggleCarriesItsPressFeedback) {
  UseProjectContent();
  std::vector<std::string> bare;
  int files = 0;
  // The directory_iterator does not go down into subfolders, and an entry that is not valid JSON
  // makes the parse throw, which fails the test.
  for (const char* folder : {"prefabs", "scenes"})
    for (const auto& entry : std::filesystem::directory_iterator(contentDir / folder)) {
      std::ifstream in(entry.path());
      const nlohmann::json doc = nlohmann::json::parse(in);
      const std::string file = entry.path().filename().string() + ": ";
      ++files;
      if (doc.contains("root")) CollectBare(doc["root"], file, bare);
      for (const auto& object : doc.value("objects", nlohmann::json::array())) CollectBare(object, file, bare);
    }
  // An empty list also results from reading nothing, so at least 11 files must have been read.
  EXPECT_GT(files, 10);
  EXPECT_TRUE(bare.empty()) << "without ButtonInteraction:\n" << ::testing::PrintToString(bare);
}

}  // namespace
