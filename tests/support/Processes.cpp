/*
 * Forks children for tests that need the id of a real process, ended or still running.
 */
#include "support/Processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace Testing {
namespace {

/// Forks; the child does `childWork`, which must not return.
pid_t StartChild(void (*childWork)()) {
  const pid_t id = fork();
  if (id < 0) throw std::runtime_error("Cannot start a process");
  if (id == 0) childWork();
  return id;
}

}  // namespace

pid_t ExitedProcessId() {
  // _exit skips the exit handlers and buffered output that the child copied from the test.
  const pid_t child = StartChild([] { _exit(0); });
  // Until it is waited for, an ended child still occupies its id.
  waitpid(child, nullptr, 0);
  return child;
}

RunningProcess::RunningProcess()
    : id(StartChild([] {
        while (true) pause();
      })) {}

RunningProcess::~RunningProcess() {
  kill(id, SIGKILL);
  waitpid(id, nullptr, 0);
}

}  // namespace Testing
