#!/bin/sh
# Plays N battles (default 100) in one driver process and samples its resident size five times a second,
# to show whether memory grows from battle to battle. Writes "sample kB" lines to rss.txt in OUT.
# Usage: tools/perf/many-battles.sh [N] [OUT]   (run from the repository's top; BUILD=build/release)
set -e
n=${1:-100}
out=${2:-/tmp/kv-many-battles}
build=${BUILD:-build/release}
mkdir -p "$out"
journey="$out/battles.journey"
{
    echo "network off"
    echo "given recruit"
    i=0
    while [ "$i" -lt "$n" ]; do
        echo "battle $((i % 8))"
        echo "wait 1"
        echo "tap btnStart"
        echo "autoplay 30"
        echo "result victory"
        echo "wait 3"
        i=$((i + 1))
    done
} > "$journey"
"$build/bin/kestrava-drive" --fresh --user-dir "$out/data" run "$journey" > "$out/drive.out" 2> "$out/drive.err" &
pid=$!
: > "$out/rss.txt"
t=0
while kill -0 "$pid" 2> /dev/null; do
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2> /dev/null || true)
    [ -n "$rss" ] && echo "$t $rss" >> "$out/rss.txt"
    sleep 0.2
    t=$((t + 1))
done
wait "$pid" && status=0 || status=$?
echo "driver finished with $status after $t samples"
awk 'NR == 1 {first = $2} {if ($2 > peak) peak = $2; last = $2}
     END {printf "resident: first sample %d kB, peak %d kB, last %d kB over %d samples\n", first, peak, last, NR}' "$out/rss.txt"
