/*
 * Tests weighted selection: one item from a list, several items with or without repeats, and the
 * comparison of two weights. The fixture seeds the shared random generator before each of its
 * tests, so the sampled counts are repeatable. Tests that need an exact draw, or proof that no
 * draw was made, set or read the generator's state directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "foundation/random/weighted_randomizer.h"

using engine::Random;
using zelto::IWeighted;
using zelto::WeightedRandomizer;

namespace {

struct Attack : IWeighted {
  Attack(std::string n, float w) : name(std::move(n)), weight(w) {}
  float GetWeight() const override { return weight; }
  std::string name;
  float weight;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The state whose next value() is exactly 1: low 23 bits of the next output all set.
void NextValueIsOne() { Random::SetState({0u, 1u, 1u, 0x7FFFF0u}); }

// A name that is never picked gets no entry, and at() throws for it, so a test that expects a name
// also proves that it came up.
std::map<std::string, int> Draw(const std::vector<Attack*>& list, int n) {
  std::map<std::string, int> counts;
  for (int i = 0; i < n; ++i) ++counts[WeightedRandomizer::Select(list)->name];
  return counts;
}

class WeightedSelection : public ::testing::Test {
 protected:
  void SetUp() override { Random::InitState(2024); }
};

TEST_F(WeightedSelection, ChancesFollowTheWeights) {
  Attack light("light", 1), heavy("heavy", 3);
  const auto counts = Draw({&light, &heavy}, 8000);
  // Weights 1 and 3 should split 8000 draws into about 2000 and 6000; the tolerance of 0.3 on the
  // ratio leaves room for sampling noise.
  EXPECT_NEAR(double(counts.at("heavy")) / counts.at("light"), 3.0, 0.3);
}

TEST_F(WeightedSelection, ZeroWeightsAreNeverChosenBesideAPositiveOne) {
  Attack a("a", 0), b("b", 0), c("c", 5);
  const auto counts = Draw({&a, &b, &c}, 500);
  EXPECT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts.at("c"), 500);
}

TEST_F(WeightedSelection, SingleItemIsReturnedWhateverItsWeight) {
  Attack only("only", 0);
  // Equal states before and after show that a lone item is returned without using up a random
  // number.
  const Random::State before = Random::GetState();
  EXPECT_EQ(WeightedRandomizer::Select(std::vector<Attack*>{&only}), &only);
  EXPECT_EQ(Random::GetState(), before);
}

TEST_F(WeightedSelection, DrawOfExactlyOneStillReturnsAnItem) {
  NextValueIsOne();
  // This check consumes the prepared draw, so the state has to be set again before Select.
  ASSERT_EQ(Random::value(), 1.0f);
  Attack a("a", 1), b("b", 3), zero("zero", 0);
  NextValueIsOne();
  // A draw of 1 lands on the full sum, 1 + 0 + 3 = 4, the far edge of the range, and must still
  // give b.
  EXPECT_EQ(WeightedRandomizer::Select(std::vector<Attack*>{&a, &zero, &b}), &b);
}

TEST_F(WeightedSelection, WeightsThatGiveNoChoiceStillReturnAnItemOfTheList) {
  Attack zero("zero", 0), nan("nan", kNaN), negative("negative", -2);
  const auto counts = Draw({&zero, &nan, &negative}, 600);
  // With no positive weight in the list, each item should come up about 200 times in 600; more
  // than 100 is asked for.
  for (const char* n : {"zero", "nan", "negative"}) EXPECT_GT(counts.count(n) ? counts.at(n) : 0, 100) << n;

  Attack good("good", 2);
  const auto withGood = Draw({&nan, &good, &zero}, 200);
  EXPECT_EQ(withGood.at("good"), 200) << "a NaN weight must not poison the sum";
}

TEST_F(WeightedSelection, EmptyListIsAnArgumentError) {
  try {
    WeightedRandomizer::Select(std::vector<Attack*>{});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "weightedList.Count is zero.");
  }
}

TEST_F(WeightedSelection, TheListGivenIsNotChanged) {
  Attack a("a", 3), b("b", 1);
  std::vector<Attack*> list{&a, &b};
  WeightedRandomizer::Select(list);
  WeightedRandomizer::SelectMultiple(list, 2, true);
  EXPECT_EQ(list, (std::vector<Attack*>{&a, &b}));
}

TEST_F(WeightedSelection, UniqueMultipleStopsOnceEveryItemIsPicked) {
  Attack a("a", 1), b("b", 2), c("c", 3);
  const auto picks = WeightedRandomizer::SelectMultiple(std::vector<Attack*>{&a, &b, &c}, 10, true);
  ASSERT_EQ(picks.size(), 3u);
  std::vector<Attack*> sorted = picks;
  // Sorting the addresses brings equal ones together, so adjacent_find reaches the end only if no
  // item was picked twice.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST_F(WeightedSelection, RepeatedMultipleMayRepeat) {
  Attack a("a", 1);
  Attack b("b", 0);
  // The zero weight of b leaves a as the one possible pick, so five repeats are certain whatever
  // the random state.
  const auto picks = WeightedRandomizer::SelectMultiple(std::vector<Attack*>{&a, &b}, 5, false);
  EXPECT_EQ(picks, (std::vector<Attack*>(5, &a)));
}

TEST_F(WeightedSelection, MultipleCountEdges) {
  Attack a("a", 1);
  const Random::State before = Random::GetState();
  // A negative count gives an empty result, even for an empty list. A count of 0 throws, and with
  // an empty list it is the count that is reported, so the count is checked first.
  EXPECT_TRUE(WeightedRandomizer::SelectMultiple(std::vector<Attack*>{&a}, -1, true).empty());
  EXPECT_TRUE(WeightedRandomizer::SelectMultiple(std::vector<Attack*>{}, -1, false).empty());
  EXPECT_EQ(Random::GetState(), before);
  try {
    WeightedRandomizer::SelectMultiple(std::vector<Attack*>{}, 0, true);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "count must be larger than 0.");
  }
  EXPECT_THROW(WeightedRandomizer::SelectMultiple(std::vector<Attack*>{}, 2, false), std::invalid_argument);
}

struct CompareCase {
  float x, y;
  int sign;
};

class CompareWeights : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareWeights, OrdersNotANumberFirst) {
  const Attack x("x", GetParam().x), y("y", GetParam().y);
  const int result = WeightedRandomizer::CompareWeights(&x, &y);
  // Only the sign of the result matters, so it is reduced to -1, 0 or 1 before comparing.
  EXPECT_EQ((result > 0) - (result < 0), GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompareWeights,
                         ::testing::Values(CompareCase{1, 2, -1}, CompareCase{2, 1, 1}, CompareCase{2, 2, 0},
                                           CompareCase{kNaN, -5, -1}, CompareCase{0, kNaN, 1},
                                           CompareCase{kNaN, kNaN, 0}));

TEST(WeightedValues, ValueItemsWorkToo) {
  // Plain does not derive from IWeighted and is held by value: a GetWeight method is enough. The
  // weights are 0 and 1, so the item with id 2 is the only candidate.
  struct Plain {
    float w;
    int id;
    float GetWeight() const { return w; }
    bool operator==(const Plain& o) const { return id == o.id; }
  };
  Random::InitState(5);
  EXPECT_EQ(WeightedRandomizer::Select(std::vector<Plain>{{0, 1}, {1, 2}}).id, 2);
}

}  // namespace
