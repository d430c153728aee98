/*
 * Turns the command line into the options for the machine. CLI11 fills local variables and fields
 * of the result; the size and the store are then checked by hand, with errors thrown as CLI11's
 * own so that one handler reports them all. Settings that depend on several sources are filled in
 * last.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/util/AppStore.h"
#include "engine/util/NumberText.h"
#include "platform/system/Desktop.h"

namespace Carvex {
namespace {

using Kelvane::Platform::MachineOptions;
using Kelvane::Platform::Window;

constexpr int kBadOptionStatus = 2;
constexpr int kMaxSide = 16384;

// Accepts both limits themselves, and leaves `side` untouched when it returns false.
bool ParseSide(std::string_view text, int minimum, int& side) {
  const auto number = Kelvane::NumberText::TryParseInt(text);
  if (!number || *number < minimum || *number > kMaxSide) return false;
  side = *number;
  return true;
}

// Splits at the first "x": "1280x720" gives 1280 and 720. Only the width and height are written,
// so the fullscreen flag that parsing has already set survives.
void ParseSize(std::string_view text, Kelvane::Host::Resolution& size) {
  const std::size_t cross = text.find('x');
  if (cross == text.npos || !ParseSide(text.substr(0, cross), Window::MinimumWidth, size.Width) ||
      !ParseSide(text.substr(cross + 1), Window::MinimumHeight, size.Height)) {
    throw CLI::ValidationError(
        "--size", fmt::format("\"{}\" is not a size from {}x{} to {}x{}", text,
                              Window::MinimumWidth, Window::MinimumHeight, kMaxSide, kMaxSide));
  }
}

Kelvane::EAppStore ParseStore(const std::string& name) {
  if (const auto store = Kelvane::ParseAppStore(name)) return *store;
  throw CLI::ValidationError("--store", fmt::format("there is no store \"{}\"", name));
}

/// Every name `--store` takes, for the help.
std::string ListStores() {
  std::string list = "Stores:";
  // Relies on the stores being numbered from 0 without gaps and on `Steam` being the last; one
  // added after it would be left out of the help.
  for (int store = 0; store <= static_cast<int>(Kelvane::EAppStore::Steam); ++store) {
    // Starts a new line before stores 0, 8, 16 and so on.
    list += fmt::format("{}{}", store % 8 == 0 ? "\n  " : " ",
                        Kelvane::ToString(static_cast<Kelvane::EAppStore>(store)));
  }
  return list;
}

}  // namespace

std::variant<MachineOptions, int> ParseOptions(int argc, char** argv) {
  MachineOptions options{.Title = "Ombrin", .StoreName = "GooglePlay"};
  std::string size = "1280x720";
  // Stays 0 when the option is absent; the range check below applies only to a value that was
  // given.
  int dpi = 0;
  bool touch = false;

  CLI::App app("A touch-first voxel editor.", "ombrin");
  app.set_help_flag("--help", "Show this help");
  app.set_version_flag("--version", "Ombrin " OMBRIN_VERSION, "Show the version");
  app.add_option("--size", size, "Size of the window (default 1280x720)")->option_text("WxH");
  app.add_flag("--fullscreen", options.Size.Fullscreen, "Fill the display");
  app.add_option("--dpi", dpi, "Pixel density, which sets the size of the buttons")
      ->check(CLI::Range(50, 2000))
      ->option_text("N");
  app.add_option("--data-dir", options.DataFolder,
                 "Folder for models and settings (default $XDG_DATA_HOME/ombrin)")
      ->option_text("DIR");
  app.add_option("--store", options.StoreName, "Store variant to run as (default GooglePlay)")
      ->option_text("NAME");
  app.add_flag("--touch", touch, "Run as a touch-only phone");
  app.footer(ListStores());

  try {
    app.parse(argc, argv);
    // These two checks belong inside the `try`, since they throw `CLI::ValidationError`, which is
    // a `ParseError`.
    ParseSize(size, options.Size);
    options.UpperScreen = ParseStore(options.StoreName) == Kelvane::EAppStore::N3DS;
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions. `Success` derives from `ParseError`, so its
    // handler must come first, or they would be reported as bad options.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "ombrin: {} (see --help)\n", error.what());
    return kBadOptionStatus;
  }

  options.Dpi = static_cast<float>(dpi);
  options.IsDesktop = !touch;
  options.ContentFolder = Kelvane::Platform::GetContentFolder();
  // The default applies only when `--data-dir` gave no folder.
  if (options.DataFolder.empty()) options.DataFolder = Kelvane::Platform::GetDataFolder();
  return options;
}

}  // namespace Carvex
