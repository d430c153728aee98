#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/util/AppStore.h"

namespace Kelvane {

/// Names one state of an `UndoHistory`: its newest group and how many entries that group held.
/// Equal identities mean that no action was recorded, undone or redone in between.
struct UndoIdentity {
  std::uint64_t Group = 0;
  std::size_t Entries = 0;

  friend bool operator==(UndoIdentity, UndoIdentity) = default;
};

/// The entries of one user action, undone and redone as a whole; the last pushed pops first.
template <typename T>
struct UndoBuffer {
  std::uint64_t ID = 0;
  std::vector<T> Entries;
};

/// Undo and redo of entry groups. The owner supplies how to apply an entry either way, and how to
/// make the entry that restores what applying an entry overwrites. The oldest group is dropped when
/// the history holds more than `MaxUndo` entries. Main thread only.
template <typename T>
class UndoHistory {
 public:
  using Action = std::function<void(const T& entry)>;
  using Inverse = std::function<T(const T& entry)>;

  UndoHistory(Action undoAction, Action redoAction, Inverse createUndoFunc)
      : MaxUndo(AppStore::StoreType == EAppStore::N3DS ? 10000 : 50000),
        undoAction(std::move(undoAction)),
        redoAction(std::move(redoAction)),
        createUndo(std::move(createUndoFunc)),
        placeholder(NextID()) {}

  /// Forgets everything. On an empty history this keeps the identity.
  void ClearUndo() {
    if (undoList.empty() && redoList.empty()) return;
    undoList.clear();
    redoList.clear();
    undoMaxed = false;
    placeholder = NextID();
  }

  /// Opens a group for the next action and empties the redo list. An empty newest group is reused.
  void BeginUndo() {
    redoList.clear();
    if (!undoList.empty() && undoList.back().Entries.empty()) return;
    undoList.push_back({NextID(), {}});
    if (undoList.size() < 2) return;
    std::size_t total = 0;
    for (const auto& group : undoList) total += group.Entries.size();
    if (total > static_cast<std::size_t>(MaxUndo)) {
      undoMaxed = true;
      undoList.erase(undoList.begin());
      // The empty history no longer stands for the state before the first kept group.
      placeholder = NextID();
    }
  }

  /// Records an entry in the newest group, opening one when there is none.
  void AddUndo(T entry) {
    if (undoList.empty()) BeginUndo();
    undoList.back().Entries.push_back(std::move(entry));
  }

  bool Undo() { return Undo(false); }

  /// Undoes the newest group that holds entries, after dropping empty ones; with `emptyCounts` a
  /// dropped empty group counts as the action undone. True when a group was undone.
  bool Undo(bool emptyCounts) {
    while (!undoList.empty() && undoList.back().Entries.empty()) {
      undoList.pop_back();
      if (emptyCounts) return false;
    }
    if (undoList.empty()) return false;
    Replay(undoList, redoList, undoAction);
    return true;
  }

  /// Redoes the newest undone group. Neither clears nor caps.
  bool Redo() {
    if (redoList.empty()) return false;
    Replay(redoList, undoList, redoAction);
    return true;
  }

  /// Calls `action` on every kept entry: undo groups oldest first, then redo groups, each group
  /// from its newest entry to its oldest.
  void Transform(const std::function<void(T& entry)>& action) {
    for (auto* list : {&undoList, &redoList}) {
      for (auto& group : *list) {
        for (auto entry = group.Entries.rbegin(); entry != group.Entries.rend(); ++entry) {
          action(*entry);
        }
      }
    }
  }

  /// The identity of the current state, for telling whether the document changed since a save.
  UndoIdentity GetUndoPtr() const {
    if (undoList.empty()) return {placeholder, 0};
    return {undoList.back().ID, undoList.back().Entries.size()};
  }

  bool GetUndoMaxed() const { return undoMaxed; }
  std::size_t GetUndoCount() const { return undoList.size(); }
  std::size_t GetRedoCount() const { return redoList.size(); }

  const int MaxUndo;

 private:
  static std::uint64_t NextID() {
    static std::uint64_t counter = 0;
    return ++counter;
  }

  /// Pops the newest group of `from` entry by entry, applying each after taking its inverse, and
  /// pushes the inverses onto `to` as a new group.
  void Replay(std::vector<UndoBuffer<T>>& from, std::vector<UndoBuffer<T>>& to,
              const Action& apply) {
    UndoBuffer<T> inverse{NextID(), {}};
    auto& source = from.back().Entries;
    while (!source.empty()) {
      T entry = std::move(source.back());
      source.pop_back();
      inverse.Entries.push_back(createUndo(entry));
      apply(entry);
    }
    from.pop_back();
    to.push_back(std::move(inverse));
  }

  Action undoAction;
  Action redoAction;
  Inverse createUndo;
  std::vector<UndoBuffer<T>> undoList;
  std::vector<UndoBuffer<T>> redoList;
  std::uint64_t placeholder;
  bool undoMaxed = false;
};

}  // namespace Kelvane
