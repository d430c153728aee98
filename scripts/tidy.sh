#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of src/, one process a core, or
# TIDY_JOBS of them. Files or folders as arguments narrow the run: scripts/tidy.sh src/voxel
# It reads build/release/compile_commands.json, and configures that preset when it is missing.
# Prints only what the checks find, and fails when they find anything.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

database=build/release
[[ -f $database/compile_commands.json ]] || cmake --preset release >/dev/null

paths=("${@:-src}")
python3 - "$database/compile_commands.json" "${paths[@]}" <<'PY' |
import json, os, sys
root = os.getcwd()
wanted = [os.path.join(root, p.rstrip("/")) for p in sys.argv[2:]]
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if any(path == w or path.startswith(w + "/") for w in wanted):
        print(path)
PY
  xargs -r -P "${TIDY_JOBS:-$(nproc)}" -n 4 clang-tidy -p "$database" --quiet \
    --extra-arg=-Wno-unknown-warning-option 2>&1 |
  # What is left is what the checks found; the counts of warnings in outside headers are noise.
  { grep -Ev '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true; }
