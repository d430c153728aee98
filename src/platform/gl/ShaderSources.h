#pragma once

#include <span>
#include <string_view>

namespace Kelvane::Platform {

struct ShaderSource {
  std::string_view FileName;
  const char* Text;
};

/// The files of the shaders folder, which cmake/Shaders.cmake builds into the program.
std::span<const ShaderSource> GetShaderSources();

}  // namespace Kelvane::Platform
