#!/usr/bin/env bash
# Installs what is missing, builds Ombrin and starts it. `./run.sh --help` lists the options.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

(
  cd "$root"
  scripts/install-packages.sh run
  [[ -f build/release/build.ninja ]] || cmake --preset release -DOMBRIN_BUILD_TESTS=OFF
  cmake --build --preset release --target ombrin
) >&2

exec "$root/build/release/ombrin" "$@"
