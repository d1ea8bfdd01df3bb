#!/usr/bin/env bash
# A true cold start, a fresh process each time: the headless game from launch to
# its first main-menu frame, beside the peer engine's empty project when it is
# installed (godot3-server; see ../shared/peer/README.md). Runs are interleaved
# and the medians printed, wall time and peak memory.
#
#   scripts/bench-cold-start.sh [RUNS] [BINARY]     (defaults: 7, build/release/app/bladekeep)
#
# With WINDOW=1 (and a DISPLAY, e.g. Xvfb :99 -screen 0 1280x720x24) the game
# runs in its window instead, and the time is the one it logs for its first
# main-menu frame drawn (in bladekeep.log beside the profile).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
game=${2:-build/release/app/bladekeep}
peer_dir=${PEER_DIR:-../shared/peer/godot}
[ -d "$peer_dir" ] || peer_dir=/work/shared/peer/godot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'frames 3\nprint scene\n' > "$work/script.txt"

# One run: prints "<wall ms> <peak KB>".
measure() {
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" > /dev/null 2>&1
    awk '{ printf "%d %d\n", $1 * 1000, $2 }' "$work/time"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One windowed run: prints "<first menu frame ms> <peak KB>". The game logs
# the time to its log file, beside the profile; a run that logs none fails.
measure_window() {
    local ms
    rm -f "$work"/bladekeep.log*
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" > /dev/null 2>&1 || true
    ms=$(sed -n 's/.*first main-menu frame drawn \([0-9]*\) ms.*/\1/p' "$work/bladekeep.log" 2> /dev/null | head -1)
    if [ -z "$ms" ]; then
        echo "bench-cold-start: the window logged no first main-menu frame (no display?)" >&2
        exit 1
    fi
    echo "$ms $(awk '{ print $2 }' "$work/time")"
}

: > "$work/game"; : > "$work/peer"
for _ in $(seq "$runs"); do
    rm -f "$work/p.db"
    if [ "${WINDOW:-0}" = 1 ]; then
        measure_window "$game" --profile "$work/p.db" --script "$work/script.txt" >> "$work/game"
    else
        measure "$game" --headless --profile "$work/p.db" --script "$work/script.txt" >> "$work/game"
    fi
    if command -v godot3-server > /dev/null; then
        measure godot3-server --path "$peer_dir" --fixed-fps 60 --disable-vsync -- --n=0 --frames=1 >> "$work/peer"
    fi
done
echo "game $([ "${WINDOW:-0}" = 1 ] && echo window || echo headless) cold start: $(cut -d' ' -f1 "$work/game" | median) ms, peak $(( $(cut -d' ' -f2 "$work/game" | median) / 1024 )) MB (median of $runs)"
if [ -s "$work/peer" ]; then
    echo "peer empty project:       $(cut -d' ' -f1 "$work/peer" | median) ms, peak $(( $(cut -d' ' -f2 "$work/peer" | median) / 1024 )) MB (median of $runs)"
fi
