/*
 * Checks how a rectangle's anchors are fitted to the screen's safe area, with the top and bottom
 * insets optionally ignored. Each test sets the screen first and then calls Fit, because the
 * anchors are read right after activation without a frame in between.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_flow_test.h"
#include "game/ui/views/trigger_canvas.h"

using namespace engine;

namespace {

struct SafeAreaCase {
  const char* name;
  bool ignoreBottom, ignoreTop;
  Vector2 anchorMin, anchorMax;
};

class NotchSafeAreaTest : public testsupport::GameTest, public ::testing::WithParamInterface<SafeAreaCase> {
 protected:
  // The flags are set while the object is inactive, so the fitting done on activation sees them;
  // set later, they would come too late for the anchors read here.
  RectTransform* Fit(bool ignoreBottom, bool ignoreTop) {
    auto* go = GameObject::Create("SafeArea", RectTransform::StaticType());
    go->SetActive(false);
    auto* area = go->AddComponent<game::NotchSafeArea>();
    area->ignoreBottom = ignoreBottom;
    area->ignoreTop = ignoreTop;
    go->SetActive(true);
    return static_cast<RectTransform*>(go->transform());
  }
};

// A 1000 x 2000 screen with a notch of 100 at the top and 50 at the bottom, 20 in from each side.
TEST_P(NotchSafeAreaTest, FitsTheSafeAreaOrReachesTheIgnoredEdges) {
  Screen::SetCurrentResolution({1000, 2000, {60, 1}});
  Screen::SetSafeArea(Rect(20, 50, 960, 1850));
  RectTransform* rect = Fit(GetParam().ignoreBottom, GetParam().ignoreTop);
  EXPECT_FLOAT_EQ(rect->anchorMin().x, GetParam().anchorMin.x);
  EXPECT_FLOAT_EQ(rect->anchorMin().y, GetParam().anchorMin.y);
  EXPECT_FLOAT_EQ(rect->anchorMax().x, GetParam().anchorMax.x);
  EXPECT_FLOAT_EQ(rect->anchorMax().y, GetParam().anchorMax.y);
}

// Anchors are fractions of the screen: 20 / 1000 = 0.02 and 50 / 2000 = 0.025 at the low corner,
// 980 / 1000 = 0.98 and 1900 / 2000 = 0.95 at the high one. Ignoring an edge moves only its y to 0
// or 1.
INSTANTIATE_TEST_SUITE_P(
    Flags, NotchSafeAreaTest,
    ::testing::Values(SafeAreaCase{"Neither", false, false, {0.02f, 0.025f}, {0.98f, 0.95f}},
                      SafeAreaCase{"Bottom", true, false, {0.02f, 0.0f}, {0.98f, 0.95f}},
                      SafeAreaCase{"Top", false, true, {0.02f, 0.025f}, {0.98f, 1.0f}},
                      SafeAreaCase{"Both", true, true, {0.02f, 0.0f}, {0.98f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotchSafeAreaTest, AScreenWithoutSizeIsLeftAlone) {
  // Dividing by this zero width would give NaN or infinity.
  Screen::SetCurrentResolution({0, 2000, {60, 1}});
  RectTransform* rect = Fit(true, true);
  EXPECT_FALSE(std::isnan(rect->anchorMax().x));
  EXPECT_EQ(rect->anchorMin(), Vector2(0.5f, 0.5f)) << "the anchors it had";
}

}  // namespace
