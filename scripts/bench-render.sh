#!/usr/bin/env bash
# Times the 3D pass at 1280x720 on the bench castle (a fighter and eight guards
# sparring, shadows on from level 2), once per graphics quality level, on Mesa's
# software OpenGL under a virtual display. Prints each level's median and p99
# frame time and what the pass drew. Usage: scripts/bench-render.sh [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-600}"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target bladekeep
script="$(mktemp)"
profile="$(mktemp -u)"
trap 'rm -f "$script" "$profile"' EXIT
for level in 0 1 2 3 4 5; do
  # Warm up first: the shaders of a level compile on their first frames.
  printf 'frames 3\nload FightBench\nquality %s\nframes 60\n' "$level" >"$script"
  echo "quality $level:"
  LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    build/release/app/bladekeep --profile "$profile" --script "$script" --bench-frames "$frames" 2>/dev/null |
    grep '^bench:' | sed 's/^bench: /  /'
  rm -f "$profile"
done
