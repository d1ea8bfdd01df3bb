#!/usr/bin/env bash
# Builds the platform libraries for WebAssembly from Debian's own source
# packages (Emscripten's port cache is frozen, so its ports cannot be fetched):
# Bullet, Recast/Detour, SQLite, SDL2 and GoogleTest, static, into
# build/web-libs/prefix. Each library is built once; a stamp beside the prefix
# says it is done, so a rebuild of the game does not redo them.
#
#   scripts/web-libs.sh          (called by scripts/web.sh build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build/web-libs
prefix=$root/prefix
src=$root/src
jobs=${JOBS:-$(nproc)}
mkdir -p "$prefix" "$src"
export NODE_PATH=/usr/share/nodejs

# The Debian sources (apt-get source) need a deb-src entry beside the machine's
# own entries; it is added only for the download and removed on every way out,
# so the machine's apt sources are left as they were.
fetch_sources() {
    local need=()
    for pkg in "$@"; do
        compgen -G "$src/$pkg-*/" > /dev/null || need+=("$pkg")
    done
    ((${#need[@]})) || return 0
    local entry=/etc/apt/sources.list.d/bladekeep-web-src.sources
    local sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    # shellcheck disable=SC2064
    trap "${sudo_cmd[*]} rm -f $entry; ${sudo_cmd[*]} apt-get update -qq || true" EXIT
    # The same archives and suites as the machine's deb entries, as deb-src.
    local uris suites
    uris=$(grep -h '^URIs:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1 | cut -d' ' -f2-)
    suites=$(grep -h '^Suites:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1 | cut -d' ' -f2-)
    uris=${uris:-http://deb.debian.org/debian}
    suites=${suites:-bookworm}
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$uris" "$suites" | "${sudo_cmd[@]}" tee "$entry" > /dev/null
    "${sudo_cmd[@]}" apt-get update -qq
    (cd "$src" && apt-get source -qq --only-source "${need[@]}" 2>&1 | grep -v '^W: Download is performed unsandboxed' || true)
    "${sudo_cmd[@]}" rm -f "$entry"
    "${sudo_cmd[@]}" apt-get update -qq || true
    trap - EXIT
    for pkg in "${need[@]}"; do
        compgen -G "$src/$pkg-*/" > /dev/null || { echo "web-libs: the source of $pkg did not arrive" >&2; exit 1; }
    done
}

done_stamp() { [ -f "$root/$1.done" ]; }
mark_done() { touch "$root/$1.done"; }
dir_of() { compgen -G "$src/$1-*/" | head -1; }

libs=(bullet recastnavigation sqlite3 libsdl2)
todo=()
for lib in "${libs[@]}"; do done_stamp "$lib" || todo+=("$lib")
done
((${#todo[@]})) && fetch_sources "${todo[@]}"

# Release builds at -O2 whatever the game is built with: they are built once.
cmake_lib() {  # name source-dir extra cmake args...
    local name=$1 dir=$2
    shift 2
    emcmake cmake -S "$dir" -B "$root/build-$name" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" > "$root/$name.log"
    cmake --build "$root/build-$name" -j "$jobs" >> "$root/$name.log"
    cmake --install "$root/build-$name" >> "$root/$name.log"
}

if ! done_stamp bullet; then
    echo "web-libs: Bullet"
    cmake_lib bullet "$(dir_of bullet)" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
        -DBUILD_CPU_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF \
        -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF \
        -DBULLET2_MULTITHREADING=OFF
    mark_done bullet
fi

if ! done_stamp recastnavigation; then
    echo "web-libs: Recast/Detour"
    cmake_lib recast "$(dir_of recastnavigation)" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
        -DRECASTNAVIGATION_EXAMPLES=OFF
    mark_done recastnavigation
fi

if ! done_stamp sqlite3; then
    echo "web-libs: SQLite"
    # The amalgamation is made by the source's own configure on the host, then
    # compiled for wasm with the options the engine's store needs.
    dir=$(dir_of sqlite3)
    mkdir -p "$root/build-sqlite3"
    (cd "$root/build-sqlite3" && "$dir/configure" --disable-tcl > ../sqlite3.log && make -j "$jobs" sqlite3.c >> ../sqlite3.log)
    emcc -O2 -c "$root/build-sqlite3/sqlite3.c" -o "$root/build-sqlite3/sqlite3.o" \
        -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
    mkdir -p "$prefix/include" "$prefix/lib"
    cp "$root/build-sqlite3/sqlite3.h" "$prefix/include/"
    emar rcs "$prefix/lib/libsqlite3.a" "$root/build-sqlite3/sqlite3.o"
    mark_done sqlite3
fi

if ! done_stamp libsdl2; then
    echo "web-libs: SDL2"
    cmake_lib sdl2 "$(dir_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF \
        -DSDL2_DISABLE_SDL2MAIN=ON
    mark_done libsdl2
fi

if ! done_stamp googletest; then
    echo "web-libs: GoogleTest"
    cmake_lib googletest /usr/src/googletest -DCMAKE_CXX_FLAGS=-fexceptions -Dgtest_disable_pthreads=ON \
        -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
    mark_done googletest
fi
