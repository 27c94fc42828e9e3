#!/usr/bin/env bash
# Cross-builds the Windows programs into build/windows (binaries in build/windows/bin):
# quilo.exe, quilo-cli.exe and the test binaries, which CTest runs under Wine; and the installer
# build/windows/Quilo-<version>-setup.exe (NSIS).
# The Windows build uses the data files and the user guide of the Linux build (build/data,
# build/doc), so build that first.
set -euo pipefail
cd "$(dirname "$0")/.."
# librsvg2-bin and icoutils render the pictures of quilo.exe from their vector sources.
scripts/install-deps.sh g++-mingw-w64-x86-64-posix cmake ninja-build pkg-config nsis ccache librsvg2-bin icoutils
scripts/install-deps.sh --with-recommends wine wine64
prefixes=$(scripts/build-windows-deps.sh | paste -sd ';')
export CCACHE_BASEDIR="$PWD"
cmake -S . -B build/windows -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DQUILO_DEPS_PREFIXES="$prefixes" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILO_WERROR=ON >/dev/null
cmake --build build/windows -j "${QUILO_JOBS:-2}"
