#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_driver.h"
#include "ui_test.h"

using namespace engine;

namespace {

// A 1000 x 300 group at the screen centre: its left edge at x 40, its top edge at y 1110.
class Layouts : public uitest::UiTest {
 protected:
  Canvas* canvas = nullptr;
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  template <class G>
  G* Group(Vector2 size = {1000, 300}) {
    G* g = MakeWith<G>("Group", canvas, {}, size);
    g->spacing = 10;
    g->padding.left = 20;
    g->padding.top = 5;
    return g;
  }
  RectTransform* Child(const char* name, Component* group, Vector2 size) { return Make(name, group, {300, -300}, size); }
  // Left and top edges of a child relative to the group's left and top edges.
  static Vector2 Offset(const RectTransform* child) {
    const auto c = child->GetWorldCorners();
    return Vector2(c[1].x - 40, 1110 - c[1].y);
  }
};

TEST_F(Layouts, HorizontalRowsFromTheLeftPaddingWithSpacingSkippingInactiveChildren) {
  auto* g = Group<HorizontalLayoutGroup>();
  RectTransform* a = Child("A", g, {100, 50});
  RectTransform* hidden = Child("Hidden", g, {500, 50});
  RectTransform* b = Child("B", g, {200, 80});
  RectTransform* c = Child("C", g, {100, 50});
  c->SetPivot({0, 1});
  hidden->gameObject()->SetActive(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Offset(a), Vector2(20, 5));
  EXPECT_EQ(Offset(b), Vector2(130, 5));
  EXPECT_EQ(Offset(c), Vector2(340, 5)) << "whatever the child's pivot";

  g->childAlignment = TextAnchor::MiddleCenter;
  Canvas::ForceUpdateCanvases();
  // row of 420 in 980: starts at 20 + 280; heights centred in 295 below the top padding
  EXPECT_EQ(Offset(a), Vector2(300, 5 + 122.5f));
  EXPECT_EQ(Offset(b), Vector2(410, 5 + 107.5f));

  hidden->gameObject()->SetActive(true);
  g->childAlignment = TextAnchor::LowerRight;
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Offset(c), Vector2(900, 250)) << "the last child ends at the right edge";
}

TEST_F(Layouts, VerticalColumnsFromTheTopAndRebuildInTheFrame) {
  auto* g = Group<VerticalLayoutGroup>({400, 1000});
  RectTransform* a = Child("A", g, {100, 50});
  RectTransform* b = Child("B", g, {200, 80});
  g->childAlignment = TextAnchor::UpperCenter;
  Step();  // laid out in the frame's canvas update
  // the group is 400 x 1000: left edge 340, top edge 1460
  auto edge = [](const RectTransform* r) {
    const auto c = r->GetWorldCorners();
    return Vector2(c[1].x - 340, 1460 - c[1].y);
  };
  EXPECT_EQ(edge(a), Vector2(20 + 140, 5));
  EXPECT_EQ(edge(b), Vector2(20 + 90, 65));
  g->spacing += 1;  // a spacing change shows at the next update
  Step();
  EXPECT_EQ(edge(b), Vector2(110, 66));
}

}  // namespace
