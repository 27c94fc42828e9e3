#!/usr/bin/env bash
# Configures and builds the native tree in build/linux (binaries in build/linux/bin, data in build/data).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh $(grep -v '^#' scripts/linux-packages.txt)
cmake -S . -B build/linux -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILO_WERROR=ON >/dev/null
cmake --build build/linux
