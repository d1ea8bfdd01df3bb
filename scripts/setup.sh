#!/usr/bin/env bash
# Installs every Debian package the game needs to build, play and test, skipping
# what is already there. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsqlite3-dev                       # the saved profile
  libsdl2-dev libepoxy-dev libglm-dev  # window, input, sound, OpenGL
  libstb-dev fonts-dejavu-core         # text: stb_truetype and the font
  libbullet-dev                        # physics
  librecast-dev                        # navigation meshes, paths and crowds
  libgtest-dev libgmock-dev googletest libbenchmark-dev  # tests and benchmarks
  xvfb xauth libgl1-mesa-dri           # the window tests: a virtual display, software OpenGL
  emscripten node-acorn                # the browser build (scripts/web.sh): WebAssembly, WebGL2
  dpkg-dev                             # apt-get source: its platform libraries from Debian's sources
  tcl                                  # SQLite's amalgamation is made by its own build (tclsh)
  chromium brotli                      # the browser test (headless Chromium as a phone); compressed sizes
  python3                              # scripts/web.sh serve: a local web server
  time                                 # scripts/bench-memory.sh: a run's peak memory
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
