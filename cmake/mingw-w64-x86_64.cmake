# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads flavour).
# The libraries come from scripts/build-windows-deps.sh; pass their install prefixes as
# -DQUILO_DEPS_PREFIXES="a;b;..." (scripts/build-windows.sh does).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUILO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUILO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUILO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUILO_MINGW_TRIPLE}-windres)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILO_DEPS_PREFIXES)
set(CMAKE_FIND_ROOT_PATH /usr/${QUILO_MINGW_TRIPLE} ${QUILO_DEPS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must see only the Windows libraries, never the host's.
set(_quilo_pc_dirs "")
foreach(_prefix IN LISTS QUILO_DEPS_PREFIXES)
  list(APPEND _quilo_pc_dirs ${_prefix}/lib/pkgconfig)
endforeach()
string(REPLACE ";" ":" _quilo_pc_dirs "${_quilo_pc_dirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${_quilo_pc_dirs}")
set(ENV{PKG_CONFIG_PATH} "")

# Everything static: the programs must run on a bare Windows without extra DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test binaries run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
