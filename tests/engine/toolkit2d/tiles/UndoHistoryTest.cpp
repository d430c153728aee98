#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/toolkit2d/tiles/UndoHistory.h"

namespace Kelvane {
namespace {

/// Sets one named value. The document is a map of names to numbers, so that undo can be checked
/// against a saved copy of it.
struct Write {
  std::string Name;
  int Value = 0;
};

class UndoHistoryTest : public testing::Test {
 protected:
  void Apply(const Write& write) {
    applied.push_back(write.Name + "=" + std::to_string(write.Value));
    document[write.Name] = write.Value;
  }
  /// Records the change as a person's edit does: the old value, then the write.
  void Edit(const std::string& name, int value) {
    history.AddUndo({name, document[name]});
    document[name] = value;
  }

  std::map<std::string, int> document{{"a", 0}, {"b", 0}, {"c", 0}};
  std::vector<std::string> applied;
  UndoHistory<Write> history{[this](const Write& w) { Apply(w); },
                             [this](const Write& w) { Apply(w); },
                             [this](const Write& w) {
                               return Write{w.Name, document[w.Name]};
                             }};
};

TEST_F(UndoHistoryTest, UndoesAndRedoesGroupsAgainstTheDocument) {
  history.BeginUndo();
  Edit("a", 1);
  Edit("b", 2);
  const auto afterFirst = document;
  history.BeginUndo();
  Edit("a", 5);
  Edit("c", 3);
  Edit("a", 7);
  const auto afterSecond = document;

  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(document, afterFirst);
  // The last recorded entry is applied first.
  EXPECT_EQ(applied, (std::vector<std::string>{"a=5", "c=0", "a=1"}));
  applied.clear();
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ(document, afterSecond);
  // A redo applies the changes in their first order.
  EXPECT_EQ(applied, (std::vector<std::string>{"a=5", "c=3", "a=7"}));
  ASSERT_TRUE(history.Undo());
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(document, (std::map<std::string, int>{{"a", 0}, {"b", 0}, {"c", 0}}));
  EXPECT_FALSE(history.Undo());
}

TEST_F(UndoHistoryTest, EmptyGroupsAreReusedAndSkipped) {
  history.BeginUndo();
  history.BeginUndo();
  EXPECT_EQ(history.GetUndoCount(), 1u);

  Edit("a", 1);
  history.BeginUndo();
  // With emptyCounts the empty newest group is the action undone.
  EXPECT_FALSE(history.Undo(true));
  EXPECT_EQ(document["a"], 1);
  history.BeginUndo();
  EXPECT_TRUE(history.Undo(false));
  EXPECT_EQ(document["a"], 0);
}

TEST_F(UndoHistoryTest, AddUndoOpensAGroupAndBeginUndoForgetsRedo) {
  Edit("a", 1);
  EXPECT_EQ(history.GetUndoCount(), 1u);
  ASSERT_TRUE(history.Undo());
  history.BeginUndo();
  EXPECT_FALSE(history.Redo());
  EXPECT_EQ(document["a"], 0);
}

TEST_F(UndoHistoryTest, CapDropsTheOldestGroupOnlyWhenAGroupOpens) {
  ASSERT_EQ(history.MaxUndo, 50000);
  struct Case {
    int first;
    int second;
    bool dropped;
  };
  for (const Case c : {Case{30000, 25000, true}, Case{30000, 20000, false}, Case{60000, 0, true}}) {
    UndoHistory<int> capped([](int) {}, [](int) {}, [](int e) { return e; });
    capped.BeginUndo();
    for (int i = 0; i < c.first; ++i) capped.AddUndo(1);
    if (c.second > 0) {
      capped.BeginUndo();
      for (int i = 0; i < c.second; ++i) capped.AddUndo(2);
    }
    // A lone group over the cap stays until the next one opens.
    EXPECT_FALSE(capped.GetUndoMaxed());
    capped.BeginUndo();
    EXPECT_EQ(capped.GetUndoMaxed(), c.dropped) << c.first << " + " << c.second;
    const std::size_t groups = (c.second > 0 ? 3u : 2u) - (c.dropped ? 1u : 0u);
    EXPECT_EQ(capped.GetUndoCount(), groups) << c.first << " + " << c.second;
  }
}

TEST_F(UndoHistoryTest, IdentityTellsEveryChange) {
  const UndoIdentity empty = history.GetUndoPtr();
  history.ClearUndo();
  EXPECT_EQ(history.GetUndoPtr(), empty);

  history.BeginUndo();
  const UndoIdentity opened = history.GetUndoPtr();
  EXPECT_NE(opened, empty);
  Edit("a", 1);
  const UndoIdentity edited = history.GetUndoPtr();
  EXPECT_NE(edited, opened);
  history.Undo();
  EXPECT_EQ(history.GetUndoPtr(), empty);
  history.Redo();
  // The content is as it was, but a redo pushes a new group.
  EXPECT_NE(history.GetUndoPtr(), edited);

  history.ClearUndo();
  EXPECT_NE(history.GetUndoPtr(), empty);
}

TEST_F(UndoHistoryTest, DroppingAGroupRetiresTheEmptyIdentity) {
  UndoHistory<int> capped([](int) {}, [](int) {}, [](int e) { return e; });
  const UndoIdentity saved = capped.GetUndoPtr();
  for (int group = 0; group < 2; ++group) {
    capped.BeginUndo();
    for (int i = 0; i < 30000; ++i) capped.AddUndo(i);
  }
  capped.BeginUndo();
  ASSERT_TRUE(capped.GetUndoMaxed());
  while (capped.Undo()) {
  }
  // The oldest changes cannot be undone, so the emptied history is not the saved state.
  EXPECT_NE(capped.GetUndoPtr(), saved);
  capped.ClearUndo();
  EXPECT_FALSE(capped.GetUndoMaxed());
}

TEST_F(UndoHistoryTest, TransformVisitsUndoThenRedoNewestEntryFirst) {
  Edit("a", 1);
  Edit("b", 2);
  history.BeginUndo();
  Edit("c", 3);
  history.Undo();
  std::vector<std::string> seen;
  history.Transform([&](Write& w) {
    seen.push_back(w.Name);
    w.Value = -1;
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"b", "a", "c"}));
  history.Undo();
  EXPECT_EQ(document["a"], -1);
}

TEST_F(UndoHistoryTest, AFailingCallbackReachesTheCaller) {
  UndoHistory<int> failing(
      [](int e) {
        if (e == 2) throw std::runtime_error("bad entry");
      },
      [](int) {}, [](int e) { return e; });
  failing.AddUndo(1);
  failing.AddUndo(2);
  EXPECT_THROW(failing.Undo(), std::runtime_error);
}

}  // namespace
}  // namespace Kelvane
