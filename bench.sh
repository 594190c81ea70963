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
