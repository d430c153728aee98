#!/bin/sh
# Installs the build into a prefix, moves the prefix elsewhere, and starts the program from there:
# it must find its content, and its desktop entry and icon must be in place.
# Usage: install.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix=$work/moved

for file in bin/ombrin share/applications/ombrin.desktop share/ombrin/content; do
  [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
grep -q '^Exec=ombrin' "$prefix/share/applications/ombrin.desktop" ||
  { echo "the desktop entry does not start ombrin"; exit 1; }
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/ombrin.desktop")
find "$prefix/share/icons" -name "$icon.*" | grep -q . || { echo "no icon named $icon"; exit 1; }

# With no display, the program gets as far as opening its window: past the content check.
unset DISPLAY WAYLAND_DISPLAY
if SDL_VIDEODRIVER=dummy "$prefix/bin/ombrin" --data-dir "$work/data" 2>"$work/err"; then
  echo "started without a graphics context"; exit 1
fi
if grep -q 'content folder' "$work/err"; then cat "$work/err"; exit 1; fi
grep -q 'graphics context' "$work/err" || { cat "$work/err"; exit 1; }
echo "installed, moved and found its content"
