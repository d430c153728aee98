#!/usr/bin/env bash
# Installs whatever is missing from scripts/packages.txt, up to and including the given group.
# usage: scripts/install-packages.sh run|test|ci|fuzz
set -euo pipefail

mapfile -t wanted < <(awk -v last="[$1]" '
  /^\[/ { if (done) exit; done = ($0 == last); next }
  NF && !/^#/' "$(dirname "$0")/packages.txt")

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system. Ombrin needs your system's equivalents of:" >&2
  echo "  ${wanted[*]}" >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null || true)
  [[ " $status" == *" installed "* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
