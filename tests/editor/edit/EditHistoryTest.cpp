/*
 * Checks how the undo history limits its size and how it replays groups of changes on a grid. A
 * caller opens a group, then appends to it the old value of each cell it is about to change; Undo
 * and Redo apply whole groups and return the entries involved. An empty result means that nothing
 * was left to replay.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/edit/EditHistory.h"

namespace Carvex {
namespace {

struct CapCase {
  std::vector<std::size_t> Groups;
  /// The sizes left once one more group is opened.
  std::vector<std::size_t> Left;
  // Whether opening that group had to drop an older one.
  bool Maxed;
};

class EditHistoryCapTest : public testing::TestWithParam<CapCase> {};

TEST_P(EditHistoryCapTest, OpeningAGroupDropsTheOldestOverTheCap) {
  BlockGrid grid({1, 1, 1});
  EditHistory history;
  for (const std::size_t size : GetParam().Groups) {
    history.BeginUndo();
    history.GetOpenGroup().assign(size, UndoEntry::Of({0, 0, 0}, 0));
  }
  history.BeginUndo();
  // One entry is enough to make the group count, as Undo passes over empty ones.
  history.GetOpenGroup().push_back(UndoEntry::Of({0, 0, 0}, 0));
  EXPECT_EQ(history.TakeMaxed(), GetParam().Maxed);

  std::vector<std::size_t> left;
  // Undo returns the newest group first, so inserting at the front restores the order of opening.
  for (auto undone = history.Undo(grid); !undone.empty(); undone = history.Undo(grid)) {
    left.insert(left.begin(), undone.size());
  }
  left.pop_back();  // the last one opened
  EXPECT_EQ(left, GetParam().Left);
}

// The third case of two groups of 25000 marks the limit: 50000 entries stay. 30000 + 15000 + 5001
// is one more, so the oldest group goes, and a single group of 60000 is dropped too.
INSTANTIATE_TEST_SUITE_P(Groups, EditHistoryCapTest,
                         testing::Values(CapCase{{30000, 30000}, {30000}, true},
                                         CapCase{{25000, 25000}, {25000, 25000}, false},
                                         CapCase{{60000}, {}, true},
                                         CapCase{{30000, 15000, 5001}, {15000, 5001}, true}));

TEST(EditHistoryTest, ReplaysAGroupBackwardsAndItsRedoForwards) {
  BlockGrid grid({2, 1, 1});
  EditHistory history;
  history.BeginUndo();
  // The same cell twice: 0 -> 1 -> 2; the other 0 -> 3.
  for (const auto& [x, value] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 3}}) {
    // The old value must be saved before the write. Cell 0 gets the entries 0 and 1; undoing them
    // backwards ends at 0, while forwards would end at 1.
    history.GetOpenGroup().push_back(UndoEntry::Of({x, 0, 0}, grid[{x, 0, 0}]));
    grid[{x, 0, 0}] = static_cast<std::uint8_t>(value);
  }
  history.Undo(grid);
  EXPECT_EQ((grid[{0, 0, 0}]), 0);
  EXPECT_EQ((grid[{1, 0, 0}]), 0);
  history.Redo(grid);
  EXPECT_EQ((grid[{0, 0, 0}]), 2);
  EXPECT_EQ((grid[{1, 0, 0}]), 3);

  // Empty groups are skipped, and a new group forgets the redo.
  history.BeginUndo();
  history.BeginUndo();
  EXPECT_FALSE(history.Undo(grid).empty());
  history.BeginUndo();
  EXPECT_TRUE(history.Redo(grid).empty());
}

}  // namespace
}  // namespace Carvex
