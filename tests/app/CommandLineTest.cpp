/*
 * Starts the built program as a child of a shell and checks its exit status, its output and what
 * it leaves on disk. Each test hands Run a script; Run puts a fixed environment in front, executes
 * the whole in a temporary folder and leaves both output streams in members for the assertions
 * that follow. The last test also needs xvfb-run and xdotool.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the real program from shell scripts, in which it is "$ombrin", with no display.
class CommandLine : public testing::Test {
 protected:
  // Returns the status of the script's last command. Each call replaces out and err, so they must
  // be checked before the next one.
  int Run(const std::string& script) {
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("ombrin");
    Testing::WriteFile(folder / "script",
                       "unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER\n"
                       "export XDG_DATA_HOME=$PWD/data ALSOFT_DRIVERS=null\n"
                       // The window system's libraries leave memory behind when they are unloaded.
                       "export ASAN_OPTIONS=detect_leaks=0\n"
                       "export ombrin='" +
                           program.string() + "'\n" + script);
    // The cd happens in the child shell, so the test keeps its own working directory, while $PWD
    // and relative names in a script mean the temporary folder.
    const std::string command = "cd '" + folder.GetPath().string() + "' && sh script >out 2>err";
    const int status = std::system(command.c_str());
    out = Testing::ReadFile(folder / "out");
    err = Testing::ReadFile(folder / "err");
    return WEXITSTATUS(status);
  }

  Testing::TempFolder folder;
  std::string out;
  std::string err;
};

TEST_F(CommandLine, HelpAndVersionNeedNoDisplay) {
  EXPECT_EQ(Run("\"$ombrin\" --help && \"$ombrin\" --version"), 0);
  EXPECT_THAT(out, HasSubstr("--size WxH"));
  // The help names the stores that --store takes, the first and the last among them.
  EXPECT_THAT(out, testing::ContainsRegex("Stores:\n  None GooglePlay .*\n.* N3DS .*Steam"));
  EXPECT_THAT(out, testing::ContainsRegex("Ombrin [0-9]"));
}

TEST_F(CommandLine, AFailureIsOneLineAndAStatus) {
  // Status 2 goes with a bad argument and 1 with a start that fails. script/below cannot become a
  // folder, because Run writes script as a plain file.
  const struct {
    const char* Script;
    int Status;
    const char* Message;
  } cases[] = {
      {"\"$ombrin\" --colour", 2, "--colour"},
      {"\"$ombrin\" --size 800", 2, "--size"},
      {"\"$ombrin\" --size 800x600x2", 2, "--size"},
      {"\"$ombrin\" --size 800x0", 2, "--size"},
      {"\"$ombrin\" --dpi 0", 2, "--dpi"},
      {"\"$ombrin\" --store Corner", 2, "Corner"},
      {"DISPLAY=:4095 SDL_VIDEODRIVER=x11 \"$ombrin\"", 1, "display"},
      {"SDL_VIDEODRIVER=dummy \"$ombrin\"", 1, "graphics context"},
      {"SDL_VIDEODRIVER=offscreen \"$ombrin\" --data-dir script/below", 1, "script/below"},
      {"cp \"$ombrin\" moved && ./moved", 1, "content folder"},
  };
  for (const auto& [script, status, message] : cases) {
    SCOPED_TRACE(script);
    EXPECT_EQ(Run(script), status);
    EXPECT_THAT(err, HasSubstr(message));
    EXPECT_EQ(std::ranges::count(err, '\n'), 1);
  }
}

TEST_F(CommandLine, OpensAWindowOfTheGivenSizeAndQuitsCleanlyOnASignal) {
  // A shell without job control starts background commands with INT ignored, which env
  // --default-signal reverts. A bare exit passes on the status of the failed wait, so 0 means that
  // both runs ended well. With -noreset the X server survives the gap between them.
  Testing::WriteFile(folder / "session", R"(
    for signal in INT TERM; do
      env --default-signal "$ombrin" --size 500x400 & pid=$!
      timeout 60 xdotool search --sync --onlyvisible --name '^Ombrin$' getwindowgeometry
      kill -$signal $pid
      wait $pid || exit
    done 2>complaints)");
  EXPECT_EQ(
      Run("xvfb-run --auto-servernum --server-args='-screen 0 800x600x24 -noreset' sh session"), 0);
  EXPECT_THAT(out, HasSubstr("500x400"));
  EXPECT_EQ(Testing::ReadFile(folder / "complaints"), "");
  EXPECT_TRUE(fs::is_directory(folder / "data/ombrin"));
}

}  // namespace
