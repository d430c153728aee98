#pragma once

#include <string>

namespace Carvex {

/// The folder in the file system that holds the game's storage. A file written there is handed to
/// the share service by its path in this folder.
std::string GetShareFolder();

}  // namespace Carvex
