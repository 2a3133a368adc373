# Cross build for i686 Linux (32-bit x86: long double is the x87 80-bit format, no __int128)
# with Debian's i686-linux-gnu cross compilers, which .ci/install-cross-tools installs. The target
# programs, tests included, run under qemu-i386 with the target's libraries from the cross tree.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(cross_triplet i686-linux-gnu)
set(cross_qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
