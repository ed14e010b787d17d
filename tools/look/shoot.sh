#!/bin/bash
# Plays each screen tour in this folder at several window shapes and in both languages, and
# leaves the pictures in OUT/<width>_<language>/ to be looked through by eye.
#   tools/look/shoot.sh [OUT] [SIZES...]     (default: /tmp/kestrava-look, 1280x720 1024x768 2400x1080)
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-/tmp/kestrava-look}
shift || true
sizes=${*:-1280x720 1024x768 2400x1080}
drive=$root/build/release/bin/kestrava-drive
assets=$root/build/release/assets
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for tour in "$here"/*.screens; do
  name=$(basename "$tour" .screens)
  for size in $sizes; do
    for lang in en kr; do
      dir=$out/${size%%x*}_$lang
      mkdir -p "$dir"
      sed "s/language LANG/language $lang/" "$tour" > "$work/$name.script"
      if (cd "$dir" && "$drive" --assets "$assets" --user-dir "$work/data" --fresh --size "$size" \
            run "$work/$name.script" > "$work/log" 2>&1); then
        echo "$name $size $lang: done"
      else
        echo "$name $size $lang: FAILED"; grep -v '^ALSA' "$work/log" | tail -3; failed=1
      fi
    done
  done
done
echo "pictures in $out"
exit $failed
