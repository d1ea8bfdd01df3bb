#!/usr/bin/env bash
# Sets up, builds and plays the game: the window where there is a display, the
# headless demo where there is none. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target bladekeep
exec build/release/app/bladekeep "$@"
