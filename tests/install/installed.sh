#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the installed tree elsewhere, and starts the
# game from there headless for a moment: it must find its assets beside itself and get as far as
# its first screen. Also checks the desktop entry, the icon and the notices.
#   installed.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved
for f in bin/kestrava share/applications/kestrava.desktop share/icons/hicolor/256x256/apps/kestrava.png \
  share/icons/hicolor/scalable/apps/kestrava.svg share/doc/kestrava/DoHyeon-LICENSE.txt \
  share/doc/kestrava/Nanum-LICENSE.txt share/doc/kestrava/FluidR3Mono-LICENSE.txt \
  share/kestrava/assets/Scenes/Loading.xml share/kestrava/assets/Fonts/BMDOHYEON_ttf.ttf; do
  [ -s "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
grep -q '^Exec=kestrava$' "$prefix/share/applications/kestrava.desktop"
grep -q '^Icon=kestrava$' "$prefix/share/applications/kestrava.desktop"
# From a folder of its own, with no hint of where its assets are.
cd "$scratch"
unset KV_ASSETS
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
status=0
timeout -s INT -k 10 3 "$prefix/bin/kestrava" --user-dir "$scratch/data" >"$scratch/out.txt" 2>&1 || status=$?
# Stopped by the signal (or quitting on it) is a run; exiting by itself before that is a failure.
if [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && [ "$status" -ne 130 ]; then
  echo "the installed game ended with $status:"
  cat "$scratch/out.txt"
  exit 1
fi
if grep -q '^\[error\]' "$scratch/out.txt"; then
  echo "the installed game logged errors:"
  cat "$scratch/out.txt"
  exit 1
fi
grep -q "data in $scratch/data" "$scratch/data/kestrava.log" || {
  echo "the installed game did not start:"
  cat "$scratch/out.txt"
  exit 1
}
echo "installed, moved and started from $prefix"
