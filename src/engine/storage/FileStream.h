#pragma once

#include <cstdio>
#include <functional>

#include "engine/storage/Stream.h"

namespace Kelvane {

enum class FileMode {
  /// An existing file, for reading only.
  Read,
  /// An empty file that takes the place of any old one when `Close` succeeds, and not before.
  Replace,
  /// The file as it is, created if missing, for reading and writing in place.
  Update,
};

/// A buffered stream over a file. Failures are std::system_error, naming the file.
class FileStream final : public Stream {
 public:
  FileStream(std::string path, FileMode mode);
  ~FileStream() override;

  std::size_t Read(std::span<std::uint8_t> buffer) override;
  std::size_t GetLength() override;
  std::size_t GetPosition() override;
  void SetPosition(std::size_t position) override;

  /// Also throws if an earlier operation failed, so that half a file never replaces a whole one.
  void Close() override;

  /// Whether this is the name of an unfinished replacement, which a crash can leave behind.
  static bool IsTemporaryName(std::string_view fileName);

  /// Whether the process that began that replacement may still be writing it. A name that does not
  /// say which process, and a process id that is in use again, count as in use. A name with this
  /// process's id counts only while this process writes it: any other was left by an earlier
  /// process that had the same id, as a container or sandbox gives the program the same id every
  /// run.
  static bool MayBeInUse(std::string_view temporaryName);

  /// Puts the names in `folder` on the disk, so that a file made or renamed there survives a power
  /// cut. Returns 0, or the errno of the failure.
  static int SyncFolder(const std::string& folder) noexcept;

  /// Stands in for fsync(2) of a folder's descriptor in `SyncFolder` while set; returns the same.
  static inline std::function<int(int descriptor)> FolderSyncCall;

 private:
  void WriteBytes(std::span<const std::uint8_t> bytes) override;

  int OpenReplacement();
  void Prepare(bool toWrite);
  void RequireOpen() const;
  void Abandon() noexcept;
  [[noreturn]] void Fail(std::string_view action, int code);

  std::string path;
  /// While a replacement is being written: where that is, and the file it will become.
  std::string temporaryPath;
  std::string targetPath;
  /// The last part of the replacement's name, which stays this process's while it is written.
  unsigned temporaryNumber = 0;

  std::FILE* file = nullptr;
  std::vector<char> fileBuffer;
  bool writing = false;
  int error = 0;
};

}  // namespace Kelvane
