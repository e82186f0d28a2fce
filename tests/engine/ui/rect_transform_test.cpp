/*
 * Checks RectTransform layout against exact pixel rectangles on a 1080 x 1920 screen. The tests
 * build rectangles under a canvas, in code or from JSON scene content, set anchors, pivot, size
 * delta and anchored position, and compare the resulting world corners with numbers worked out by
 * hand. World units on these root canvases are screen pixels with the origin at the bottom left,
 * so corners read directly as pixels. Other tests change the screen, the parent or the position
 * and check which values follow and which stay.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "ui_test.h"

using namespace engine;

namespace {

class RectTransforms : public uitest::UiTest {
 protected:
  Canvas* canvas = nullptr;
  void SetUp() override {
    // The base set-up fixes the screen size, so it has to run before the canvas that fills that
    // screen is made.
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  // Corner 0 is the bottom left and corner 2 the top right; for an unrotated rectangle these two
  // determine the others.
  static void ExpectCorners(const RectTransform* rt, Vector2 bottomLeft, Vector2 topRight) {
    const auto c = rt->GetWorldCorners();
    EXPECT_NEAR(c[0].x, bottomLeft.x, 1e-3f);
    EXPECT_NEAR(c[0].y, bottomLeft.y, 1e-3f);
    EXPECT_NEAR(c[2].x, topRight.x, 1e-3f);
    EXPECT_NEAR(c[2].y, topRight.y, 1e-3f);
  }
};

TEST_F(RectTransforms, ARootCanvasFillsTheScreenInPixels) {
  auto* rt = static_cast<RectTransform*>(canvas->transform());
  ExpectCorners(rt, {0, 0}, {1080, 1920});
  EXPECT_EQ(rt->position(), Vector3(540, 960, 0));
}

TEST_F(RectTransforms, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
  RectTransform* stretched = Make("Stretched", canvas);
  stretched->SetAnchorMin({0, 0});
  stretched->SetAnchorMax({1, 1});
  // Between spread anchors the size delta is added to the anchor span: 1080 - 100 = 980 wide and
  // 1920 - 200 = 1720 high, which leaves margins of 50 and 100 on each side.
  stretched->SetSizeDelta({-100, -200});
  stretched->SetAnchoredPosition({0, 0});
  ExpectCorners(stretched, {50, 100}, {1030, 1820});
  EXPECT_EQ(stretched->rect().size(), Vector2(980, 1720));

  RectTransform* corner = Make("Corner", canvas);
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({100, 50});
  // Anchor and pivot are both the top right corner, so the pivot lands at (1080 - 10, 1920 - 20) =
  // (1070, 1900) and the rectangle extends 100 left and 50 down from there.
  corner->SetAnchoredPosition({-10, -20});
  ExpectCorners(corner, {970, 1850}, {1070, 1900});
}

TEST_F(RectTransforms, SetSizeWithCurrentAnchorsSizesAlongOneAxis) {
  RectTransform* band = Make("Band", canvas);
  band->SetAnchorMin({0, 0.25f});
  band->SetAnchorMax({1, 0.75f});
  band->SetSizeDelta({0, 0});
  // The anchors span half the canvas height, 960, so a height of 300 takes a size delta of 300 -
  // 960 = -660.
  band->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);
  EXPECT_EQ(band->rect().height, 300.0f);
  EXPECT_EQ(band->sizeDelta(), Vector2(0, -660));
  EXPECT_EQ(band->rect().width, 1080.0f) << "the other axis is untouched";
}

TEST_F(RectTransforms, ChildrenAnchoredToAnEdgeFollowItWhenTheParentResizes) {
  RectTransform* panel = Make("Panel", canvas, {}, {400, 400});
  RectTransform* header = Make("Header", panel, {}, {50, 50});
  header->SetAnchorMin({0.5f, 1});
  header->SetAnchorMax({0.5f, 1});
  header->SetPivot({0.5f, 1});
  header->SetAnchoredPosition({0, -10});
  // Corner 1 is the top left. The panel's top is at 960 + 200 = 1160 and the header's top pivot
  // hangs 10 below it.
  EXPECT_NEAR(header->GetWorldCorners()[1].y, 1150.0f, 1e-3f);
  // The panel grows about its centre, so its top rises by 100 and takes the header along.
  panel->SetSizeDelta({400, 600});
  EXPECT_NEAR(header->GetWorldCorners()[1].y, 1250.0f, 1e-3f);
  EXPECT_EQ(header->anchoredPosition(), Vector2(0, -10));
}

TEST_F(RectTransforms, MovingThroughTheTransformChangesTheAnchoredPosition) {
  RectTransform* panel = Make("Panel", canvas, {100, 0}, {400, 400});
  RectTransform* item = Make("Item", panel, {10, 20});
  item->SetLocalPosition(item->localPosition() + Vector3(5, 0, 0));
  EXPECT_EQ(item->anchoredPosition(), Vector2(15, 20));
  // The panel's centre is at x 640, so a world x of 540 is 100 to its left.
  item->SetPosition(Vector3(540, 960, 0));
  EXPECT_EQ(item->anchoredPosition(), Vector2(-100, 0));
  item->SetParent(canvas->transform(), true);  // keeps its place on the screen
  EXPECT_EQ(item->anchoredPosition(), Vector2(0, 0));
}

TEST_F(RectTransforms, CanvasesRefitWhenTheScreenChanges) {
  RectTransform* stretched = Make("Stretched", canvas);
  stretched->SetAnchorMin({0, 0});
  stretched->SetAnchorMax({1, 1});
  stretched->SetSizeDelta({0, 0});
  Screen::SetCurrentResolution({720, 1280, {60, 1}});
  // The canvas takes the new resolution during the step; the child follows through its anchors,
  // with no setter called on it.
  Step();
  ExpectCorners(stretched, {0, 0}, {720, 1280});
}

TEST_F(RectTransforms, AReferenceResolutionScalesTheCanvasByTheSmallerRatioAndKeepsItsAnchors) {
  canvas->referenceResolution = {1080, 1920};
  RectTransform* corner = Make("Corner", canvas, {}, {200, 100});
  corner->SetAnchorMin({1, 0});
  corner->SetAnchorMax({1, 0});
  corner->SetPivot({1, 0});
  corner->SetAnchoredPosition({-20, 40});
  struct Case {
    int width, height;
    float scale;
    Vector2 units;  // the canvas's size in reference units
  };
  // The scale is the smaller of width / 1080 and height / 1920. For 1080 x 1080 that is min(1,
  // 0.5625), and the canvas then measures 1080 / 0.5625 = 1920 units each way.
  for (const Case& c : {Case{540, 960, 0.5f, {1080, 1920}}, Case{1080, 1080, 0.5625f, {1920, 1920}},
                        Case{2160, 1920, 1.0f, {2160, 1920}}, Case{1080, 1920, 1.0f, {1080, 1920}}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::SetCurrentResolution({c.width, c.height, {60, 1}});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    EXPECT_EQ(static_cast<RectTransform*>(canvas->transform())->rect().size(), c.units);
    ExpectCorners(static_cast<RectTransform*>(canvas->transform()), {0, 0}, {float(c.width), float(c.height)});
    // 20 units from the right edge and 40 up, 200 x 100 units, in pixels.
    const float w = float(c.width), s = c.scale;
    ExpectCorners(corner, {w - 220 * s, 40 * s}, {w - 20 * s, 140 * s});
  }
}

TEST_F(RectTransforms, ContentPlacesByAnchoredPositionAndClonesKeepIt) {
  WriteContent("build.json", R"({"scenes": ["scenes/ui"]})");
  WriteContent("scenes/ui.scene.json", R"({"objects": [
    {"name": "Root", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "pivot": [0, 0], "sizeDelta": [200, 100], "anchoredPosition": [30, 40]},
       "children": [{"name": "Dot", "transform": {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
        "sizeDelta": [10, 10]}}]}]}]})");
  SceneManager::SetBuildList(Content::LoadBuildList());
  SceneManager::LoadScene(0);
  GameObject* root = GameObject::Find("Root");
  ASSERT_NE(root, nullptr);
  auto* panel = static_cast<RectTransform*>(root->transform()->Find("Panel"));
  ExpectCorners(panel, {30, 40}, {230, 140});
  auto* dot = static_cast<RectTransform*>(panel->Find("Dot"));
  EXPECT_EQ(dot->anchoredPosition(), Vector2(0, 0)) << "no position given: on its anchor";
  // The dot's centre sits on the panel's top right corner, (230, 140), and its 10 x 10 size
  // reaches 5 to each side.
  ExpectCorners(dot, {225, 135}, {235, 145});

  RectTransform* holder = Make("Holder", root->transform()->GetComponent<Canvas>(), {}, {600, 600});
  GameObject* clone = Instantiate(panel->gameObject(), holder);
  EXPECT_EQ(static_cast<RectTransform*>(clone->transform())->anchoredPosition(), Vector2(30, 40));
  // The holder's bottom left is (540 - 300, 960 - 300) = (240, 660); the clone keeps its offset of
  // (30, 40) from that corner.
  ExpectCorners(static_cast<RectTransform*>(clone->transform()), {270, 700}, {470, 800});
}

}  // namespace
