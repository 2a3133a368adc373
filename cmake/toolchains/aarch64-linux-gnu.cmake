# Cross build for aarch64 Linux (64-bit Arm: long double is IEEE binary128)
# with Debian's aarch64-linux-gnu cross compilers, which .ci/install-cross-tools installs. The target
# programs, tests included, run under qemu-aarch64 with the target's libraries from the cross tree.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(cross_triplet aarch64-linux-gnu)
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
find_program(cross_emulator NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_emulator} -L ${cross_root} -E LD_LIBRARY_PATH=${cross_root}/lib)
