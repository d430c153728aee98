#include "engine/storage/FileLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Kelvane {
namespace {

/// The mode of a new lock file, before the umask: anyone may lock it, as flock needs no writing.
constexpr mode_t kLockFileMode = 0644;

/// Closes the descriptor and throws.
[[noreturn]] void Fail(int descriptor, std::string_view action, const std::string& path, int code) {
  if (descriptor >= 0) close(descriptor);
  throw std::system_error(code, std::generic_category(),
                          fmt::format("Could not {} \"{}\"", action, path));
}

}  // namespace

std::unique_ptr<FileLock> FileLock::TryTake(const std::string& path) {
  // Programs that this one starts do not inherit it, since they may outlive it.
  int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
  // A folder that this process may not write to can still hold the file from an earlier run.
  if (descriptor < 0 && (errno == EACCES || errno == EROFS)) {
    descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (descriptor < 0) Fail(descriptor, "open the lock", path, errno);

  while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) Fail(descriptor, "lock", path, errno);
    close(descriptor);
    return nullptr;
  }
  return std::unique_ptr<FileLock>(new FileLock(descriptor));
}

// Closing the only descriptor of the open file lets go of the lock.
FileLock::~FileLock() { close(descriptor); }

}  // namespace Kelvane
