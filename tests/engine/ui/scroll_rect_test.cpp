/*
 * Drives a ScrollRect with injected touches and checks where its content ends up and whether the
 * button under the finger still gets its click. The content's anchored y is the scroll offset: 0
 * shows the column's top and 1200 - 400 = 800 its bottom. Touches pass through the event system,
 * which sees one touch phase per step.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/input/touch_injector.h"
#include "engine/ui/button.h"
#include "ui_test.h"

using namespace engine;

namespace {

// A 400 x 400 list at the screen centre (y 760..1160) holding a 400 x 1200 column hung from its
// top, with a button at the column's top.
class Scrolling : public uitest::UiTest {
 protected:
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    Image* list = MakeImage("List", canvas, {}, {400, 400});
    scroll = list->gameObject()->AddComponent<ScrollRect>();
    content = Make("Items", list, {}, {400, 1200});
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    auto* button = MakeImage("Button", content, {0, -100}, {400, 200})->gameObject()->AddComponent<Button>();
    // Re-anchored to the column's top, the offset of -100 puts the button's upper edge level with
    // the column's, so at rest it covers y 960..1160 on the screen.
    static_cast<RectTransform*>(button->transform())->SetAnchorMin({0.5f, 1});
    static_cast<RectTransform*>(button->transform())->SetAnchorMax({0.5f, 1});
    button->onClick.Subscribe([this] { ++clicks; });
  }
  // Each phase gets its own step; without the steps between them, press, move and release would
  // fall into one frame.
  void Drag(Vector2 from, Vector2 to) {
    TouchInjector::Down(0, from);
    Step();
    TouchInjector::Move(0, to);
    Step();
    TouchInjector::Up(0);
    Step();
  }
};

TEST_F(Scrolling, DraggingMovesTheContentWithTheFingerWithinTheViewport) {
  Drag({540, 1100}, {560, 1400});
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 300)) << "held sideways: the column is as wide as the list";
  EXPECT_EQ(clicks, 0) << "a drag that started on the button takes its click";
  // Continues from the offset of 300 left by the first drag: 300 + 1000 is held at 800. The next
  // drag takes 800 - 1000 up to 0.
  Drag({540, 900}, {540, 1900});
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 800)) << "the column's bottom stops at the list's bottom";
  Drag({540, 1000}, {540, 0});
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0)) << "and its top at the list's top";
}

TEST_F(Scrolling, AListOnAWorldSpaceCanvasFollowsTheFingerOnTheScreen) {
  // The canvas in the world at a hundredth of a unit per canvas unit, seen at 2 pixels per canvas
  // unit: a finger moving 100 pixels moves the column 50 units.
  auto* canvas = content->parent()->parent()->GetComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  auto* root = static_cast<RectTransform*>(canvas->transform());
  root->SetPosition(Vector3::zero);
  root->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
  Canvas::SetWorldToScreen([](const Vector3& p) { return Vector3(540 + p.x * 200, 960 + p.y * 200, 5); });
  Drag({540, 1100}, {540, 1200});
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 50));
}

TEST_F(Scrolling, AFrozenScrollAreaLeavesTheContentAndTheClick) {
  scroll->vertical = false;
  Drag({540, 1100}, {540, 1200});
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
  scroll->vertical = true;
  scroll->SetEnabled(false);
  // The finger stays on the button, whose upper edge is at 1160. The click total of 1 covers both
  // drags of this test.
  Drag({540, 1100}, {540, 1130});
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(clicks, 1) << "no drag handler: the press keeps its click";
}

}  // namespace
