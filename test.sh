#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the normal build, then the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DBW_BUILD_BENCH=OFF "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest --output-on-failure -j "$jobs")

build build-asan -DCMAKE_BUILD_TYPE=Debug -DBW_SANITIZE=ON -DCMAKE_CXX_FLAGS="-O1"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")

# The game in the browser: the web build (WebAssembly) and its tests in headless Chromium.
./scripts/build-web.sh build-web
(cd web && BW_WEB_BUILD="$PWD/../build-web" node --test --test-concurrency=1 tests/)

echo "All tests passed."
