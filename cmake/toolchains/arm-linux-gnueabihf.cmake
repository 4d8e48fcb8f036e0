# 32-bit ARM with hardware floating point (size_t and long are 32 bits, plain
# char is unsigned): `make test-arm` builds in build/arm-linux-gnueabihf.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(MORVIK_TRIPLE arm-linux-gnueabihf)
set(MORVIK_DEB_ARCH armhf)
set(MORVIK_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
