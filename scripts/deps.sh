#!/usr/bin/env bash
# The one list of Debian packages this project needs to build, test and run.
# Installs only what is missing, so a second run costs a few dpkg queries.
# `scripts/deps.sh fuzz` adds what `make fuzz` needs besides: clang and its
# libFuzzer and sanitizer runtimes (the tests never need them).
# `scripts/deps.sh arm` adds what `make test-arm` needs: the arm64 and armhf
# cross compilers, user-mode emulation, and the same development libraries
# for both architectures.
set -euo pipefail

# Libraries the core and its tests link against; `arm` installs these again
# for each foreign architecture.
dev_libs=(
  libgtest-dev libgmock-dev
  libboost1.74-dev libboost-filesystem1.74-dev libcurl4-openssl-dev zlib1g-dev
  libssl-dev libpugixml-dev
  libfreetype-dev libpng-dev libjpeg-dev libegl-dev libgles-dev liblzma-dev
)

packages=(
  # build tools (time: /usr/bin/time for scripts/build-cost.sh)
  build-essential cmake ninja-build ccache pkg-config git time
  # tests and benchmarks
  libbenchmark-dev openssl
  # libraries the core links against
  "${dev_libs[@]}" nlohmann-json3-dev
  # drawing: fonts and OpenGL ES 2 through Mesa's EGL (software renderer)
  fonts-dejavu-core libegl-mesa0 libgl1-mesa-dri
  # the Java side: jni.h and an in-process JVM
  openjdk-17-jdk-headless
  # the host's window (SDL2 with OpenGL ES 2) and its test on a virtual display
  libsdl2-dev xvfb xdotool
)

# What the tests load at run time under emulation, for each ARM architecture:
# Mesa's EGL and its software GL driver, as on the build machine, and the
# architecture's Java VM (libjvm) for the programs that host one. The VM has
# to be the same version as the build machine's JDK (both are Multi-Arch:
# same), so apt may upgrade that JDK along with it.
arm_runtime=(
  libegl-mesa0 libgl1-mesa-dri openjdk-17-jre-headless
)

fuzz_packages=(
  clang-14 libclang-rt-14-dev
)

case "${1:-}" in
  "") ;;
  fuzz) packages+=("${fuzz_packages[@]}") ;;
  arm)
    packages+=(crossbuild-essential-arm64 crossbuild-essential-armhf qemu-user)
    for arch in arm64 armhf; do
      packages+=("${dev_libs[@]/%/:$arch}" "${arm_runtime[@]/%/:$arch}")
    done
    ;;
  *) echo "usage: scripts/deps.sh [fuzz|arm]" >&2; exit 2 ;;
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
if [ "${1:-}" = arm ]; then
  for arch in arm64 armhf; do
    dpkg --print-foreign-architectures | grep -qx "$arch" || "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
  done
fi
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
