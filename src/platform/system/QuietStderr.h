#pragma once

namespace Kelvane::Platform {

/// Discards stderr while it lives. Sound and window libraries complain there about every back end
/// that they try and do not find, which is no error of ours.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int original;
};

}  // namespace Kelvane::Platform
