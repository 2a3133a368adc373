# The part of the cross builds that is the same for every target: Debian's cross compilers for
# the triplet cross_triplet, the target's headers and libraries from /usr/<triplet>, and its
# programs run under the qemu-user emulator cross_qemu. The target's toolchain file sets those
# two and CMAKE_SYSTEM_PROCESSOR, then includes this file.
set(CMAKE_SYSTEM_NAME Linux)
set(cross_root /usr/${cross_triplet})

# C is there for GoogleTest when it is built from source; the project itself is C++ only.
set(CMAKE_C_COMPILER ${cross_triplet}-gcc-12)
set(CMAKE_CXX_COMPILER ${cross_triplet}-g++-12)

# Headers, libraries and packages of the target only; build tools of the host.
set(CMAKE_FIND_ROOT_PATH ${cross_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Used by add_test and gtest_discover_tests, so that CTest and the test listing run under qemu.
# LD_LIBRARY_PATH keeps the target's loader off the host's ld.so.cache, which may list another
# build of the target's libc (for i686, Debian's libc6-i386 in /lib32); a loader and a libc from
# two builds do not work together (fork() hangs in the child).
find_program(cross_emulator NAMES ${cross_qemu} ${cross_qemu}-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_emulator} -L ${cross_root} -E LD_LIBRARY_PATH=${cross_root}/lib)
