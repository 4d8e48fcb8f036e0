# The same ABI built by clang-14 (the Android toolchain's compiler) against
# the same Debian libraries: `make test-arm ARM_CC=clang` builds in
# build/arm-linux-gnueabihf-clang.
set(MORVIK_CROSS_CLANG ON)
include(${CMAKE_CURRENT_LIST_DIR}/arm-linux-gnueabihf.cmake)
