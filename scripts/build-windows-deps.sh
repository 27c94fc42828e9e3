#!/usr/bin/env bash
# Builds the third-party libraries of the Windows cross build (SQLite, PCRE2 with the 16-bit
# library and JIT, pugixml, GoogleTest) from Debian's source packages with the mingw-w64
# toolchain, as static libraries. Each goes into its own folder of a cache outside the tree,
# keyed by the source package's version; a library already in the cache is not built again.
# Prints the install prefix of every library, one a line (for -DQUILO_DEPS_PREFIXES).
# Cache root: $QUILO_DEPS_CACHE, else ~/.cache/quilo-deps.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
TOOLCHAIN=$ROOT/cmake/mingw-w64-x86_64.cmake
CACHE=${QUILO_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quilo-deps}
JOBS=${QUILO_JOBS:-2}
PACKAGES=(sqlite3 pcre2 pugixml googletest)

log() { echo "build-windows-deps: $*" >&2; }

"$ROOT/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix dpkg-dev cmake ninja-build tcl pkg-config >&2

# apt-get source needs a deb-src entry; add one for the configured suite when there is none.
ensure_deb_src() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  local suite
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  log "adding a deb-src entry for $suite"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO tee /etc/apt/sources.list.d/quilo-deb-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  $SUDO apt-get update -qq >&2
}

# The version apt-get source would fetch, taken from the name of its .dsc file.
source_version() {
  apt-get source --print-uris "$1" 2>/dev/null | awk '$2 ~ /\.dsc$/ { print $2 }' |
    sed -E "s/^$1_//; s/\.dsc$//"
}

cmake_build() { # source-dir prefix extra-cmake-args...
  local src=$1 prefix=$2; shift 2
  cmake -S "$src" -B "$src/_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    "$@" >&2
  cmake --build "$src/_build" -j "$JOBS" >&2
  cmake --install "$src/_build" >&2
}

build_sqlite3() { # Debian ships the full tree; generate the amalgamation, then cross-compile it.
  local src=$1 prefix=$2 gen=$1/_amalgamation
  mkdir -p "$gen" "$prefix/lib/pkgconfig" "$prefix/include"
  (cd "$gen" && "$src/configure" --disable-tcl >/dev/null && make -s sqlite3.c >&2)
  local cc=x86_64-w64-mingw32-gcc-posix
  $cc -O2 -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_FTS5 -c "$gen/sqlite3.c" -o "$gen/sqlite3.o"
  x86_64-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" "$gen/sqlite3.o"
  cp "$gen/sqlite3.h" "$src/src/sqlite3ext.h" "$prefix/include/"
  local version
  version=$(cat "$src/VERSION")
  cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
PC
}

build_pcre2() {
  cmake_build "$1" "$2" -DPCRE2_BUILD_PCRE2_8=OFF -DPCRE2_BUILD_PCRE2_16=ON \
    -DPCRE2_SUPPORT_JIT=ON -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF
  # A static PCRE2 must be compiled against with PCRE2_STATIC; its CMake leaves that out.
  sed -i -E 's/^(Cflags:.*)$/\1 -DPCRE2_STATIC/' "$2/lib/pkgconfig/libpcre2-16.pc"
}

build_pugixml() { cmake_build "$1" "$2" -DPUGIXML_BUILD_TESTS=OFF; }

build_googletest() { cmake_build "$1" "$2" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON; }

ensure_deb_src
mkdir -p "$CACHE"
for pkg in "${PACKAGES[@]}"; do
  version=$(source_version "$pkg")
  [ -n "$version" ] || { log "no source package found for $pkg"; exit 1; }
  prefix=$CACHE/$pkg-$version
  if [ ! -f "$prefix/.complete" ]; then
    log "building $pkg $version for Windows into $prefix"
    rm -rf "$prefix"
    work=$(mktemp -d "$CACHE/.work-$pkg.XXXXXX")
    (cd "$work" && apt-get source -qq "$pkg" >/dev/null 2>&1) ||
      (cd "$work" && apt-get source "$pkg" >&2)
    src=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    "build_$pkg" "$src" "$prefix"
    touch "$prefix/.complete"
    rm -rf "$work"
  fi
  echo "$prefix"
done
