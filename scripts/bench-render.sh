#!/usr/bin/env bash
# Times whole frames at 1280x720, once per graphics quality level, on Mesa's
# software OpenGL under a virtual display: by default a real fight in the
# castle (CastleFight: the fighter among eight of the kit's guards, through the
# fighter's camera, shadows on from level 2); SCENE=FightBench times the
# renderer's own bench castle. Prints each level's median and p99 frame time
# and what the pass drew. Runs bladekeep_dev, the game with the bench scenes;
# BIN=path times another build of it (an older commit's, to compare) without
# building. RUNS=N repeats each level N times, interleaved by level.
# Usage: [SCENE=name] [BIN=path] [RUNS=n] scripts/bench-render.sh [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-600}"
scene="${SCENE:-CastleFight}"
runs="${RUNS:-1}"
bin="${BIN:-}"
if [ -z "$bin" ]; then
  scripts/setup.sh
  cmake --preset release >/dev/null
  cmake --build --preset release --target bladekeep_dev
  bin=build/release/app/bladekeep_dev
fi
script="$(mktemp)"
profile="$(mktemp -u)"
trap 'rm -f "$script" "$profile"' EXIT
for run in $(seq "$runs"); do
  for level in 0 1 2 3 4 5; do
    # Warm up first: the shaders of a level compile on their first frames.
    printf 'frames 3\nload %s\nquality %s\nframes 60\n' "$scene" "$level" >"$script"
    echo "quality $level:"
    LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
      "$bin" --profile "$profile" --script "$script" --bench-frames "$frames" 2>/dev/null |
      grep '^bench:' | sed 's/^bench: /  /'
    rm -f "$profile"
  done
done
