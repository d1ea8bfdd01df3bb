#!/usr/bin/env bash
# The level monkey's long run: RUNS seeded random players (default 200) from
# SEED (default 1) inside every story level and in duels, on the release
# build, each run checked as the suite's short round is (tests/game/
# LevelMonkeyTest.cpp). Prints the figures: runs, seeds, actions, loads, time.
# A failure names its run and seed; MONKEY_TRACE=1 lists every action.
# Usage: scripts/monkey.sh [RUNS] [SEED]   (MONKEY_LOADS, MONKEY_ACTIONS: per run, per load)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-200}"
seed="${2:-1}"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target game_tests
MONKEY_RUNS="$runs" MONKEY_SEED="$seed" MONKEY_LOADS="${MONKEY_LOADS:-3}" MONKEY_ACTIONS="${MONKEY_ACTIONS:-120}" \
  build/release/tests/game_tests --gtest_filter='LevelMonkey.*' --gtest_brief=1
