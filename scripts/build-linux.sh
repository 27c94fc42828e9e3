#!/usr/bin/env bash
# Configures and builds the native tree in build/linux (binaries in build/linux/bin, data in build/data).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh $(grep -v '^#' scripts/linux-packages.txt)
export CCACHE_BASEDIR="$PWD"  # objects shared between checkouts of the tree
cmake -S . -B build/linux -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILO_WERROR=ON >/dev/null
cmake --build build/linux
