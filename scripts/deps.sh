#!/usr/bin/env bash
# The one list of Debian packages this project needs to build, test and run.
# Installs only what is missing, so a second run costs a few dpkg queries.
# `scripts/deps.sh fuzz` adds what `make fuzz` needs besides: clang and its
# libFuzzer and sanitizer runtimes (the tests never need them).
set -euo pipefail

packages=(
  # build tools
  build-essential cmake ninja-build ccache pkg-config git
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev openssl
  # libraries the core links against
  libboost1.74-dev libboost-filesystem1.74-dev libcurl4-openssl-dev zlib1g-dev
  nlohmann-json3-dev libssl-dev libpugixml-dev
  # drawing: fonts, images, OpenGL ES 2 through Mesa's EGL (software renderer)
  libfreetype-dev fonts-dejavu-core libpng-dev libjpeg-dev libegl-dev libgles-dev liblzma-dev
  libegl-mesa0 libgl1-mesa-dri
  # the Java side: jni.h and an in-process JVM
  openjdk-17-jdk-headless
)

fuzz_packages=(
  clang-14 libclang-rt-14-dev
)

case "${1:-}" in
  "") ;;
  fuzz) packages+=("${fuzz_packages[@]}") ;;
  *) echo "usage: scripts/deps.sh [fuzz]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "deps: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
