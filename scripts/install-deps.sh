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
  # the sanitizer build of test.sh and fuzz.sh: clang with libFuzzer, the sanitizer runtimes
  # and the stack trace symbolizer
  clang-16 libclang-rt-16-dev llvm-16
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  run() { "$@"; }
elif command -v sudo >/dev/null 2>&1; then
  run() { sudo "$@"; }
else
  echo "install-deps: missing packages (${missing[*]}) and no root or sudo to install them" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
run apt-get update -qq >/dev/null || true
run apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
