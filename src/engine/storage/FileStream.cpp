#include "engine/storage/FileStream.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

namespace Kelvane {
namespace {

constexpr std::string_view kTemporaryPrefix = ".unfinished-save-";
constexpr std::size_t kBufferSize = 64 * 1024;
constexpr mode_t kNewFileMode = 0666;

/// The numbers of the replacements that this process is writing, the last part of their names.
class OpenReplacements {
 public:
  static OpenReplacements& Get() {
    static OpenReplacements replacements;
    return replacements;
  }

  /// A number that no replacement of this process has had; it counts as open until `End`.
  unsigned Begin() {
    const std::lock_guard lock(mutex);
    return *numbers.insert(next++).first;
  }

  void End(unsigned number) {
    const std::lock_guard lock(mutex);
    numbers.erase(number);
  }

  bool IsOpen(unsigned number) {
    const std::lock_guard lock(mutex);
    return numbers.contains(number);
  }

 private:
  std::mutex mutex;
  std::set<unsigned> numbers;
  unsigned next = 0;
};

std::string TemporaryName(unsigned number) {
  return fmt::format("{}{}-{}", kTemporaryPrefix, getpid(), number);
}

}  // namespace

FileStream::FileStream(std::string filePath, FileMode mode)
    : path(std::move(filePath)), fileBuffer(kBufferSize) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) Fail("open", EISDIR);

  const int flags = mode == FileMode::Read ? O_RDONLY : O_RDWR | O_CREAT;
  const int descriptor = mode == FileMode::Replace
                             ? OpenReplacement()
                             : open(path.c_str(), flags | O_CLOEXEC, kNewFileMode);
  if (descriptor < 0) Fail("open", errno);

  file = fdopen(descriptor, mode == FileMode::Read ? "rb" : "r+b");
  if (!file) {
    const int code = errno;
    close(descriptor);
    Fail("open", code);
  }
  std::setvbuf(file, fileBuffer.data(), _IOFBF, fileBuffer.size());
}

FileStream::~FileStream() { Abandon(); }

/// Creates a sibling of the file, so that one rename can put it in place. As with writing in place,
/// a link is followed, the permissions stay, and a write-protected file is refused.
int FileStream::OpenReplacement() {
  std::error_code code;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, code);
  if (code) Fail("open", code.value());
  targetPath = target;

  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && access(target.c_str(), W_OK) != 0) Fail("open", errno);

  // The number counts as open before the file exists, so that no sweep can take it meanwhile.
  while (true) {
    const unsigned number = OpenReplacements::Get().Begin();
    std::string sibling = target.parent_path() / TemporaryName(number);
    const int descriptor =
        open(sibling.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (descriptor >= 0) {
      temporaryPath = std::move(sibling);
      temporaryNumber = number;
      if (exists) fchmod(descriptor, old.st_mode & 0777);
      return descriptor;
    }
    const int code = errno;
    OpenReplacements::Get().End(number);
    if (code != EEXIST) Fail("open", code);
  }
}

std::size_t FileStream::Read(std::span<std::uint8_t> buffer) {
  Prepare(false);
  if (buffer.empty()) return 0;
  const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file);
  if (std::ferror(file)) Fail("read", errno);
  return count;
}

void FileStream::WriteBytes(std::span<const std::uint8_t> bytes) {
  Prepare(true);
  if (bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) Fail("write", errno);
}

std::size_t FileStream::GetLength() {
  Prepare(false);
  struct stat status {};
  if (fstat(fileno(file), &status) != 0) Fail("measure", errno);
  return static_cast<std::size_t>(status.st_size);
}

std::size_t FileStream::GetPosition() {
  RequireOpen();
  const off_t position = ftello(file);
  if (position < 0) Fail("seek in", errno);
  return static_cast<std::size_t>(position);
}

void FileStream::SetPosition(std::size_t position) {
  RequireOpen();
  if (fseeko(file, static_cast<off_t>(position), SEEK_SET) != 0) Fail("seek in", errno);
}

void FileStream::Close() {
  if (error != 0) Fail("finish", error);
  if (!file) return;

  // The bytes must be on the disk before the name is, or a power cut could leave an empty file.
  const bool replaces = !temporaryPath.empty();
  if (replaces && (std::fflush(file) != 0 || fsync(fileno(file)) != 0)) Fail("write", errno);
  if (std::fclose(std::exchange(file, nullptr)) != 0) Fail("write", errno);
  if (!replaces) return;
  if (std::rename(temporaryPath.c_str(), targetPath.c_str()) != 0) Fail("replace", errno);
  temporaryPath.clear();
  OpenReplacements::Get().End(temporaryNumber);
  // And the new name must be on the disk too, or the old file could come back.
  if (const int code = SyncFolder(std::filesystem::path(targetPath).parent_path()); code != 0)
    Fail("write", code);
}

bool FileStream::IsTemporaryName(std::string_view fileName) {
  return fileName.starts_with(kTemporaryPrefix) &&
         fileName.find_first_not_of("0123456789-", kTemporaryPrefix.size()) ==
             std::string_view::npos;
}

bool FileStream::MayBeInUse(std::string_view temporaryName) {
  if (!IsTemporaryName(temporaryName)) return true;
  const std::string_view rest = temporaryName.substr(kTemporaryPrefix.size());
  pid_t owner = 0;
  const char* const last = rest.data() + rest.size();
  const auto [end, problem] = std::from_chars(rest.data(), last, owner);
  if (problem != std::errc() || end == last || *end != '-' || owner <= 0) return true;
  if (owner == getpid()) {
    unsigned number = 0;
    const auto [numberEnd, numberProblem] = std::from_chars(end + 1, last, number);
    return numberProblem != std::errc() || numberEnd != last ||
           OpenReplacements::Get().IsOpen(number);
  }
  // Only a process that does not exist answers ESRCH; one of another user answers EPERM.
  return kill(owner, 0) == 0 || errno != ESRCH;
}

int FileStream::SyncFolder(const std::string& folder) noexcept {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  const int result = FolderSyncCall ? FolderSyncCall(descriptor) : fsync(descriptor);
  const int code = errno;
  close(descriptor);
  // A file system that cannot sync a folder (EINVAL) keeps no names to lose by it.
  return result == 0 || code == EINVAL ? 0 : code;
}

/// The C library demands a seek between reading and writing.
void FileStream::Prepare(bool toWrite) {
  RequireOpen();
  if (std::exchange(writing, toWrite) != toWrite && fseeko(file, 0, SEEK_CUR) != 0) {
    Fail("write", errno);
  }
}

void FileStream::RequireOpen() const {
  if (!file)
    throw std::system_error(EBADF, std::generic_category(), fmt::format("\"{}\" is closed", path));
}

void FileStream::Abandon() noexcept {
  if (file) std::fclose(std::exchange(file, nullptr));
  if (temporaryPath.empty()) return;
  unlink(temporaryPath.c_str());
  temporaryPath.clear();
  OpenReplacements::Get().End(temporaryNumber);
}

void FileStream::Fail(std::string_view action, int code) {
  error = code;
  Abandon();
  throw std::system_error(code, std::generic_category(),
                          fmt::format("Could not {} \"{}\"", action, path));
}

}  // namespace Kelvane
