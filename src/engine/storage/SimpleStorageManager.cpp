#include "engine/storage/SimpleStorageManager.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <limits>
#include <set>
#include <system_error>
#include <utility>

#include "engine/storage/FileLock.h"
#include "engine/storage/FileStream.h"
#include "engine/storage/MemoryStream.h"
#include "engine/storage/Path.h"
#include "engine/storage/StorageServices.h"
#include "engine/util/AppStore.h"
#include "engine/util/Utf8.h"

namespace Kelvane {
namespace {

namespace fs = std::filesystem;

constexpr float kRetrySeconds = 1;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int code) {
  throw std::system_error(code, std::generic_category(),
                          fmt::format("Could not {} \"{}\"", action, path));
}

bool IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

bool IsBrokenLink(const fs::path& path) {
  std::error_code ignored;
  return fs::is_symlink(path, ignored) && !fs::exists(path, ignored);
}

std::vector<fs::path> GetEntries(const std::string& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    entries.push_back(entry->path());
  }
  if (error) Fail("read the folder", folder, error.value());
  return entries;
}

/// The folders of `folder` that do not exist yet, the deepest first.
std::vector<fs::path> GetMissingFolders(const std::string& folder) {
  std::vector<fs::path> missing;
  std::error_code ignored;
  fs::path path = fs::absolute(folder, ignored).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  for (; path.has_relative_path() && !fs::exists(fs::symlink_status(path, ignored));
       path = path.parent_path()) {
    missing.push_back(path);
  }
  return missing;
}

/// Deletes what killed saves left, reading each real folder once however many ways lead to it.
class UnfinishedSaveSweep {
 public:
  /// Sweeps `base` and the folders below it, then the places that the links in there lead to: a
  /// linked folder and the folders below it, and the folder of a linked file, since a save through
  /// a link writes its replacement beside the link's target. Links found in those places are not
  /// followed, which also keeps out loops.
  int Run(const fs::path& base) {
    Walk(base, true);
    // What lies behind a link may be as large as a home folder, read at every start: the walk
    // there stops after a bound, nearest folders first, where saves are likeliest.
    entriesLeft = SimpleStorageManager::MaxEntriesSweptBehindLinks;
    for (const fs::path& folder : std::exchange(foldersOfLinkedFiles, {})) Sweep(folder, false);
    for (const fs::path& folder : std::exchange(linkedFolders, {})) Walk(folder, false);
    return removed;
  }

 private:
  void Walk(const fs::path& top, bool followLinks) {
    std::deque<fs::path> pending{top};
    while (!pending.empty() && entriesLeft > 0) {
      const fs::path folder = std::move(pending.front());
      pending.pop_front();
      Sweep(folder, followLinks, &pending);
    }
  }

  /// Deletes the leftovers in `folder` unless it was swept before, and adds the folders inside it
  /// to `below` unless that is null.
  void Sweep(const fs::path& folder, bool followLinks, std::deque<fs::path>* below = nullptr) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || !swept.emplace(status.st_dev, status.st_ino).second)
      return;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end;
         !error && entry != end && entriesLeft > 0; entry.increment(error)) {
      --entriesLeft;
      std::error_code ignored;
      const fs::file_type type = entry->symlink_status(ignored).type();
      const std::string name = entry->path().filename();
      if (type == fs::file_type::directory) {
        if (below) below->push_back(entry->path());
      } else if (type == fs::file_type::symlink) {
        if (followLinks) NoteLink(entry->path());
      } else if (type == fs::file_type::regular && !FileStream::MayBeInUse(name) &&
                 unlink(entry->path().c_str()) == 0) {
        ++removed;
      }
    }
  }

  /// Where a save through `link` puts its replacement; a broken link may stand for a file to come.
  void NoteLink(const fs::path& link) {
    std::error_code error;
    const fs::path target = fs::weakly_canonical(link, error);
    if (error) return;
    if (IsFolder(target)) {
      linkedFolders.push_back(target);
    } else {
      foldersOfLinkedFiles.push_back(target.parent_path());
    }
  }

  std::set<std::pair<dev_t, ino_t>> swept;
  std::vector<fs::path> linkedFolders;
  std::vector<fs::path> foldersOfLinkedFiles;
  /// How many more entries may be read; no bound within the storage's own folders.
  std::int64_t entriesLeft = std::numeric_limits<std::int64_t>::max();
  int removed = 0;
};

bool IsAllowedInFilename(char32_t c) {
  if (AppStore::StoreType != EAppStore::WiiU) return c != U'\0' && c != U'/';
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
         c == U' ' || c == U'-';
}

}  // namespace

std::string SimpleStorageManager::SanitizeFilename(std::string_view fileName) {
  std::string result;
  for (const char32_t c : Utf8::Decode(Utf8::Truncate(fileName, MaxFilenameSize))) {
    Utf8::Append(result, IsAllowedInFilename(c) ? c : U'_');
  }
  return result;
}

bool SimpleStorageManager::FileExists(std::string_view filename) {
  try {
    return IsFile(Resolve(filename, true));
  } catch (const std::exception&) {
    return false;  // The table refuses the name, so no such file can have been made.
  }
}

void SimpleStorageManager::DeleteFile(std::string_view filename) {
  const std::string file = Resolve(filename, false);
  if (unlink(file.c_str()) == 0) return;
  const int error = errno;
  if (error != ENOENT || !IsFolder(fs::absolute(file).parent_path())) Fail("delete", file, error);
}

bool SimpleStorageManager::DirectoryExists(std::string_view path) {
  try {
    return IsFolder(Resolve(path, false));
  } catch (const std::exception&) {
    return false;
  }
}

bool SimpleStorageManager::IsLink(std::string_view path) {
  std::error_code ignored;
  return fs::is_symlink(Resolve(path, false), ignored);
}

void SimpleStorageManager::CreateDirectory(std::string_view path) {
  const std::string folder = Resolve(path, true);
  SaveNumericFileMap();
  const std::vector<fs::path> missing = GetMissingFolders(folder);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail("create the folder", folder, error.value());
  // A new folder's name lives in its parent, which a power cut could otherwise undo.
  for (const fs::path& made : missing) {
    if (const int code = FileStream::SyncFolder(made.parent_path()); code != 0)
      Fail("create the folder", folder, code);
  }
}

void SimpleStorageManager::DeleteDirectory(std::string_view path) {
  const std::string folder = Resolve(path, false);
  // No listing shows broken links or what a crash left behind, so the caller cannot remove them.
  for (const fs::path& entry : GetEntries(folder)) {
    if (IsBrokenLink(entry) || FileStream::IsTemporaryName(entry.filename().native())) {
      unlink(entry.c_str());
    }
  }
  if (rmdir(folder.c_str()) != 0) Fail("delete the folder", folder, errno);
}

void SimpleStorageManager::RenameDirectory(std::string_view path, std::string_view newPath) {
  const std::string source = Resolve(path, false);
  const std::string target = Resolve(newPath, true);
  SaveNumericFileMap();

  std::error_code error;
  if (!IsFolder(source)) Fail("rename the folder", source, ENOENT);
  if (fs::exists(fs::symlink_status(target, error))) Fail("rename the folder to", target, EEXIST);
  fs::rename(source, target, error);
  if (error) Fail("rename the folder", source, error.value());
}

std::vector<std::string> SimpleStorageManager::GetFileNames(std::string_view path,
                                                            std::string_view pattern) {
  return List(path, pattern, false);
}

std::vector<std::string> SimpleStorageManager::GetDirectoryNames(std::string_view path,
                                                                 std::string_view pattern) {
  return List(path, pattern, true);
}

std::unique_ptr<Stream> SimpleStorageManager::OpenSaveFile(std::string_view filename, bool readOnly,
                                                           bool truncate) {
  return OpenSaveFile(filename, readOnly, truncate, true);
}

std::unique_ptr<Stream> SimpleStorageManager::OpenSaveFile(std::string_view filename, bool readOnly,
                                                           bool truncate, bool useFileMap) {
  std::string file =
      useFileMap ? Resolve(filename, !readOnly) : Path::Combine(baseDataPath, filename);
  if (readOnly) return std::make_unique<FileStream>(std::move(file), FileMode::Read);
  if (useFileMap) SaveNumericFileMap();
  return std::make_unique<FileStream>(std::move(file),
                                      truncate ? FileMode::Replace : FileMode::Update);
}

std::unique_ptr<StorageLock> SimpleStorageManager::TryLock(std::string_view filename) {
  // Not through the table, as for the table's own file: two processes' tables may give one name
  // different numbers, and so two files.
  return FileLock::TryTake(Path::Combine(baseDataPath, filename));
}

void SimpleStorageManager::Update(float secondsElapsed) {
  if (!needNumericFileMapSave || suppressNumericMapSave) return;
  // An exception ends the game's frame, so a lasting failure must not come up in every one.
  secondsUntilRetry -= secondsElapsed;
  if (secondsUntilRetry > 0) return;

  secondsUntilRetry = kRetrySeconds;
  SaveNumericFileMap(mapPath);
  secondsUntilRetry = 0;
  needNumericFileMapSave = false;
}

void SimpleStorageManager::LoadNumericFileMap(std::string_view path) {
  const std::string backupPath = Path::ChangeExtension(path, ".bak");
  const auto tryRead = [&](std::string_view file) {
    if (!IsFile(Path::Combine(baseDataPath, file))) return false;
    numericFileMap = NumericFileMap::FromStream(*OpenSaveFile(file, true, false, false));
    return true;
  };

  const bool hasMainFile = tryRead(path);
  if (!hasMainFile && !tryRead(backupPath)) numericFileMap.emplace();
  mapPath = path;
  if (hasMainFile) SaveNumericFileMap(backupPath);
}

void SimpleStorageManager::SaveNumericFileMap(std::string_view outputPath) {
  if (!numericFileMap) throw StorageManagerException("No file-name table is loaded");
  MemoryStream table;
  numericFileMap->Save(table);

  std::unique_ptr<SaveDataHandle> space;
  if (AppStore::StoreType == EAppStore::WiiU)
    space = StorageServices::RequireSpace(table.GetLength());
  StorageServices::WriteInside(space.get(), [&] {
    const auto file = OpenSaveFile(outputPath, false, true, false);
    file->Write(table.GetBytes());
    file->Close();
  });
}

int SimpleStorageManager::RemoveUnfinishedSaves() {
  return UnfinishedSaveSweep().Run(baseDataPath);
}

std::string SimpleStorageManager::Resolve(std::string_view path, bool addNewFile) {
  if (!numericFileMap) return Path::Combine(baseDataPath, path);
  return Path::Combine(baseDataPath, numericFileMap->PathToNumberString(path, addNewFile));
}

std::vector<std::string> SimpleStorageManager::List(std::string_view path, std::string_view pattern,
                                                    bool folders) {
  std::vector<std::string> names;
  for (const fs::path& entry : GetEntries(Resolve(path, false))) {
    std::string name = entry.filename();
    if (FileStream::IsTemporaryName(name) || !(folders ? IsFolder(entry) : IsFile(entry))) continue;
    if (numericFileMap) {
      name = numericFileMap->ToFilenameString(Path::GetFileNameWithoutExtension(name)) +
             Path::GetExtension(name);
    }
    if (Path::MatchesPattern(name, pattern)) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace Kelvane
