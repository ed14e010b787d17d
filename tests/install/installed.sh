#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the installed tree elsewhere, and starts the
# game from there headless for a moment: it must find its assets beside itself and get as far as
# its first screen. Also checks the desktop entry, the icon and the notices, that the game's data
# stays out of the saves' folder, and that the uninstall removes the game and leaves the saves.
#   installed.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$(cd "$1" && pwd) scratch=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$scratch"
mkdir -p "$scratch"
# An install writes its manifest into the build; the player's own is put back afterwards.
manifest=$build/install_manifest.txt
if [ -f "$manifest" ]; then cp "$manifest" "$scratch/manifest.kept"; fi
trap 'if [ -f "$scratch/manifest.kept" ]; then cp "$scratch/manifest.kept" "$manifest"; else rm -f "$manifest"; fi' EXIT
export HOME=$scratch/home XDG_DATA_HOME=$scratch/xdg
saves=$XDG_DATA_HOME/kestrava
fail() { echo "$*"; exit 1; }

cmake --install "$build" --prefix "$scratch/first" >/dev/null
[ ! -e "$saves" ] || fail "the install wrote into the saves' folder $saves"
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved
for f in bin/kestrava share/applications/kestrava.desktop share/icons/hicolor/256x256/apps/kestrava.png \
  share/icons/hicolor/scalable/apps/kestrava.svg share/doc/kestrava/DoHyeon-LICENSE.txt \
  share/doc/kestrava/Nanum-LICENSE.txt share/doc/kestrava/FluidR3Mono-LICENSE.txt \
  share/games/kestrava/assets/Scenes/Loading.xml share/games/kestrava/assets/Fonts/BMDOHYEON_ttf.ttf; do
  [ -s "$prefix/$f" ] || fail "missing after install: $f"
done
grep -q '^Exec=kestrava$' "$prefix/share/applications/kestrava.desktop"
grep -q '^Icon=kestrava$' "$prefix/share/applications/kestrava.desktop"
desktop-file-validate "$prefix/share/applications/kestrava.desktop"

# From a folder of its own, with no hint of where its assets are, and its saves where a player's go.
cd "$scratch"
unset KV_ASSETS
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
status=0
timeout -s INT -k 10 3 "$prefix/bin/kestrava" >"$scratch/out.txt" 2>&1 || status=$?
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
grep -q "data in $saves" "$saves/kestrava.log" || {
  echo "the installed game did not start:"
  cat "$scratch/out.txt"
  exit 1
}
[ -z "$(find "$saves" -name '*.xml' -o -name '*.ttf' -o -name assets)" ] || fail "assets found among the saves in $saves"

# The uninstall removes every file the install wrote and the game's folders, and leaves the saves.
cmake --install "$build" --prefix "$scratch/again" >/dev/null
echo "a veteran's record" >"$saves/kept.kv"
find "$saves" -type f | sort | xargs sha1sum >"$scratch/saves.before"
cmake -DKV_MANIFEST="$manifest" -P "$here/../../dist/uninstall.cmake" >/dev/null
left=$(find "$scratch/again" -type f)
[ -z "$left" ] || fail "left after the uninstall: $left"
[ ! -e "$scratch/again/share/games/kestrava" ] || fail "the uninstall left the game's data folder"
find "$saves" -type f | sort | xargs sha1sum | cmp -s - "$scratch/saves.before" || fail "the uninstall touched the saves"

# A prefix that would put the game's data among the saves, or the saves among its data, is refused.
# Each case: the saves' parent folder, then the prefix.
while read -r xdg bad; do
  if XDG_DATA_HOME=$xdg cmake --install "$build" --prefix "$bad" >"$scratch/refused.txt" 2>&1; then
    fail "installed into $bad, with the saves in $xdg/kestrava"
  fi
  grep -q 'Not installing into' "$scratch/refused.txt" || { cat "$scratch/refused.txt"; exit 1; }
  [ ! -e "$bad/bin/kestrava" ] || fail "a refused install into $bad still wrote the game"
done <<CASES
$XDG_DATA_HOME $saves
$scratch/inside/share/games/kestrava/assets $scratch/inside
CASES
find "$saves" -type f | sort | xargs sha1sum | cmp -s - "$scratch/saves.before" || fail "a refused install touched the saves"
echo "installed, moved, started and uninstalled from $scratch"
