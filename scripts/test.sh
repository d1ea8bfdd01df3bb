#!/usr/bin/env bash
# Sets up, builds and runs every test (unit, scenario, driver and window tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug -j "$(nproc)"
