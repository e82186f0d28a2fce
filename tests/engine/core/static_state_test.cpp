#include "engine/core/static_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Registered resets outlive each test (there is no unregister), so they only touch this file's statics.
std::vector<std::string> gResetOrder;
bool gRecording = false;

void Note(const std::string& name) {
  if (gRecording) gResetOrder.push_back(name);
}

TEST(StaticStateTest, ResetsRunInRegistrationOrderAndAKeyKeepsOneEntry) {
  StaticState::Register("test.static_state.first", [] { Note("first"); });
  StaticState::Register("test.static_state.second", [] { Note("second"); });
  StaticState::Register("test.static_state.first", [] { Note("first again"); });

  gResetOrder.clear();
  gRecording = true;
  StaticState::ResetAll();
  gRecording = false;
  EXPECT_EQ(gResetOrder, (std::vector<std::string>{"first again", "second"}));
}

TEST(StaticStateTest, ResetMayRegisterWithoutDeadlock) {
  StaticState::Register("test.static_state.registering", [] {
    Note("registering");
    StaticState::Register("test.static_state.late", [] { Note("late"); });
  });
  gResetOrder.clear();
  gRecording = true;
  StaticState::ResetAll();
  StaticState::ResetAll();
  gRecording = false;
  std::erase_if(gResetOrder, [](const std::string& n) { return n != "registering" && n != "late"; });
  // The late entry joins the list during the first pass and runs from the second pass on.
  EXPECT_EQ(gResetOrder, (std::vector<std::string>{"registering", "registering", "late"}));
}

}  // namespace
}  // namespace engine
