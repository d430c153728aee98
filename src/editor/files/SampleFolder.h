#pragma once

#include <string_view>

namespace Carvex {

/// Where the shipped sample models are installed in the game's storage. Nothing may be saved or
/// made in it.
inline constexpr std::string_view SampleFolder = "Models/SampleModels";

/// Whether the path is the sample folder or lies inside it. Whole folder names are compared, so
/// "Models/SampleModels2" is a folder of the user's.
constexpr bool IsInSampleFolder(std::string_view path) {
  if (!path.starts_with(SampleFolder)) return false;
  return path.size() == SampleFolder.size() || path[SampleFolder.size()] == '/';
}

}  // namespace Carvex
