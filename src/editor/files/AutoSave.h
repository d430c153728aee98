#pragma once

#include "editor/edit/Carvex.h"

namespace Quendra {
class BlockScene;
}

namespace Carvex {

/// The copy of the document that lets a user recover from a crash, and the clock that renews it.
///
/// The file is deleted only once its work is safe elsewhere or given up by the user, and a file
/// that could not be read is copied aside before anything takes its place.
class AutoSave {
 public:
  /// In the root of the game's storage.
  static constexpr const char* FileName = "tmp.omb";
  /// Where a file that could not be read goes, replacing an older one, before it is written over.
  static constexpr const char* DamagedFileName = "tmp.damaged.omb";
  static constexpr double IntervalSeconds = 5 * 60;

  static bool Exists();

  /// Another running copy of the program has the data folder, and with it this file, which this
  /// copy then neither writes nor deletes.
  static bool BelongsToAnotherCopy();

  /// Nothing is due before this, since the file may still hold the last run's work.
  void Enable();
  bool IsDue() const;

  /// Throws when the write fails, or when an unreadable file could not be copied aside; the file
  /// then stays as it was. Either way the next one is due a whole interval later.
  void Write(const BlockScene& scene);

  /// For a document whose work is saved under a name, or given up: restarts the clock and deletes
  /// the file, if it can.
  void Reset();

  /// The file could not be read. It stays where it is, and is copied aside before the next write
  /// or delete.
  void KeepUnreadable() { unreadable = true; }

 private:
  void RestartClock();
  /// Throws when the copy fails.
  void SetAsideUnreadable();

  bool enabled = false;
  bool unreadable = false;
  double lastSaveTime = 0;
};

}  // namespace Carvex
