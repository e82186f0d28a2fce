/*
 * Checks the geometry, colour, shuffle, random-pick and distance-sort helpers against worked
 * values. The curve tables sample the ends, the middle and points beyond the range. Tests that
 * draw from the global Random seed it first, which keeps their statistical bounds repeatable. Only
 * the distance sorts use the engine fixture, because they need game objects to supply transforms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "foundation/utilities/zelto_array_extensions.h"
#include "foundation/utilities/zelto_extensions_utils.h"
#include "foundation/utilities/zelto_list_extensions.h"
#include "foundation/utilities/zelto_misc_extensions.h"
#include "foundation/utilities/zelto_utilities.h"
#include "support/engine_test.h"

using namespace engine;
using zelto::ZeltoArrayExtensions;
using zelto::ZeltoListExtensions;
using zelto::ZeltoUtilities;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

struct ArcCase {
  float t;
  Vector3 expected;
};

class ParabolicLerp : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ParabolicLerp, LiftsTheLineByTheParabola) {
  ExpectNear(ZeltoUtilities::ParabolicLerp(Vector3(0, 0, 0), Vector3(4, 0, 2), 2.0f, GetParam().t), GetParam().expected);
}

// The heights follow 2 * height * t * (1 - t): with height 2, t = 0.5 gives 1 and t = 1.5 gives 4
// * 1.5 * -0.5 = -3. Only the straight part is clamped, so x and z stop at the end points while y
// keeps falling.
INSTANTIATE_TEST_SUITE_P(Cases, ParabolicLerp,
                         ::testing::Values(ArcCase{0.0f, {0, 0, 0}}, ArcCase{1.0f, {4, 0, 2}},
                                           ArcCase{0.5f, {2, 1, 1}},     // peak at height / 2
                                           ArcCase{1.5f, {4, -3, 2}},    // clamped line, negative arc
                                           ArcCase{-0.5f, {0, -3, 0}}));

struct HueCase {
  float t;
  Color expected;
};

class RedToGreen : public ::testing::TestWithParam<HueCase> {};

TEST_P(RedToGreen, InterpolatesInHue) {
  const Color c = ZeltoUtilities::LerpFromRedToGreen(GetParam().t);
  EXPECT_NEAR(c.r, GetParam().expected.r, 1e-4f);
  EXPECT_NEAR(c.g, GetParam().expected.g, 1e-4f);
  EXPECT_NEAR(c.b, GetParam().expected.b, 1e-4f);
  EXPECT_EQ(c.a, 1.0f);
}

// Halfway in hue is full yellow (1, 1, 0), where a plain channel mix would give the darker (0.5,
// 0.5, 0). Values of t outside 0 to 1 clamp to the nearer end.
INSTANTIATE_TEST_SUITE_P(Cases, RedToGreen,
                         ::testing::Values(HueCase{0.0f, {1, 0, 0}}, HueCase{0.5f, {1, 1, 0}}, HueCase{1.0f, {0, 1, 0}},
                                           HueCase{-3.0f, {1, 0, 0}}, HueCase{7.0f, {0, 1, 0}}));

TEST(ZeltoUtilitiesGeometry, ClosestPointOnLineProjectsOntoTheLine) {
  // The arguments are the direction, a point on the line and the point to project. The offset (3,
  // 7, -6) has 3 units along x, so the answer is (0, 0, 5) plus 3 * (1, 0, 0).
  ExpectNear(ZeltoUtilities::ClosestPointOnLine(Vector3(1, 0, 0), Vector3(0, 0, 5), Vector3(3, 7, -1)), Vector3(3, 0, 5));
}

TEST(ZeltoUtilitiesGeometry, ShortestRotationTakesTheShortArcEvenForANegatedQuaternion) {
  const Quaternion from = Quaternion::Euler(0, 10, 0);
  const Quaternion to = Quaternion::Euler(0, 40, 0);
  // A quaternion and its negation are the same rotation, but composing with the negated one yields
  // a negative w, which reads as 330 degrees the other way. The result must still be the 30 degree
  // turn from 10 to 40.
  const Quaternion negatedFrom(-from.x, -from.y, -from.z, -from.w);
  for (const Quaternion& f : {from, negatedFrom}) {
    const Quaternion r = ZeltoUtilities::ShortestRotation(f, to);
    EXPECT_GT(r.w, 0.0f) << "w > 0 is the short way round";
    // The rotation applies on the left: r * from has to land on the target.
    EXPECT_NEAR(Quaternion::Angle(r * from, to), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, r), 30.0f, 0.05f);
  }
}

TEST(ZeltoUtilitiesGeometry, InsideUnitCircleLiesInTheScaledHorizontalDisc) {
  Random::InitState(9);
  float farthest = 0;
  for (int i = 0; i < 500; ++i) {
    const Vector3 p = ZeltoUtilities::InsideUnitCircle(3.0f);
    EXPECT_EQ(p.y, 0.0f);
    farthest = std::max(farthest, p.Magnitude());
  }
  EXPECT_LE(farthest, 3.0f + 1e-5f);
  // Guards against a missing scale, which would keep each point within 1. If points spread evenly
  // over the disc, about 69% of them fall within 2.5, so 500 draws all but surely go beyond it.
  EXPECT_GT(farthest, 2.5f);
}

TEST(ZeltoMiscExtensions, ScalarMultiplyScalesEveryComponentWithoutNormalising) {
  const Quaternion q = zelto::ZeltoMiscExtensions::ScalarMultiply(Quaternion(0.1f, 0.2f, 0.3f, 0.4f), 2.0f);
  EXPECT_FLOAT_EQ(q.x, 0.2f);
  EXPECT_FLOAT_EQ(q.y, 0.4f);
  EXPECT_FLOAT_EQ(q.z, 0.6f);
  EXPECT_FLOAT_EQ(q.w, 0.8f);
}

class ListExtensions : public ::testing::Test {
 protected:
  void SetUp() override { Random::InitState(77); }
};

TEST_F(ListExtensions, ShuffleOfTwoSwapsAboutHalfTheTime) {
  int swapped = 0;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> two{1, 2};
    ZeltoListExtensions::Shuffle(two);
    swapped += two[0] == 2 ? 1 : 0;
  }
  // A fair swap has a standard deviation of about 0.011 over 2000 rounds, so 0.05 leaves more than
  // four of them. A shuffle that always or never swaps would land on 1 or 0.
  EXPECT_NEAR(swapped / 2000.0, 0.5, 0.05);
}

TEST_F(ListExtensions, ShuffleKeepsTheItemsAndLeavesShortListsAlone) {
  std::vector<int> many(50);
  std::iota(many.begin(), many.end(), 0);
  ZeltoListExtensions::Shuffle(many);
  // Sorting a copy must give back exactly 0 to 49, which shows that no item was lost or
  // duplicated.
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[size_t(i)], i);

  // Lists of zero or one item must draw no random number, so shuffling them does not shift the
  // sequence for later callers.
  const Random::State before = Random::GetState();
  std::vector<int> empty, one{7};
  ZeltoListExtensions::Shuffle(empty);
  ZeltoListExtensions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_EQ(Random::GetState(), before);
  std::array<int, 3> fixed{1, 2, 3};
  ZeltoListExtensions::Shuffle(fixed);  // any indexable list
}

TEST_F(ListExtensions, RandomPicks) {
  std::vector<int> one{42}, empty;
  int picked = -1;
  EXPECT_TRUE(ZeltoListExtensions::TryGetRandom(one, picked));
  EXPECT_EQ(picked, 42);
  EXPECT_EQ(one.size(), 1u);
  EXPECT_TRUE(ZeltoListExtensions::TryPopRandom(one, picked));
  EXPECT_EQ(picked, 42);
  EXPECT_TRUE(one.empty());
  // Preset to 5 so that the check can tell a reset to 0 from a variable left untouched on failure.
  picked = 5;
  EXPECT_FALSE(ZeltoListExtensions::TryPopRandom(empty, picked));
  EXPECT_EQ(picked, 0);
  picked = 5;
  EXPECT_FALSE(ZeltoListExtensions::TryGetRandom(empty, picked));
  EXPECT_EQ(picked, 0);

  std::vector<int> three{1, 2, 3};
  std::vector<int> popped;
  while (ZeltoListExtensions::TryPopRandom(three, picked)) popped.push_back(picked);
  // The items come out in random order, so they are sorted before the comparison.
  std::sort(popped.begin(), popped.end());
  EXPECT_EQ(popped, (std::vector<int>{1, 2, 3}));
}

class DistanceSorts : public testsupport::EngineTest {
 protected:
  Transform* At(float x, float y, float z) {
    // The name keeps only the whole part of x, so several points can share one; the tests compare
    // pointers instead.
    Transform* t = GameObject::Create("p" + std::to_string(int(x)))->transform();
    t->SetPosition(Vector3(x, y, z));
    return t;
  }
};

TEST_F(DistanceSorts, ListsAndArraysSortNearestFirstInTheRange) {
  Transform* far = At(9, 0, 0);
  Transform* near = At(1, 0, 0);
  Transform* mid = At(0, 0, -4);
  Transform* above = At(0, 6, 0);  // height counts
  std::vector<Transform*> list{far, near, mid, above};
  ZeltoListExtensions::SortByDistance(list, Vector3::zero);
  EXPECT_EQ(list, (std::vector<Transform*>{near, mid, above, far}));

  std::vector<Transform*> part{far, above, near, mid};
  // The last two arguments are start and count, so only indices 1 and 2 are sorted and the items
  // around them stay put.
  ZeltoListExtensions::SortByDistance(part, Vector3::zero, 1, 2);
  EXPECT_EQ(part, (std::vector<Transform*>{far, near, above, mid}));
  // Start 3 plus count 2 runs past the four items.
  EXPECT_THROW(ZeltoListExtensions::SortByDistance(part, Vector3::zero, 3, 2), std::out_of_range);

  std::array<Transform*, 4> array{far, above, near, mid};
  ZeltoArrayExtensions::SortByDistance(std::span<Transform*>(array), Vector3(10, 0, 0));
  EXPECT_EQ(array[0], far);
  // Depends on the sort above, which left far, near, mid, above (distances 1, 9, about 10.8 and
  // 11.7 from x = 10). Sorting the first two from the origin then swaps far and near.
  ZeltoArrayExtensions::SortByDistance(std::span<Transform*>(array), Vector3::zero, 0, 2);
  EXPECT_EQ(array[0], near);
  EXPECT_EQ(array[1], far);
  EXPECT_THROW(ZeltoArrayExtensions::SortByDistance(std::span<Transform*>(array), Vector3::zero, -1, 1), std::out_of_range);
}

TEST_F(DistanceSorts, ComparerSignsAndNullsLast) {
  Transform* near = At(1, 0, 0);
  Transform* far = At(5, 0, 0);
  const zelto::ZeltoExtensionsUtils::DistanceComparer<Transform> comparer{Vector3::zero};
  EXPECT_LT(comparer.Compare(near, far), 0);
  EXPECT_GT(comparer.Compare(far, near), 0);
  EXPECT_EQ(comparer.Compare(near, near), 0);
  // The null starts in front, so the sort has to move it past the farthest transform.
  std::vector<Transform*> withNull{nullptr, far, near};
  ZeltoListExtensions::SortByDistance(withNull, Vector3::zero);
  EXPECT_EQ(withNull, (std::vector<Transform*>{near, far, nullptr}));
}

}  // namespace
