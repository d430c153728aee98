#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/storage/IStorageManager.h"
#include "engine/storage/NumericFileMap.h"

namespace Kelvane {

/// Storage in a folder of the file system; an absolute path ignores that folder. Listings are
/// sorted. Once a file-name table is loaded, files and folders are stored under numbers.
class SimpleStorageManager : public IStorageManager {
 public:
  /// The most characters that `SanitizeFilename` returns.
  static inline int MaxFilenameSize = 80;

  explicit SimpleStorageManager(std::string baseDataPath) : baseDataPath(std::move(baseDataPath)) {}

  const std::string& GetBaseDataPath() const { return baseDataPath; }

  std::string SanitizeFilename(std::string_view fileName) override;
  bool FileExists(std::string_view filename) override;
  void DeleteFile(std::string_view filename) override;
  bool DirectoryExists(std::string_view path) override;
  bool IsLink(std::string_view path) override;
  void CreateDirectory(std::string_view path) override;
  void DeleteDirectory(std::string_view path) override;
  void RenameDirectory(std::string_view path, std::string_view newPath) override;
  std::vector<std::string> GetFileNames(std::string_view path,
                                        std::string_view pattern = "*") override;
  std::vector<std::string> GetDirectoryNames(std::string_view path,
                                             std::string_view pattern = "*") override;
  std::unique_ptr<Stream> OpenSaveFile(std::string_view filename, bool readOnly,
                                       bool truncate) override;
  std::unique_ptr<Stream> OpenSaveFile(std::string_view filename, bool readOnly, bool truncate,
                                       bool useFileMap);
  /// An flock on the file (see `FileLock`).
  std::unique_ptr<StorageLock> TryLock(std::string_view filename) override;

  /// A failed save of the table throws, and is tried again a second later.
  void Update(float secondsElapsed) override;
  bool GetSuppressNumericMapSave() const override { return suppressNumericMapSave; }
  void SetSuppressNumericMapSave(bool suppress) override { suppressNumericMapSave = suppress; }

  /// Reads the table and backs it up as ".bak". Without the file, reads the backup; without that,
  /// starts an empty table.
  void LoadNumericFileMap(std::string_view path = "filenames.dat");

  /// Has the next `Update` write the table.
  void SaveNumericFileMap() { needNumericFileMapSave = numericFileMap.has_value(); }

  /// Writes the table now.
  void SaveNumericFileMap(std::string_view outputPath);

  /// Deletes what saves that were killed halfway left wherever saves in this storage write their
  /// replacements: the base folder and every folder below it, and through the links in there, the
  /// linked folders and those below them and the folders of linked files. Links inside a linked
  /// folder are not followed. Nothing goes that a live process may still be writing. One that bears
  /// this process's own id, as a container gives the program every run, goes unless this process is
  /// writing it: the game sweeps before its first save, when every such one is an earlier run's.
  /// Folders that cannot be read are passed over, and behind links the sweep reads at most
  /// `MaxEntriesSweptBehindLinks` entries, the nearest folders first: the leftovers are hidden
  /// anyway, and only take up room. Returns how many went.
  int RemoveUnfinishedSaves();
  /// The entries that a sweep reads behind links at most, some tenths of a second on a cold disk.
  /// Leftovers past it only take up room, and the saves of a user's models lie near the link.
  static constexpr std::int64_t MaxEntriesSweptBehindLinks = 20'000;

 private:
  /// The place in the file system of a path, with its names replaced by their numbers.
  std::string Resolve(std::string_view path, bool addNewFile);
  std::vector<std::string> List(std::string_view path, std::string_view pattern, bool folders);

  std::string baseDataPath;
  std::optional<NumericFileMap> numericFileMap;
  std::string mapPath;
  bool needNumericFileMapSave = false;
  bool suppressNumericMapSave = false;
  float secondsUntilRetry = 0;
};

}  // namespace Kelvane
