set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)

# GCC 12 reports overlaps that cannot happen inside std::string's own concatenation.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Fused multiply-add would make meshes, renders and generated content differ between machines.
add_compile_options(-ffp-contract=off -fno-math-errno)

set(OMBRIN_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(OMBRIN_SANITIZERS)
  add_compile_options(-fsanitize=${OMBRIN_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${OMBRIN_SANITIZERS})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # Instrumented code defeats GCC's flow analysis; the release build keeps this warning.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()

if(OMBRIN_BUILD_FUZZERS)
  # Clang 14 and GCC mangle one function of fmt differently, so Debian's library does not link.
  add_compile_definitions(FMT_HEADER_ONLY)
  # The build that keeps the code free of warnings is GCC's.
  add_compile_options(-Wno-error)
endif()
