/*
 * Checks the generator from its exact seed sequence up to the draws built on it. Fixed seeds make
 * each run repeat the same numbers, so the statistical limits can't fail by chance from one run to
 * the next.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/util/KelRandom.h"

namespace Kelvane {
namespace {

TEST(KelRandom, ASeedFixesTheSequence) {
  KelRandom random(1);
  // Each step multiplies the seed by 16807 modulo 2^32, and the draw is the new seed divided by
  // 2^32.
  for (const std::uint32_t seed : {16807u, 282475249u, 1622647863u}) {
    EXPECT_FLOAT_EQ(random.Next(), seed / 4294967296.0);
    EXPECT_EQ(random.GetSeed(), seed);
  }
}

TEST(KelRandom, TheLargestSeedsStayBelowOne) {
  // Newton's iteration gives the multiplier's inverse modulo 2^32, and so the seed one step before.
  std::uint32_t inverse = 16807;
  // The start value is right in its lowest 3 bits, as any odd number squared is 1 modulo 8. Each
  // round doubles that: 6, 12, 24, then more than the 32 needed.
  for (int i = 0; i < 4; ++i) inverse *= 2 - 16807 * inverse;
  const std::uint32_t before = 0xFFFFFFFEu * inverse;

  KelRandom random(before);
  // 0xFFFFFFFE / 2^32 rounds to 1 as a float, so the draw must be held below it; otherwise
  // Next(10) could return 10.
  EXPECT_LT(random.Next(), 1);
  EXPECT_EQ(random.GetSeed(), 0xFFFFFFFEu);
  EXPECT_EQ(KelRandom(before).Next(10), 9);
  EXPECT_TRUE(std::isfinite(KelRandom(before).Gaussian(0, 1)));
}

TEST(KelRandom, DrawsHaveTheirRangesAndMoments) {
  constexpr int kDraws = 4000;
  KelRandom random(12345);
  double gaussian = 0, squares = 0, bracket = 0;
  for (int i = 0; i < kDraws; ++i) {
    ASSERT_NEAR(random.RandomBracket(10, 2), 10, 2);
    ASSERT_NEAR(random.RandomVector(2, 4).Length(), 3, 1.001);
    ASSERT_NEAR(random.RandomVector3(2, 4).Length(), 3, 1.001);
    // With two distances the draw lies 1 to 3 away from 10 on either side, never nearer. The mean
    // checked below shows that both sides are about equally likely.
    const float outer = random.RandomBracket(10, 1, 3);
    ASSERT_NEAR(std::abs(outer - 10), 2, 1);
    bracket += outer;
    const float value = random.Gaussian(5, 2);
    gaussian += value;
    squares += (value - 5) * (value - 5);
  }
  EXPECT_NEAR(bracket / kDraws, 10, 0.15);
  EXPECT_NEAR(gaussian / kDraws, 5, 0.15);
  EXPECT_NEAR(std::sqrt(squares / kDraws), 2, 0.15);
}

TEST(KelRandom, PicksElementsAndReachesEveryOrder) {
  KelRandom random(7);
  const std::vector<int> none, numbers{1, 2, 3, 4};
  // The result is a pointer, null when the list is empty or no element passes the filter.
  EXPECT_EQ(random.GetRandomElement(none), nullptr);
  EXPECT_EQ(random.GetRandomElement(numbers, [](int n) { return n > 4; }), nullptr);

  std::set<int> any, even;
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) {
    any.insert(*random.GetRandomElement(numbers));
    even.insert(*random.GetRandomElement(numbers, [](int n) { return n % 2 == 0; }));
    std::vector<int> list{1, 2, 3};
    random.RandomizeList(list);
    orders.insert(list);
  }
  EXPECT_THAT(any, testing::ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(even, testing::ElementsAre(2, 4));
  // Three elements have 3 x 2 x 1 = 6 orders, and each must turn up within the 100 shuffles.
  EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace Kelvane
