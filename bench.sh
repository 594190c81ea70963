#!/usr/bin/env bash
# Builds Release and runs every benchmark program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBW_BUILD_TESTS=OFF -DBW_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j "$jobs"
for program in $(find build-bench/bench -maxdepth 3 -type f -name 'bench_*' -perm -u+x | sort); do
  echo "== $program"
  "$program" "$@"
done
# The page's figures (headless Chromium) when the web build is there: ./scripts/build-web.sh.
if [ -f build-web/dist/breezeway.wasm ] && [ -d web/node_modules ]; then
  echo "== web/bench/page-figures.js"
  BW_WEB_BUILD="$PWD/build-web" node web/bench/page-figures.js
fi
