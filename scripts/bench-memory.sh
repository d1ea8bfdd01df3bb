#!/usr/bin/env bash
# The window's peak memory over a tour of every menu screen (the wheel's spin
# and the duel menu's countdown among them) and story level 1 played through
# by the bot, on Mesa's software OpenGL under a virtual display. Prints the
# peak resident set (the kernel's high-water mark) of RUNS runs (default 3).
# BIN=path measures another build of the game (an older commit's) without
# building; KEEP=prefix keeps each run's output as prefix.N.
# Usage: [BIN=path] [RUNS=n] [KEEP=prefix] scripts/bench-memory.sh
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-3}"
bin="${BIN:-}"
if [ -z "$bin" ]; then
  scripts/setup.sh
  cmake --preset release >/dev/null
  cmake --build --preset release --target bladekeep
  bin=build/release/app/bladekeep
fi
script="$(mktemp)"
profile="$(mktemp -u)"
out="$(mktemp)"
trap 'rm -f "$script" "$profile" "$out"' EXIT
{
  echo "frames 30"
  # Every panel the header knows, each long enough to finish its opening.
  for menu in 2 3 4 5 6 7 8 9 10 12 13 14 15 16; do
    printf 'call HeaderMenuController.ChangeMenuTitle %s\nwait 1.5\n' "$menu"
    if [ "$menu" = 12 ]; then printf 'call FortuneWheelManager.StartSpin\nwait 5\n'; fi
  done
  printf 'call HeaderMenuController.ChangeMenuTitle 1\nwait 1\n'
  printf 'call HeaderMenuController.ChangeMenuTitle 3\nwait 0.4\npress Canvas/MenuRoot/LevelMenu/Levels/Level1\n'
  printf 'autoplay on\nwaitfor 300 autoplay.result complete|failed|abandoned\nprint autoplay.result\n'
} >"$script"
for run in $(seq "$runs"); do
  LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    /usr/bin/time -v "$bin" --profile "$profile" --script "$script" >"$out" 2>&1 || { tail -20 "$out"; exit 1; }
  peak=$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$out")
  result=$(sed -n 's/^autoplay.result = //p' "$out" | tail -1)
  echo "run $run: peak $((peak / 1024)) MB (level 1: ${result:-?})"
  if [ -n "${KEEP:-}" ]; then cp "$out" "$KEEP.$run"; fi
  rm -f "$profile"
done
