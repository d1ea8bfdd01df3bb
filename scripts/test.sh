#!/usr/bin/env bash
# Sets up, builds and runs every test (unit, scenario, driver, window and layer
# tests) twice: in the debug build, and in the build with the address and
# undefined-behaviour sanitizers. Both treat compiler warnings as errors. Then
# the browser build: its engine, kit and game tests under node, and the page
# played by headless Chromium as a phone (scripts/web.sh test).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
for preset in debug asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
echo "== web"
scripts/web.sh test
