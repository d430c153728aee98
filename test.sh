#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options are passed on to CTest,
# so `./test.sh -L voxel` runs one layer's tests. Needs no display, sound card or GPU.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

scripts/install-packages.sh test
cmake --preset release -DOMBRIN_BUILD_TESTS=ON
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
