#!/usr/bin/env bash
# Installs, with apt, whichever of the named Debian packages are missing (quietly).
# Usage: scripts/install-deps.sh [--with-recommends] PACKAGE...
# Wine needs its recommended libraries (X extensions, fonts) to behave as it does on a desktop.
set -euo pipefail
recommends=--no-install-recommends
if [ "${1:-}" = "--with-recommends" ]; then recommends=""; shift; fi
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq $recommends "${missing[@]}" >/dev/null
