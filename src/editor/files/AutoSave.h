#pragma once

#include <optional>

#include "editor/edit/Carvex.h"
#include "editor/files/WorkFingerprint.h"

namespace Quendra {
class BlockScene;
}

namespace Carvex {

/// The copy of the document that lets a user recover from a crash or from the end of the program,
/// and the clock that renews it.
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
  /// then stays as it was. Either way the next one is due a whole interval later. Once written,
  /// the work is safe.
  void Write(const BlockScene& scene);

  /// For a document whose work is saved under a name, or given up: restarts the clock and deletes
  /// the file, if it can.
  void Reset();

  /// The file could not be read. It stays where it is, and is copied aside before the next write
  /// or delete.
  void KeepUnreadable() { unreadable = true; }

  // The work when the program may end

  /// The document as it is now needs no auto-save: it was just loaded, saved, auto-saved, restored
  /// or started afresh.
  void MarkWorkSafe(const BlockScene& scene) { safeWork = WorkFingerprint::Of(scene); }
  /// Whether the document differs from the one last marked safe, in anything but the view.
  bool HasChangedWork(const BlockScene& scene) const;
  /// Writes the file if the work changed since it was last safe, once the last run's file has been
  /// asked about. True when it wrote. Throws as `Write` does.
  bool WriteChangedWork(const BlockScene& scene);

 private:
  void RestartClock();
  /// Throws when the copy fails.
  void SetAsideUnreadable();

  bool enabled = false;
  bool unreadable = false;
  double lastSaveTime = 0;
  /// None until a document is marked: any work is then new.
  std::optional<WorkFingerprint> safeWork;
};

}  // namespace Carvex
