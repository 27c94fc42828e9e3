#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly, in the project's own Wine prefix
# ($WINEPREFIX, else build/windows/wineprefix). CTest uses it to run the Windows test binaries.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$ROOT/build/windows/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$WINEPREFIX"
exec wine "$@"
