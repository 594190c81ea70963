#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and plays it. Without a display it runs
# the headless autopilot race and prints its report. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

# ./run.sh web: the game in the browser, served on http://127.0.0.1:8080/.
if [ "${1:-}" = "web" ]; then
  shift
  ./scripts/build-web.sh build-web
  exec python3 scripts/serve-web.py build-web/dist "$@"
fi

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBW_BUILD_TESTS=OFF -DBW_BUILD_BENCH=OFF >/dev/null
cmake --build build-release -j "$jobs" --target breezeway

game=build-release/app/breezeway
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
echo "No display found: running the headless autopilot race." >&2
# The defaults of a headless run, each unless the arguments give it already.
defaults=()
for option in --headless --autoplay; do
  [[ " $* " == *" $option "* ]] || defaults+=("$option")
done
[[ " $* " == *" --seconds"* ]] || defaults+=(--seconds 120)
exec "$game" "${defaults[@]}" "$@"
