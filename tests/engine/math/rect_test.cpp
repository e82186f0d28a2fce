/*
 * Exercises Rect as a position plus a size: construction, edge setters, point and overlap queries,
 * and conversion to and from normalised coordinates. Point containment is table-driven, so each
 * ContainsCase row runs as its own RectContains test. The other tests build their own rectangles
 * and share no state, so they can run in any order.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

#include "math_test_helpers.h"

namespace engine {
namespace {

TEST(Rect, Accessors) {
  // The last two arguments are width and height, not a far corner: xMax is 1 + 10 = 11, yMax is 2
  // + 20 = 22, and the centre is (1 + 5, 2 + 10) = (6, 12).
  const Rect r(1, 2, 10, 20);
  EXPECT_EQ(r.xMin(), 1.0f);
  EXPECT_EQ(r.yMin(), 2.0f);
  EXPECT_EQ(r.xMax(), 11.0f);
  EXPECT_EQ(r.yMax(), 22.0f);
  EXPECT_EQ(r.position(), Vector2(1, 2));
  EXPECT_EQ(r.size(), Vector2(10, 20));
  EXPECT_EQ(r.center(), Vector2(6, 12));
  EXPECT_EQ(r.min(), Vector2(1, 2));
  EXPECT_EQ(r.max(), Vector2(11, 22));
  EXPECT_EQ(Rect(Vector2(1, 2), Vector2(10, 20)), r);
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 11, 22), r);
  EXPECT_EQ(Rect(), Rect::zero);
  EXPECT_NE(r, Rect(1, 2, 10, 21));
}

// The steps share one r, so each expectation builds on the edit before it. Moving xMin to 2 leaves
// xMax at 10, so the width shrinks to 8.
TEST(Rect, SettersKeepTheOppositeEdge) {
  Rect r(0, 0, 10, 10);
  r.SetXMin(2);
  EXPECT_EQ(r, Rect(2, 0, 8, 10));
  r.SetYMax(4);
  EXPECT_EQ(r, Rect(2, 0, 8, 4));
  // Moving the centre keeps the size, so the min corner becomes (0 - 8/2, 0 - 4/2) = (-4, -2).
  r.SetCenter(Vector2(0, 0));
  EXPECT_EQ(r, Rect(-4, -2, 8, 4));
  // Resizing holds the min corner rather than the centre.
  r.SetSize(Vector2(1, 1));
  EXPECT_EQ(r, Rect(-4, -2, 1, 1));
}

struct ContainsCase {
  Vector2 point;
  bool inside;
  // GoogleTest finds this friend through argument-dependent lookup and uses it to describe a row.
  friend void PrintTo(const ContainsCase& c, std::ostream* os) {
    PrintTo(c.point, os);
    *os << (c.inside ? " inside" : " outside");
  }
};

class RectContains : public ::testing::TestWithParam<ContainsCase> {};

// The half-open range lets two rectangles that share an edge claim a point on it only once.
TEST_P(RectContains, MinInclusiveMaxExclusive) {
  const Rect r(0, 0, 10, 5);
  const ContainsCase c = GetParam();
  EXPECT_EQ(r.Contains(c.point), c.inside) << "(" << c.point.x << ", " << c.point.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Table, RectContains,
                         ::testing::Values(ContainsCase{{5, 2}, true}, ContainsCase{{0, 0}, true},     // min corner
                                           ContainsCase{{0, 4.999f}, true}, ContainsCase{{9.999f, 0}, true},
                                           ContainsCase{{10, 2}, false},  // right edge excluded
                                           ContainsCase{{5, 5}, false},   // top edge excluded
                                           ContainsCase{{10, 5}, false},  // max corner excluded
                                           ContainsCase{{-0.001f, 2}, false}, ContainsCase{{5, -0.001f}, false}));

TEST(Rect, ContainsInvertedOnlyWhenAllowed) {
  const Rect inverted(10, 5, -10, -5);  // covers the same area as (0, 0, 10, 5)
  // Here xMin is 10 and xMax is 0, so no x can satisfy xMin <= x < xMax unless inverted sizes are
  // allowed.
  EXPECT_FALSE(inverted.Contains(Vector2(5, 2)));
  EXPECT_TRUE(inverted.Contains(Vector2(5, 2), true));
  EXPECT_EQ(inverted.Normalized(), Rect(0, 0, 10, 5));
  EXPECT_TRUE(Rect(0, 0, 10, 5).Contains(Vector3(5, 2, 100)));  // a Vector3's z is ignored
}

TEST(Rect, Overlaps) {
  const Rect a(0, 0, 10, 10);
  EXPECT_TRUE(a.Overlaps(Rect(5, 5, 10, 10)));
  EXPECT_TRUE(a.Overlaps(Rect(2, 2, 1, 1)));  // inside
  EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));  // touching edges only
  EXPECT_FALSE(a.Overlaps(Rect(20, 20, 1, 1)));
  // The negative size spans 5 to 15 on both axes, which does cover part of a, but it counts only
  // when the inverse flag is passed.
  EXPECT_FALSE(a.Overlaps(Rect(15, 15, -10, -10)));
  EXPECT_TRUE(a.Overlaps(Rect(15, 15, -10, -10), true));
}

TEST(Rect, NormalizedPoints) {
  const Rect r(10, 20, 100, 200);
  // 10 + 0.5 * 100 = 60 and 20 + 0.25 * 200 = 70; the next check runs the same numbers backwards.
  EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.5f, 0.25f)), Vector2(60, 70));
  EXPECT_EQ(Rect::PointToNormalized(r, Vector2(60, 70)), Vector2(0.5f, 0.25f));
  // Unclamped this would be (-10.1, 4.9); each component is clamped to 0..1 on its own.
  EXPECT_EQ(Rect::PointToNormalized(r, Vector2(-1000, 1000)), Vector2(0, 1));
}

}  // namespace
}  // namespace engine
