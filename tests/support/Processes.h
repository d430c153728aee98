#pragma once

#include <sys/types.h>

namespace Testing {

/// The id of a process that has just ended.
pid_t ExitedProcessId();

/// Another process that lives, doing nothing, until this is destroyed.
class RunningProcess {
 public:
  RunningProcess();
  ~RunningProcess();
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;

  pid_t GetId() const { return id; }

 private:
  pid_t id;
};

}  // namespace Testing
