#!/usr/bin/env bash
# The browser build.
#
#   scripts/web.sh build    builds the page into build/web/ (index.html and the game)
#   scripts/web.sh serve    serves build/web/ on http://127.0.0.1:${PORT:-8080}/
#   scripts/web.sh test     builds it, runs the engine, kit and game tests under
#                           node, then the browser test (headless Chromium as a phone)
#
# The platform libraries are built for WebAssembly once, from Debian's sources,
# and kept under build/web-libs/ (scripts/web-libs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/web
export NODE_PATH=/usr/share/nodejs

build() {
    scripts/setup.sh
    scripts/web-libs.sh
    cmake --preset web > /dev/null
    cmake --build --preset web --target bladekeep_web bladekeep_icons
    cp app/web/page/index.html app/web/page/page.js app/web/page/manifest.webmanifest "$out/"
    node --no-experimental-fetch build/web-cmake/app/web/bladekeep_icons.js "$out"
    # The service worker caches exactly this build: its files, and a name that
    # changes whenever one of them does.
    local files=(index.html page.js manifest.webmanifest icon-192.png icon-512.png bladekeep.js bladekeep.wasm bladekeep.data)
    local build_id list
    build_id=$(cd "$out" && cat "${files[@]}" | sha256sum | cut -c1-16)
    list=$(printf '"./", '; printf '"%s", ' "${files[@]}")
    sed -e "s|@BUILD@|$build_id|" -e "s|@FILES@|${list%, }|" app/web/page/sw.js > "$out/sw.js"
    echo "web: built $out/ (build $build_id)"
    sizes
}

sizes() {
    local wasm=$out/bladekeep.wasm
    printf 'web: bladekeep.wasm %s bytes (gzip %s, brotli %s); everything %s bytes\n' \
        "$(stat -c %s "$wasm")" "$(gzip -9 -c "$wasm" | wc -c)" \
        "$(if command -v brotli > /dev/null; then brotli -c -q 11 "$wasm" | wc -c; else echo -; fi)" \
        "$(du -cb "$out"/* | tail -1 | cut -f1)"
}

serve() {
    [ -f "$out/index.html" ] || build
    echo "web: serving $out/ on http://127.0.0.1:${PORT:-8080}/"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$out" "${PORT:-8080}"
}

test_web() {
    build
    cmake --build --preset web
    ctest --preset web -j 3
    (cd tests/web && npm ci --no-audit --no-fund --silent && node --test browser.test.mjs)
}

case "${1:-}" in
    build) build ;;
    serve) serve ;;
    test) test_web ;;
    *) echo "usage: scripts/web.sh build|serve|test" >&2; exit 2 ;;
esac
