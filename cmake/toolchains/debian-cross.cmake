# Shared by the ARM toolchain files: Debian's cross compilers for the triple
# MORVIK_TRIPLE over the multiarch libraries of `scripts/deps.sh arm`
# (/usr/lib/<triple>, headers in /usr/include), and the test programs run
# under qemu's user-mode emulation. They run on the multiarch C library of
# the same packages (its loader is in /lib): with the cross toolchain's own
# copy as qemu's root (-L /usr/<triple>) a second thread never starts.
# That loader finds the rest where the build machine's finds its own (the
# multiarch folders are in its cache): Mesa's EGL, its vendor file and its
# software driver, and the Java VM by its absolute path, so neither
# QEMU_LD_PREFIX nor a library path is set.
# With MORVIK_CROSS_CLANG (the <triple>-clang.cmake files) clang-14 compiles
# for the triple instead, over the same libraries and the cross toolchain's
# binutils and C runtime files.
set(CMAKE_SYSTEM_NAME Linux)
if(MORVIK_CROSS_CLANG)
  set(CMAKE_C_COMPILER clang-14)
  set(CMAKE_CXX_COMPILER clang++-14)
  set(CMAKE_C_COMPILER_TARGET ${MORVIK_TRIPLE})
  set(CMAKE_CXX_COMPILER_TARGET ${MORVIK_TRIPLE})
else()
  set(CMAKE_C_COMPILER ${MORVIK_TRIPLE}-gcc)
  set(CMAKE_CXX_COMPILER ${MORVIK_TRIPLE}-g++)
  if(MORVIK_TRIPLE STREQUAL "arm-linux-gnueabihf")
    # GCC notes at every std::vector call that 32-bit ARM passed some
    # arguments differently before GCC 7.1: nothing here mixes objects of
    # both compilers.
    set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
  endif()
endif()
set(CMAKE_LIBRARY_ARCHITECTURE ${MORVIK_TRIPLE})
if(MORVIK_TRIPLE STREQUAL "arm-linux-gnueabihf")
  # Mesa's llvmpipe, as qemu-arm runs its 32-bit ARM code, samples a texel a
  # hair off its centre (a red texel beside a clear one reads 253,0,0,254),
  # so read-backs differ from x86-64 and 64-bit ARM by a step or two; softpipe,
  # Mesa's reference rasterizer, reads what they read, and starts faster under
  # emulation as it compiles no shader code.
  set(CMAKE_CROSSCOMPILING_EMULATOR env GALLIUM_DRIVER=softpipe ${MORVIK_QEMU})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MORVIK_QEMU})
endif()
# The target's Java VM (openjdk-17-jre-headless:<arch>) for the programs
# that host one; without it they are left out (MORVIK_JVM).
set(MORVIK_TARGET_JAVA_HOME /usr/lib/jvm/java-17-openjdk-${MORVIK_DEB_ARCH})

# Libraries and headers of the target only; programs (javac, pkg-config) are
# the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${MORVIK_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${MORVIK_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
