#!/usr/bin/env bash
# Installs the Debian packages the game builds and tests with, only when some are missing.
# Idempotent and quiet when everything is present; works as root or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libgles-dev libegl-dev
  libbullet-dev libopenal-dev libsqlite3-dev
  nlohmann-json3-dev libglm-dev libstb-dev fonts-dejavu-core
  libcli11-dev libfmt-dev libimgui-dev
  lld  # the linker of both builds
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri xvfb xauth
  # the .deb (CPack): dpkg-shlibdeps for its dependencies, file(1) to find what it packs;
  # the web build unpacks its source packages with dpkg-source (also in dpkg-dev)
  dpkg-dev file
  # the sanitizer build of test.sh and fuzz.sh: clang with libFuzzer, the sanitizer runtimes
  # and the stack trace symbolizer
  clang-16 libclang-rt-16-dev llvm-16
  # the style check of test.sh (scripts/check-style.sh)
  clang-format clang-tidy
  # the web build: Emscripten (its JS optimiser needs acorn) and tclsh to make SQLite's
  # single-file build; the browser tests run in Chromium
  emscripten node-acorn tcl chromium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm comes with Node.js on most machines; Debian's own package only where there is none.
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ "$(id -u)" -eq 0 ]; then
  run() { "$@"; }
elif command -v sudo >/dev/null 2>&1; then
  run() { sudo "$@"; }
else
  run() {
    echo "install-deps: $* needs root or sudo" >&2
    exit 1
  }
fi

export DEBIAN_FRONTEND=noninteractive
updated=0
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}" >&2
  run apt-get update -qq >/dev/null || true
  updated=1
  run apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The web build compiles Bullet and SQLite from Debian's source packages of the very versions
# the native build links, fetched once into this folder (scripts/build-web.sh reads it).
sources="${BW_DEBIAN_SOURCES:-/var/cache/breezeway/debian-sources}"
wanted=()
for dev in libbullet-dev libsqlite3-dev; do
  name=$(dpkg-query -W -f='${source:Package}' "$dev")
  version=$(dpkg-query -W -f='${source:Version}' "$dev")
  [ -f "$sources/${name}_${version#*:}.dsc" ] || wanted+=("$name=$version")
done
if [ ${#wanted[@]} -gt 0 ]; then
  echo "install-deps: fetching the source packages ${wanted[*]}" >&2
  # A deb-src entry for the same archive as the binary packages, where none is set up yet.
  if ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        run tee /etc/apt/sources.list.d/breezeway-deb-src.sources >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | run tee /etc/apt/sources.list.d/breezeway-deb-src.list >/dev/null
    fi
    updated=0
  fi
  [ "$updated" -eq 1 ] || run apt-get update -qq >/dev/null || true
  run mkdir -p "$sources"
  (cd "$sources" && run apt-get source -qq --download-only "${wanted[@]}" >/dev/null 2>&1) || {
    echo "install-deps: the source packages ${wanted[*]} could not be fetched" >&2
    exit 1
  }
fi

# The browser tests' driver (puppeteer-core, as pinned in web/package-lock.json); it brings no
# browser of its own, Debian's chromium is the one it drives.
root="$(cd "$(dirname "$0")/.." && pwd)"
lock="$root/web/package-lock.json"
stamp="$root/web/node_modules/.installed-lock"
if [ -f "$lock" ] && ! cmp -s "$lock" "$stamp" 2>/dev/null; then
  echo "install-deps: installing the browser tests' npm packages" >&2
  (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  cp "$lock" "$stamp"
fi
