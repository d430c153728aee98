#!/usr/bin/env bash
# Fuzzes one of the file readers under sanitizers: scripts/fuzz.sh omb|vox|level [SECONDS]
# It starts from fuzz/corpus, and leaves new inputs and any finding in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."

reader=${1:?Usage: $0 omb|vox|level [SECONDS]}
seconds=${2:-600}

cmake --preset fuzz
cmake --build --preset fuzz --target "${reader}_fuzzer"
mkdir -p "build/fuzz/corpus/$reader"
# The names of a text format's elements, when it has them, spare the search from guessing them.
dictionary=()
if [[ -f "fuzz/$reader.dict" ]]; then dictionary=(-dict="fuzz/$reader.dict"); fi
exec "build/fuzz/${reader}_fuzzer" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=256 \
  "${dictionary[@]}" -artifact_prefix="build/fuzz/$reader-" "build/fuzz/corpus/$reader" \
  "fuzz/corpus/$reader"
