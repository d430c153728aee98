/*
 * Opens the window, renderer and sound, and passes facts and requests between them and the shared
 * Host::Device. The constructor describes the machine and measures the screen; after that, each
 * frame of the main loop measures, runs the program, finishes the frame and presents it. Off
 * screen, sizes come from the options instead of the window, and Capture draws the picture into a
 * texture.
 */
#include "platform/Machine.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

#include "host/Resources.h"
#include "host/Runtime.h"
#include "platform/gl/Renderer.h"
#include "platform/system/Desktop.h"

namespace Kelvane::Platform {
namespace {

/// Off screen the picture goes to a render target, and the window only carries the context.
constexpr Host::Resolution kOffscreenWindowSize{64, 64};

std::string MakeDataFolder(const std::string& folder) {
  std::error_code error;
  // A folder that already exists is no error here.
  std::filesystem::create_directories(folder, error);
  if (error) throw std::runtime_error("cannot use the folder " + folder + ": " + error.message());
  // An absolute path keeps its meaning if the working directory changes later.
  return std::filesystem::absolute(folder).lexically_normal();
}

}  // namespace

// Runs first and last only because hostScope is the first member of Machine; keep it there.
Machine::HostScope::HostScope() { Host::Reset(); }
Machine::HostScope::~HostScope() { Host::Reset(); }

Machine::Machine(const MachineOptions& options)
    : options(options),
      window(options.Title, options.Offscreen ? kOffscreenWindowSize : options.Size,
             options.Offscreen),
      renderer(std::make_unique<Renderer>()),
      audio(options.Sound) {
  Describe();
  MeasureScreen();
  if (!options.Offscreen) Host::Guard("Loading the icon", [this] { LoadIcon(); });
}

Machine::~Machine() = default;

void Machine::Describe() const {
  Host::Device& device = Host::Device::Get();
  // Off screen the option is used even when it is 0.
  device.Dpi = options.Dpi > 0 || options.Offscreen ? options.Dpi : window.GetDpi();
  device.HasUpperScreen = options.UpperScreen;
  device.IsDesktop = options.IsDesktop;
  device.StoreName = options.StoreName;
  // hardware_concurrency may return 0 when the count is unknown.
  device.ProcessorCount = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
  device.ContentFolder = options.ContentFolder;
  device.DataFolder = MakeDataFolder(options.DataFolder);
  device.OpenInBrowser = OpenOnDesktop;
  device.OpenInFileManager = OpenOnDesktop;
}

void Machine::LoadIcon() {
  if (const auto icon = Host::Resources::LoadTexture("Icon")) window.SetIcon(*icon);
}

void Machine::MeasureScreen() {
  const Host::Resolution size = options.Offscreen ? options.Size : window.GetSize();
  const Host::Resolution display = options.Offscreen ? options.Size : window.GetDisplaySize();
  const int spareHeight = std::max(size.Height - Window::MinimumHeight, 0);

  Host::Device& device = Host::Device::Get();
  // A third of the height, but no more than what exceeds the minimum. A height of 720 gives 240
  // and leaves 480 if the minimum is 480 or less; a window below the minimum gives 0.
  device.UpperScreenHeight = options.UpperScreen ? std::min(size.Height / 3, spareHeight) : 0;
  device.ScreenWidth = size.Width;
  device.ScreenHeight = size.Height - device.UpperScreenHeight;
  device.Fullscreen = size.Fullscreen;
  device.DisplayWidth = display.Width;
  device.DisplayHeight = display.Height - device.UpperScreenHeight;
}

void Machine::Resize(Host::Resolution size) {
  // Off screen, the next MeasureScreen reads the new size from here.
  options.Size = size;
  if (!options.Offscreen) window.SetSize(size);
}

void Machine::FinishFrame() {
  Host::Guard("Drawing", [this] { renderer->DrawTargets(); });
  audio.Update();
  // The exchange clears the request, so it is carried out once.
  if (const auto size = std::exchange(Host::Device::Get().RequestedResolution, std::nullopt)) {
    Resize(*size);
  }
}

void Machine::Present() {
  // Nothing is presented then, so the main loop's clock alone paces the frames.
  if (window.IsMinimized()) return;
  Host::Guard("Drawing", [this] { renderer->DrawScreens(); });
  window.SetVSync(Host::Device::Get().VSyncCount > 0);
  window.Present();
}

std::unique_ptr<Host::Texture> Machine::Capture() {
  const Host::Device& device = Host::Device::Get();
  // The picture covers both screens, so the upper part taken off in MeasureScreen is added back.
  const int height = device.ScreenHeight + device.UpperScreenHeight;
  const auto standIn = std::make_shared<Host::RenderTexture>(device.ScreenWidth, height);
  Host::Guard("Drawing", [&] { renderer->DrawScreens(standIn); });

  std::vector<Vector4> pixels = renderer->ReadPixels(standIn);
  // Overwrites whatever the drawing left in the fourth component.
  for (Vector4& pixel : pixels) pixel.W = 1;
  auto picture = std::make_unique<Host::Texture>(device.ScreenWidth, height);
  picture->SetFloatPixels(pixels);
  return picture;
}

}  // namespace Kelvane::Platform
