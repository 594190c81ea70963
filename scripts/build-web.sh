#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly + WebGL2) into OUT (default build-web/): the
# page and everything it loads end up in OUT/dist/. Bullet and SQLite are compiled from Debian's
# source packages, which scripts/install-deps.sh fetches, once per OUT folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/build-web}")"
sources="${BW_DEBIAN_SOURCES:-/var/cache/breezeway/debian-sources}"
jobs="${BW_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# Emscripten's JS optimiser needs acorn, which Debian installs as a Node.js module of its own.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

deps="$out/deps"
mkdir -p "$deps"

# The source package of the version of `dev` installed for the native build, unpacked once
# into `target` (it is unpacked again when that version changes).
unpack() {
  local dev=$1 target=$2
  local name version dsc
  name=$(dpkg-query -W -f='${source:Package}' "$dev")
  version=$(dpkg-query -W -f='${source:Version}' "$dev")
  dsc="$sources/${name}_${version#*:}.dsc"
  [ -f "$target/.unpacked" ] && [ "$(cat "$target/.unpacked")" = "$version" ] && return 0
  if [ ! -f "$dsc" ]; then
    echo "build-web: $dsc is missing; run scripts/install-deps.sh" >&2
    exit 1
  fi
  rm -rf "$target" "$deps/sqlite"
  # dpkg-source checks the tarballs against the checksums the .dsc lists (apt checked the .dsc).
  dpkg-source -x "$dsc" "$target" >/dev/null 2>&1 || {
    echo "build-web: $dsc could not be unpacked" >&2
    exit 1
  }
  echo "$version" > "$target/.unpacked"
}

unpack libbullet-dev "$deps/bullet"
unpack libsqlite3-dev "$deps/sqlite-src"
# SQLite's single-file build, made from its source tree with the host's compiler and tclsh.
if [ ! -f "$deps/sqlite/sqlite3.c" ]; then
  rm -rf "$deps/sqlite-gen" && mkdir -p "$deps/sqlite-gen"
  (cd "$deps/sqlite-gen" && "$deps/sqlite-src/configure" --disable-tcl >/dev/null &&
     make -j "$jobs" sqlite3.c >/dev/null)
  mkdir -p "$deps/sqlite"
  cp "$deps/sqlite-gen/sqlite3.c" "$deps/sqlite-gen/sqlite3.h" "$deps/sqlite/"
  rm -rf "$deps/sqlite-gen"
fi

emcmake cmake -S "$root" -B "$out/cmake" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DBW_BUILD_TESTS=OFF -DBW_BUILD_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=${BW_WEB_UNITY:-OFF} -DBW_WEB_DEPS_DIR="$deps" -DBW_WEB_DIST="$out/dist" \
  ${CMAKE_C_COMPILER_LAUNCHER:+-DCMAKE_C_COMPILER_LAUNCHER=$CMAKE_C_COMPILER_LAUNCHER} \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} >/dev/null
cmake --build "$out/cmake" -j "$jobs" ${BW_WEB_TARGET:+--target $BW_WEB_TARGET}
