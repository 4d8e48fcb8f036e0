# Shared by the ARM toolchain files: Debian's cross compilers for the triple
# MORVIK_TRIPLE over the multiarch libraries of `scripts/deps.sh arm`
# (/usr/lib/<triple>, headers in /usr/include), and the test programs run
# under qemu's user-mode emulation. They run on the multiarch C library of
# the same packages (its loader is in /lib): with the cross toolchain's own
# copy as qemu's root (-L /usr/<triple>) a second thread never starts.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${MORVIK_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${MORVIK_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${MORVIK_TRIPLE})
set(CMAKE_CROSSCOMPILING_EMULATOR ${MORVIK_QEMU})

# Libraries and headers of the target only; programs (javac, pkg-config) are
# the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${MORVIK_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${MORVIK_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
