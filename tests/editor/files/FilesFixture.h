#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "editor/files/FailingStorage.h"
#include "support/editor/EditorFixture.h"
#include "voxel/BlockScene.h"

namespace Testing {

/// The editor, with helpers for files in its storage and for the rows of a file selector.
class FilesFixture : public EditorFixture {
 public:
  /// A file of the game's storage.
  std::filesystem::path DataPath(std::string_view path) const { return DataFolder / path; }
  bool DataFileExists(std::string_view path) const {
    return std::filesystem::exists(DataPath(path));
  }

  /// A small scene whose model has `size` sides, one filled cell per colour used, and `marker` as
  /// its first colour, so that files can be told apart.
  static std::unique_ptr<Quendra::BlockScene> MakeScene(Quendra::Cell size,
                                                        Kelvane::KelColor marker);
  /// Writes the scene as a model file into the game's storage.
  void WriteScene(std::string_view path, const Quendra::BlockScene& scene) const;
  /// Reads a model file of the game's storage; fails the test when it cannot.
  std::unique_ptr<Quendra::BlockScene> ReadScene(std::string_view path) const;

  /// The rows of the file selector on the screen; empty when there is none.
  std::vector<std::string> GetRows() const;
  /// The middle of the row that shows `text`. Throws when there is no such row.
  Vector2 RowPoint(std::string_view text) const;
  /// Waits first, so that the tap is no second tap of the last one.
  void TapRow(std::string_view text);
  void HoldRow(std::string_view text) { Hold(RowPoint(text), 1.5f); }

  /// Makes the game's writes fail at a chosen point, from now on.
  FailingStorage& InstallFailingStorage();

  /// Answers the open selector's "Save As" with a name.
  void SaveAs(const std::string& name);

  /// The game state that is current now.
  std::string GetCurrentStateName() const;
};

}  // namespace Testing
