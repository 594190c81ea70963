#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: the normal build (g++, -O2),
# then the sanitizer build (clang, AddressSanitizer + UndefinedBehaviorSanitizer), which also
# runs every fuzz target over its corpus once.
#
# BW_JOBS=N sets the parallelism of the builds and the tests (default: every core).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
source scripts/build-config.sh

jobs=${BW_JOBS:-$(nproc 2>/dev/null || echo 2)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "test.sh: BW_JOBS must be a positive number, not '$jobs'" >&2
  exit 2
fi

# step NAME COMMAND...: runs one step and prints how long it took, on the clock and in
# processor seconds (user + system of everything the step ran, from the shell's `times`,
# which must run in this shell, not in a subshell, to see its children).
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
cpu_seconds() {
  awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$times_file"
}
step() {
  local name=$1 start=$SECONDS before
  shift
  times >"$times_file"
  before=$(cpu_seconds)
  "$@"
  times >"$times_file"
  echo "test.sh: $name took $((SECONDS - start)) s ($(($(cpu_seconds) - before)) processor seconds)"
}

build() {
  local kind=$1 dir=$2
  bw_configure "$kind" "$dir" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# The format and clang-tidy checks first: they take a fraction of a build.
step "style check" scripts/check-style.sh
step "normal build" build normal build
step "normal tests" bash -c "cd build && ctest --output-on-failure -j $jobs"

# Stack traces name functions and lines through llvm-symbolizer.
symbolizer=$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$symbolizer}
step "sanitizer build" build sanitize build-sanitize
step "sanitizer tests" bash -c "cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $jobs"

# The game in the browser: the web build (WebAssembly) and its tests in headless Chromium.
step "web build" env BW_WEB_JOBS="$jobs" ./scripts/build-web.sh build-web
step "web tests" bash -c "cd web && BW_WEB_BUILD=\"\$PWD/../build-web\" node --test --test-concurrency=1 tests/"

echo "All tests passed."
