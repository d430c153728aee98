/*
 * Finds the program's folders and opens things through the desktop on a Linux system. The folder
 * functions only work out paths and create nothing.
 */
#include "platform/system/Desktop.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace Kelvane::Platform {
namespace {

namespace fs = std::filesystem;

fs::path GetHomeFolder() {
  // An empty HOME counts as unset; the user database is asked next.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  throw std::runtime_error("there is no home folder to keep files in");
}

}  // namespace

std::string GetContentFolder() {
  // Beside the program in a build folder; under share/ once installed.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path besideProgram = programFolder / "content";
  if (fs::is_directory(besideProgram)) return besideProgram;
  // A program in /usr/bin looks in /usr/share/ombrin/content.
  const fs::path installed = programFolder.parent_path() / "share/ombrin/content";
  return fs::is_directory(installed) ? installed : besideProgram;
}

std::string GetDataFolder() {
  const char* base = std::getenv("XDG_DATA_HOME");
  // The null test must come first, as a path cannot be built from null. An empty value is not
  // absolute and so falls back too.
  const bool isUsable = base && fs::path(base).is_absolute();
  return (isUsable ? fs::path(base) : GetHomeFolder() / ".local/share") / "ombrin";
}

bool OpenOnDesktop(const std::string& target) {
  std::string launcher = "xdg-open";
  std::string argument = target;
  // The argument list needs writable characters, hence the local copies of both strings.
  char* const arguments[] = {launcher.data(), argument.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
  }
  pid_t child = 0;
  const int error = posix_spawnp(&child, launcher.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  // True therefore means that the launcher started, not that it managed to open the target.
  if (error != 0) return false;

  // Reaps the launcher when it exits, so that no zombie stays behind. The thread outlives this
  // call and so holds the process ID by value.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace Kelvane::Platform
