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
    (cd "$src" && apt-get source --only-source "${need[@]}" > "$root/sources.log" 2>&1 || true)
    "${sudo_cmd[@]}" rm -f "$entry"
    "${sudo_cmd[@]}" apt-get update -qq || true
    trap - EXIT
    for pkg in "${need[@]}"; do
        compgen -G "$src/$pkg-*/" > /dev/null || { echo "web-libs: the source of $pkg did not arrive" >&2; exit 1; }
    done
}

done_stamp() { [ -f "$root/$1.done" ]; }
mark_done() { touch "$root/$1.done"; echo "web-libs: $1 built ($((SECONDS - began)) s since the start)"; }
began=$SECONDS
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
    # Only the three libraries the engine links (not soft bodies, inverse
    # dynamics or Bullet 3), so only they are built, and copied by hand.
    dir=$(dir_of bullet)
    emcmake cmake -S "$dir" -B "$root/build-bullet" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
        -DBUILD_CPU_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF \
        -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_BULLET3=OFF -DBULLET2_MULTITHREADING=OFF > "$root/bullet.log"
    cmake --build "$root/build-bullet" -j "$jobs" --target LinearMath BulletCollision BulletDynamics >> "$root/bullet.log"
    mkdir -p "$prefix/include/bullet" "$prefix/lib"
    (cd "$dir/src" && find LinearMath BulletCollision BulletDynamics btBullet*.h -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
    for lib in LinearMath BulletCollision BulletDynamics; do cp "$root/build-bullet/src/$lib/lib$lib.a" "$prefix/lib/"; done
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
    # Compiled file by file with SDL's own Emscripten configuration
    # (SDL_config_emscripten.h), as Emscripten's port of it is: SDL's CMake
    # configure alone would take minutes of checks on a small machine. Every
    # source of the folders below is taken; each is fenced by SDL's config.
    dir=$(dir_of libsdl2)
    obj=$root/build-sdl2
    mkdir -p "$obj" "$prefix/include/SDL2" "$prefix/lib"
    folders=(. atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file
             filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten joystick/virtual libm
             loadso/dlopen locale locale/emscripten misc misc/emscripten power power/emscripten render
             render/opengles2 render/software sensor sensor/dummy stdlib thread thread/generic timer
             timer/unix video video/dummy video/emscripten video/yuv2rgb)
    (cd "$dir/src" && for f in "${folders[@]}"; do ls "$f"/*.c; done) |
        xargs -P "$jobs" -I{} sh -c 'mkdir -p "$(dirname "$2/$1")" && emcc -O2 -w -I"$3/include" -c "$3/src/$1" -o "$2/$1.o"' _ {} "$obj" "$dir"
    rm -f "$prefix/lib/libSDL2.a"
    find "$obj" -name '*.o' -print0 | xargs -0 emar rcs "$prefix/lib/libSDL2.a"
    cp "$dir"/include/*.h "$prefix/include/SDL2/"
    mark_done libsdl2
fi

if ! done_stamp googletest; then
    echo "web-libs: GoogleTest"
    cmake_lib googletest /usr/src/googletest -DCMAKE_CXX_FLAGS=-fexceptions -Dgtest_disable_pthreads=ON \
        -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
    mark_done googletest
fi
