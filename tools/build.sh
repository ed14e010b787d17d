#!/usr/bin/env bash
# Configures, builds and bakes one CMake preset: tools/build.sh PRESET [targets...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-release}
shift || true
cd "$root"
export CCACHE_DIR=${CCACHE_DIR:-$root/.cache/ccache}
jobs=${KV_JOBS:-$(nproc)}
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build --preset "$preset" -j "$jobs" --target "$@"
else
  cmake --build --preset "$preset" -j "$jobs"
fi
# Scenes, tables, drawings and sounds are baked, not compiled: this step is incremental.
"build/$preset/bin/kestrava-tool" bake --source Assets --out "build/$preset/assets"
