#pragma once

#include <variant>

#include "platform/Machine.h"

namespace Carvex {

/// The device that the command line describes, or the status to exit with: 0 after `--help` and
/// `--version`, 2 after a line on stderr about a bad option.
std::variant<Kelvane::Platform::MachineOptions, int> ParseOptions(int argc, char** argv);

}  // namespace Carvex
