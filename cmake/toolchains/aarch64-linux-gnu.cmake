# Cross build for aarch64 Linux (64-bit Arm: long double is IEEE binary128)
# with Debian's aarch64-linux-gnu cross compilers, which .ci/install-cross-tools installs. The target
# programs, tests included, run under qemu-aarch64 with the target's libraries from the cross tree.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(cross_triplet aarch64-linux-gnu)
set(cross_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
