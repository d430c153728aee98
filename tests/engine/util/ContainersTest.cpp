/*
 * Exercises the containers through short sequences of calls and compares the order in which their
 * elements come out. Where elements can be equal, a rank carries a label that isn't compared,
 * which shows where a newcomer went among its equals. The linked list is also walked backward,
 * emptied and filled from several threads, since its links, its stored values and its locking can
 * each fail on their own.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/util/GradientCollection.h"
#include "engine/util/KelColor.h"
#include "engine/util/ObjectPool.h"
#include "engine/util/OrderedList.h"
#include "engine/util/OrderedMap.h"
#include "engine/util/RandomBucket.h"
#include "engine/util/SimpleStack.h"
#include "engine/util/ThreadSafeList.h"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A rank and a label; only the rank is compared.
using Ranked = std::pair<int, char>;
struct ByRank {
  bool operator()(Ranked a, Ranked b) const { return a.first < b.first; }
};

auto ToVector(const auto& list) { return std::vector(list.begin(), list.end()); }

TEST(ObjectPool, RecyclesOldestFirstAndInitialisesEachTime) {
  struct Counter {
    void Initialize() { ++Uses; }
    int Uses = 0;
  };
  // The pool is a queue: second was released first and so comes out first. Its two uses show that
  // Initialize runs on each hand-out and that the object keeps its state in between.
  ObjectPool<Counter> pool(1);
  const auto first = pool.ObtainObject();
  const auto second = pool.ObtainObject();
  pool.ReleaseObject(second);
  pool.ReleaseObject(first);
  EXPECT_EQ(pool.ObtainObject(), second);
  EXPECT_EQ(second->Uses, 2);

  // Reset drops the waiting object and prepares a new one, so the count is 1 again but first
  // doesn't return.
  pool.Reset();
  EXPECT_EQ(pool.GetWaitingCount(), 1);
  EXPECT_NE(pool.ObtainObject(), first);
}

TEST(OrderedList, InsertsInFrontOfAnEqualElement) {
  OrderedList<Ranked, ByRank> list;
  for (const Ranked& item : {Ranked{7, 'a'}, {1, 'b'}, {3, 'c'}, {3, 'd'}, {5, 'e'}})
    list.AddSorted(item);
  EXPECT_THAT(list,
              ElementsAre(Pair(1, 'b'), Pair(3, 'd'), Pair(3, 'c'), Pair(5, 'e'), Pair(7, 'a')));
}

TEST(OrderedMap, KeepsTheOrderOfFirstInsertionThroughChanges) {
  OrderedMap<std::string, int> map;
  // A new key starts at 0, so the repeated "a" ends at 2.
  for (const char* key : {"z", "a", "m", "a"}) ++map[key];
  EXPECT_TRUE(map.Remove("z"));
  EXPECT_FALSE(map.Remove("z"));
  EXPECT_THROW(map.At("z"), std::out_of_range);
  // A removed key counts as new and goes to the end, while setting "m", which is still there,
  // leaves it in its place.
  map.Set("z", 8);
  map.Set("m", 9);
  EXPECT_THAT(ToVector(map), ElementsAre(Pair("a", 2), Pair("m", 9), Pair("z", 8)));
}

TEST(SimpleStack, PopsTheLastItemAndRefusesWhenEmpty) {
  SimpleStack<int> stack;
  stack.Push(1);
  stack.Push(2);
  EXPECT_EQ(stack.Pop(), 2);
  EXPECT_EQ(stack.Pop(), 1);
  EXPECT_THROW(stack.Pop(), std::out_of_range);
}

TEST(ThreadSafeList, RemovesOneNodeAtATime) {
  ThreadSafeList<int> list(1);
  // Removing from an empty list does nothing.
  list.RemoveFirst();
  list.RemoveLast();
  for (const int value : {1, 2, 1, 3}) list.AddLast(value);
  list.AddFirst(4);
  // Takes only the first match: 4, 1, 2, 1, 3 becomes 4, 2, 1, 3. The absent 9 changes nothing,
  // and RemoveLast then takes the 3.
  list.Remove(1);
  list.Remove(9);
  list.RemoveLast();
  EXPECT_THAT(ToVector(list), ElementsAre(4, 2, 1));
}

TEST(ThreadSafeList, LinksBothWaysAndEnumeratesFromTheFront) {
  ThreadSafeList<int> list(0);
  for (const int value : {2, 3}) list.AddLast(value);
  list.AddFirst(1);
  list.Remove(2);
  std::vector<int> backward;
  // Follows the Previous links, which a forward walk would not test: removing the middle node has
  // to join its neighbours in both directions.
  for (auto* node = list.GetLast(); node; node = node->Previous) backward.push_back(node->Value);
  EXPECT_THAT(backward, ElementsAre(3, 1));
  EXPECT_EQ(list.FindByValue(3), list.GetFirst()->Next);
  EXPECT_EQ(list.FindByValue(2), nullptr);

  auto walk = list.GetEnumerator();
  // The enumerator starts in front of the first element, so MoveNext has to come before Current.
  EXPECT_THROW(walk.Current(), std::out_of_range);
  std::vector<int> forward;
  while (walk.MoveNext()) forward.push_back(walk.Current());
  EXPECT_THAT(forward, ElementsAre(1, 3));
  EXPECT_FALSE(walk.MoveNext());
  list.Clear();
  EXPECT_EQ(list.GetFirst(), nullptr);
  EXPECT_EQ(list.GetLast(), nullptr);
  EXPECT_EQ(list.GetCurrentCount(), 0);
}

TEST(ThreadSafeListNodePool, HandsOutTheLastReleasedNodeOrMakesOne) {
  ThreadSafeListNodePool<int> pool(1);
  auto* spare = pool.GetNode();
  auto* made = pool.GetNode();
  EXPECT_NE(made, spare);
  made->Value = 5;
  pool.ReleaseObject(spare);
  pool.ReleaseObject(made);
  EXPECT_EQ(pool.GetFreeCount(), 2);
  // Unlike ObjectPool, this one hands out the last released node first. The node still carries its
  // old value, so whoever takes it must set a new one.
  EXPECT_EQ(pool.GetNode(), made);
  EXPECT_EQ(made->Value, 5);
}

TEST(ThreadSafeList, ClearLetsGoOfTheValues) {
  const auto value = std::make_shared<int>();
  ThreadSafeList<std::shared_ptr<int>> list;
  list.AddLast(value);
  EXPECT_TRUE(list.Contains(value));
  list.Clear();
  // The one remaining reference is the test's own; a node that held on to its value would keep the
  // object alive.
  EXPECT_EQ(value.use_count(), 1);
}

TEST(ThreadSafeList, SortedInsertsFromManyThreadsStayDescending) {
  OrderedThreadSafeListBak<Ranked, ByRank> list;
  const auto fill = [&] {
    // As 7 and 100 share no factor, 400 steps visit each rank from 0 to 99 four times, which gives
    // plenty of equal elements.
    for (int i = 0; i < 400; ++i) list.AddSorted({i * 7 % 100, 'a'});
  };
  { const std::jthread threads[] = {std::jthread(fill), std::jthread(fill), std::jthread(fill)}; }
  // The threads are joined when their array goes out of scope, so all 3 x 400 inserts are done
  // here.
  EXPECT_EQ(list.GetCurrentCount(), 1200);
  EXPECT_TRUE(std::ranges::is_sorted(list, std::greater()));
  // 99 is the highest rank present, and a newcomer goes in front of its equals, so it must become
  // the head.
  list.AddSorted({99, 'b'});
  EXPECT_EQ(list.GetFirst()->Value.second, 'b');
}

TEST(RandomBucket, DrawsEverythingBeforeRepeating) {
  RandomBucket<char> bucket(std::make_shared<KelRandom>(99));
  EXPECT_THROW(bucket.Choose(), std::out_of_range);
  bucket.Add('a', 2).Add(std::vector{'b', 'c'});
  // Four draws empty the bucket, and the next one refills it. Each round thus yields the full set,
  // in whatever order.
  for (int round = 0; round < 3; ++round) {
    const std::vector drawn{bucket.Choose(), bucket.Choose(), bucket.Choose(), bucket.Choose()};
    EXPECT_THAT(drawn, testing::UnorderedElementsAre('a', 'a', 'b', 'c'));
  }
}

TEST(RandomBucket, ResetPutsDrawnItemsBackAtTheEnd) {
  BoolBucket bucket(std::make_shared<KelRandom>(0), 1, 2);
  // The bucket holds one true and two false, and the test relies on this seed drawing the true
  // first. ChooseCount is what is left to draw, TotalCount includes what was drawn.
  EXPECT_TRUE(bucket.Choose());
  EXPECT_EQ(bucket.ChooseCount(), 2);
  EXPECT_EQ(bucket.TotalCount(), 3);
  bucket.Reset();
  EXPECT_EQ(bucket.ChooseCount(), 3);
  EXPECT_THAT(bucket.AllItems(), ElementsAre(false, false, true));
}

TEST(GradientCollection, InterpolatesBetweenKeysAndHoldsBeyondThem) {
  GradientCollection<KelColor> gradient;
  EXPECT_THROW(gradient.GetGradientValue(0), std::out_of_range);
  gradient.Add(0, KelColor::Red);
  gradient.Add(1, KelColor::Black);
  gradient.Add(3, KelColor::Blue);
  EXPECT_EQ(gradient.GetGradientValue(-1), KelColor::Red);
  EXPECT_EQ(gradient.GetGradientValue(1), KelColor::Black);
  // 1.5 lies a quarter of the way from key 1 to key 3, and 255 x 0.25 = 63.75 is cut to 63.
  EXPECT_EQ(gradient.GetGradientValue(1.5f), KelColor(0, 0, 63));
  EXPECT_EQ(gradient.GetGradientValue(3), KelColor::Blue);
}

}  // namespace
}  // namespace Kelvane
