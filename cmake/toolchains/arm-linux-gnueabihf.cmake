# 32-bit ARM with hardware floating point (size_t and long are 32 bits, plain
# char is unsigned): `make test-arm` builds in build/arm-linux-gnueabihf.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(MORVIK_TRIPLE arm-linux-gnueabihf)
set(MORVIK_QEMU qemu-arm)
# GCC notes at every std::vector call that 32-bit ARM passed some arguments
# differently before GCC 7.1: nothing here mixes objects of both compilers.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
