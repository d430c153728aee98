#pragma once

#include "editor/edit/Carvex.h"

namespace Quendra {
class BlockScene;
}

namespace Carvex {

/// The copy of the document that lets a user recover from a crash, and the clock that renews it.
class AutoSave {
 public:
  /// In the root of the game's storage.
  static constexpr const char* FileName = "tmp.omb";
  static constexpr double IntervalSeconds = 5 * 60;

  static bool Exists();

  /// Nothing is due before this, since the file may still hold the last run's work.
  void Enable();
  bool IsDue() const;

  /// Throws when the write fails. Either way the next one is due a whole interval later.
  void Write(const BlockScene& scene);

  /// Restarts the clock and deletes the file, if it can.
  void Reset();

 private:
  void RestartClock();

  bool enabled = false;
  double lastSaveTime = 0;
};

}  // namespace Carvex
