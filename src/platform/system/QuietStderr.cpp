/*
 * Points the stderr descriptor at /dev/null and later back at a saved duplicate, which affects the
 * whole process, other threads included.
 */
#include "platform/system/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace Kelvane::Platform {

QuietStderr::QuietStderr() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  // Without a saved duplicate stderr could not be restored, so it is left as it is.
  if (original < 0) return;
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sink < 0) return;
  dup2(sink, STDERR_FILENO);
  close(sink);
}

QuietStderr::~QuietStderr() {
  if (original < 0) return;
  dup2(original, STDERR_FILENO);
  close(original);
}

}  // namespace Kelvane::Platform
