# Cross toolchain for the 32-bit Windows deliverables. The posix variants are
# needed: the win32 ones have no std::mutex, which GoogleTest uses.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_ASM_COMPILER i686-w64-mingw32-gcc-posix)
# The target's headers and libraries: Debian's place unless BREVINT_MINGW_ROOT (in the
# environment) names another.
if(DEFINED ENV{BREVINT_MINGW_ROOT})
  set(CMAKE_FIND_ROOT_PATH $ENV{BREVINT_MINGW_ROOT})
else()
  set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Tests and the simulator run under Wine through this wrapper.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
