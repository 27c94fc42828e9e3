# Third-party libraries: Debian packages on Linux; for the Windows cross build the
# toolchain file points CMAKE_PREFIX_PATH / PKG_CONFIG_LIBDIR at our mingw builds.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-16)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
find_package(pugixml REQUIRED)
if(QUILO_TESTS)
  find_package(GTest REQUIRED)
endif()
if(QUILO_BENCH AND NOT CMAKE_CROSSCOMPILING)
  find_package(benchmark REQUIRED)
endif()
