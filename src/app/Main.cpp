/*
 * Starts the editor: parses the options, builds the machine and the program, and runs the main
 * loop. Exceptions end up as one line on stderr and a failure status.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/Options.h"
#include "editor/game/OmbrinPlatformHost.h"
#include "platform/MainLoop.h"

namespace {

using namespace Kelvane;

void Run(const Platform::MachineOptions& options) {
  // Checked before the machine is built from these options.
  if (!std::filesystem::is_directory(options.ContentFolder)) {
    throw std::runtime_error("the content folder " + options.ContentFolder + " is missing");
  }
  Platform::Machine machine(options);
  // Declared after the machine, so it is destroyed first.
  Carvex::OmbrinPlatformHost program;
  Platform::RunMainLoop(machine, program);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto parsed = Carvex::ParseOptions(argc, argv);
    // An `int` means that parsing already printed its message and there is nothing to run.
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    Run(std::get<Platform::MachineOptions>(parsed));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ombrin: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
