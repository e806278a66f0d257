# A build for ARM64 Linux with Debian's cross compiler (g++-aarch64-linux-gnu).
# The tests run through qemu's user-mode emulator, named here because no
# binfmt handler is assumed to run ARM64 programs by themselves:
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
#         -DGTest_DIR=<GoogleTest built with this file>/lib/cmake/GTest
# .ci/arm64 does all of it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# GCC notes that it passes some pairs of doubles as GCC 10 began to; every
# part of the program is built by this one compiler.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

set(ZELVARONIC_ARM64_SYSROOT /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${ZELVARONIC_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The emulator finds the ARM64 C and C++ runtimes under the sysroot.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${ZELVARONIC_ARM64_SYSROOT})
