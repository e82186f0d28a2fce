#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "partners/haptics/haptics.h"
#include "support/engine_test.h"

using partners::HapticPreset;
using partners::Haptics;

namespace {

class HapticsStandIn : public testsupport::EngineTest {};

TEST_F(HapticsStandIn, RecordsEachCallWithItsFrameAndDropsPresetsWhileReleased) {
  Step(2);
  Haptics::PlayPreset(HapticPreset::Success);
  Haptics::Release();
  Haptics::PlayPreset(HapticPreset::Failure);
  Haptics::Vibrate();  // the device's own vibration does not go through the library
  Step();
  Haptics::Initialize();
  Haptics::PlayPreset(HapticPreset::None);  // nothing to play
  Haptics::PlayPreset(HapticPreset::Warning);
  // Read after the last step, so the four calls made before that step carry this number minus one
  // and the later two carry it unchanged.
  const int frame = engine::Time::frameCount();
  using K = Haptics::Kind;
  // Seven calls were made but PlayPreset with None leaves no entry, hence six. Stopping here on a
  // mismatch keeps the loop from reading past the end.
  ASSERT_EQ(Haptics::records().size(), 6u);
  const Haptics::Record expected[] = {{K::Preset, HapticPreset::Success, frame - 1},
                                      {K::Release, HapticPreset::None, frame - 1},
                                      {K::Dropped, HapticPreset::Failure, frame - 1},
                                      {K::Vibration, HapticPreset::None, frame - 1},
                                      {K::Initialize, HapticPreset::None, frame},
                                      {K::Preset, HapticPreset::Warning, frame}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(Haptics::records()[i].kind, expected[i].kind) << i;
    EXPECT_EQ(Haptics::records()[i].preset, expected[i].preset) << i;
    EXPECT_EQ(Haptics::records()[i].frame, expected[i].frame) << i;
  }
  EXPECT_FALSE(Haptics::released());
  EXPECT_EQ(Haptics::Count(K::Preset), 2);
}

}  // namespace
