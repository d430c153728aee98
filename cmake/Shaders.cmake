# Builds the files of `folder` into `target`, as the table that platform/gl/ShaderSources.h declares.
function(ombrin_embed_shaders target folder)
  file(GLOB shaders CONFIGURE_DEPENDS ${folder}/*)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shaders})

  set(rows "")
  foreach(shader IN LISTS shaders)
    cmake_path(GET shader FILENAME name)
    file(READ ${shader} text)
    string(APPEND rows "{\"${name}\", R\"glsl(${text})glsl\"},\n")
  endforeach()

  set(table ${CMAKE_CURRENT_BINARY_DIR}/ShaderSources.cpp)
  file(CONFIGURE OUTPUT ${table} @ONLY CONTENT [[
#include "platform/gl/ShaderSources.h"

std::span<const Kelvane::Platform::ShaderSource> Kelvane::Platform::GetShaderSources() {
  static constexpr ShaderSource kSources[] = {
@rows@  };
  return kSources;
}
]])
  target_sources(${target} PRIVATE ${table})
endfunction()
