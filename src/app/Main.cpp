#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/Options.h"
#include "host/Graphics.h"
#include "platform/MainLoop.h"

namespace {

using namespace Kelvane;

/// Shows an empty screen.
class BlankScreen final : public Host::Component {
  void OnStart() override {
    Host::Graphics::Get().GetMainCamera().BackgroundColor = {38, 42, 56, 255};
  }
  void OnFrame() override {}
  void OnPause(bool) override {}
  void OnFocus(bool) override {}
  void OnQuit() override {}
};

void Run(const Platform::MachineOptions& options) {
  if (!std::filesystem::is_directory(options.ContentFolder)) {
    throw std::runtime_error("the content folder " + options.ContentFolder + " is missing");
  }
  Platform::Machine machine(options);
  BlankScreen program;
  Platform::RunMainLoop(machine, program);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto parsed = Carvex::ParseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    Run(std::get<Platform::MachineOptions>(parsed));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ombrin: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
