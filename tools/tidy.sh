#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the sources below the given paths, default src and
# tools, using the compile commands of the release build. Exits non-zero when anything is found.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${KV_TIDY_BUILD:-build/release}
[ -f "$build/compile_commands.json" ] || cmake --preset release >/dev/null
[ $# -gt 0 ] || set -- src tools
mapfile -t files < <(git ls-files -- "$@" | grep -E '\.cpp$' || true)
[ ${#files[@]} -gt 0 ] || { echo "tidy: no sources under $*"; exit 0; }
# Only sources the build compiles have compile commands; the rest are reached through them.
mapfile -t files < <(python3 - "$build/compile_commands.json" "${files[@]}" <<'PY'
import json, os, sys
known = {os.path.realpath(e["file"]) for e in json.load(open(sys.argv[1]))}
for f in sys.argv[2:]:
    if os.path.realpath(f) in known:
        print(f)
PY
)
# Headers count only below the paths asked for, so one folder can be made clean at a time.
filter="^$root/($(printf '%s\n' "$@" | sed 's:/*$::; s/[.]/[.]/g' | paste -sd '|'))/"
jobs=${KV_JOBS:-$(nproc)}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# One source a call, so that a crash of clang-tidy names its source and spares the others; a
# crash counts as a finding (xargs would otherwise stop at the first and leave the rest unread).
printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 1 sh -c '
    clang-tidy-16 -p "$0" --quiet --header-filter="$1" "$2" 2>/dev/null
    rc=$?
    [ "$rc" -lt 128 ] || echo "$PWD/$2:1:1: error: clang-tidy crashed here (signal $((rc - 128)))"
    exit 0' "$build" "$filter" >"$log"
[ -z "${KV_TIDY_LOG:-}" ] || cp "$log" "$KV_TIDY_LOG"
# The same header finding shows once per source that includes it.
findings=$(grep -E '^/.*: (warning|error): ' "$log" | sort -u || true)
if [ -n "$findings" ]; then
  printf '%s\n' "$findings"
  echo "tidy: $(printf '%s\n' "$findings" | wc -l) findings in ${#files[@]} sources"
  exit 1
fi
echo "tidy: clean, ${#files[@]} sources"
