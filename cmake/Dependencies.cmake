# Third-party libraries.
# - Linux: Debian packages, found with pkg-config.
# - Windows cross build (mingw-w64): the same pkg-config files, from the static libraries that
#   scripts/build-windows-deps.sh builds; the toolchain file points pkg-config at them.
# - Native Windows with MSVC and vcpkg: the libraries' CMake packages. The targets below keep
#   the pkg-config names so the rest of the build is the same everywhere.
if(MSVC)
  find_package(PCRE2 CONFIG REQUIRED COMPONENTS 16BIT)
  find_package(SQLite3 REQUIRED)
  add_library(PkgConfig::PCRE2 INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::PCRE2 INTERFACE PCRE2::16BIT)
  add_library(PkgConfig::SQLITE3 INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::SQLITE3 INTERFACE SQLite::SQLite3)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-16)
  pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
endif()
find_package(pugixml REQUIRED)
if(QUILO_TESTS)
  find_package(GTest REQUIRED)
endif()
if(QUILO_BENCH AND NOT CMAKE_CROSSCOMPILING)
  find_package(benchmark REQUIRED)
endif()

if(WIN32)
  # Windows 7 is the oldest system we target. UNICODE is not defined (it names a mode of ours):
  # the Win32 code calls the wide-character functions by their W names.
  add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 NOMINMAX WIN32_LEAN_AND_MEAN)
endif()
