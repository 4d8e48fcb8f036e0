# 64-bit ARM, the phones' main ABI: `make test-arm` builds in build/aarch64-linux-gnu.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(MORVIK_TRIPLE aarch64-linux-gnu)
set(MORVIK_DEB_ARCH arm64)
set(MORVIK_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
