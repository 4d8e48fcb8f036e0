# The same ABI built by clang-14 (the Android toolchain's compiler) against
# the same Debian libraries: `make test-arm ARM_CC=clang` builds in
# build/aarch64-linux-gnu-clang.
set(MORVIK_CROSS_CLANG ON)
include(${CMAKE_CURRENT_LIST_DIR}/aarch64-linux-gnu.cmake)
