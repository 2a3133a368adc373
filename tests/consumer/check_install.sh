#!/usr/bin/env bash
# Installs a configured and built tree into a temporary prefix, then configures, builds and runs
# the consumer project in this folder against that prefix alone. Also checks that the package
# turns away a version it is not compatible with. Exits non-zero when any step fails.
#
#   check_install.sh BUILD_DIR [CXX_COMPILER [CXX_FLAGS]]
#
# Give the compiler and flags the tree was built with when they matter to linking (a sanitizer
# build's library needs the sanitizer runtime in the consumer too).
set -euo pipefail

if (($# < 1 || $# > 3)); then
  echo "usage: $0 BUILD_DIR [CXX_COMPILER [CXX_FLAGS]]" >&2
  exit 2
fi
build_dir=$1
consumer_source=$(cd "$(dirname "$0")" && pwd)
compiler_options=()
if (($# >= 2)) && [[ -n $2 ]]; then compiler_options+=("-DCMAKE_CXX_COMPILER=$2"); fi
if (($# >= 3)); then compiler_options+=("-DCMAKE_CXX_FLAGS=$3"); fi

work=$(mktemp -d "${TMPDIR:-/tmp}/long_fixed_install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
  echo "check_install: $*" >&2
  exit 1
}

echo "== install $build_dir into $prefix"
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }

# Only the temporary prefix may provide the package: no package registries, no system prefix.
find_options=(
  "-DCMAKE_PREFIX_PATH=$prefix"
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
  -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF
  -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
)

echo "== configure the consumer"
cmake -S "$consumer_source" -B "$work/consumer" -DCMAKE_BUILD_TYPE=Release \
  "${find_options[@]}" "${compiler_options[@]}" >"$work/configure.log" ||
  { cat "$work/configure.log" >&2; fail "the consumer does not configure against $prefix"; }
package_dir=$(sed -n 's/^long_fixed_DIR:PATH=//p' "$work/consumer/CMakeCache.txt")
[[ $package_dir == "$prefix"/* ]] || fail "long_fixed was found in '$package_dir', not under $prefix"

echo "== build the consumer"
cmake --build "$work/consumer" >"$work/build.log" ||
  { cat "$work/build.log" >&2; fail "the consumer does not build"; }

echo "== run the consumer"
"$work/consumer/long_fixed_consumer" || fail "the consumer failed"

echo "== ask for an incompatible version"
if cmake -S "$consumer_source" -B "$work/consumer-2" -DLONG_FIXED_REQUESTED_VERSION=2.0 \
  "${find_options[@]}" "${compiler_options[@]}" >"$work/configure-2.log" 2>&1; then
  fail "find_package(long_fixed 2.0) was accepted"
fi
# The refusal names the installed version, which only the version file provides.
grep -q "long_fixed-config.cmake, version: [0-9]" "$work/configure-2.log" ||
  { cat "$work/configure-2.log" >&2; fail "version 2.0 was refused for an unexpected reason"; }

echo "check_install: the installed package builds and runs a consumer"
