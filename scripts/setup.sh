#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with (among
# them Mesa's EGL and GL drivers with llvmpipe, so that the OpenGL backend
# runs without a GPU, libepoxy, Xvfb for the window test, and clang's
# Python binding for scripts/check_filled_state.py).
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format pkg-config ccache lld
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libzip-dev zipcmp zipmerge ziptool libsqlite3-dev nlohmann-json3-dev
  libcurl4-openssl-dev libssl-dev libasio-dev
  libfreetype-dev libfontconfig-dev fonts-wqy-microhei libstb-dev libsdl2-dev libx11-dev
  libtinygltf-dev
  libepoxy-dev libegl-dev libegl-mesa0 libglx-mesa0 libgl1-mesa-dri xvfb xauth
  libprotobuf-dev libprotoc-dev protobuf-compiler
  libicu-dev
  python3 python3-clang-14
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
