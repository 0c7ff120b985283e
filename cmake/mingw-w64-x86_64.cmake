# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
# Without Qt (the core build) programs are linked statically, so the .exe needs
# no MinGW DLLs. With -DWIN64_DEPS=<prefix> (the unpacked Qt, libzip and libUEMF
# for MinGW) packages are found there as well, and the programs use the MinGW
# runtime DLLs, as the Qt DLLs beside them do. Tests run under Wine when it is
# there.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(WIN64_DEPS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${WIN64_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT WIN64_DEPS)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

find_program(LAMVERA_WINE NAMES wine wine64)
if(LAMVERA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LAMVERA_WINE})
endif()
