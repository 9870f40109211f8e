# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the POSIX threads variant, which
# std::thread and std::mutex need). Everything is linked statically, the C++ and GCC run-times and
# winpthread too, so that the program is one .exe that needs no DLL beside it; wine runs the
# built tests (ctest, gtest's test discovery). Used by the `windows` preset of CMakePresets.json.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingwTriple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingwTriple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingwTriple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingwTriple}-windres)

# Libraries and headers from the Windows side only; programs run at build time from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingwTriple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# What is shipped carries no symbol table, which would triple its size.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -s)
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT -s)

# Wine's loader is linked at a fixed address below 2 GB and maps the shared user data at another
# fixed address just under 2 GB; Debian's wine has no preloader to keep that place free, and the
# kernel puts the loader's heap anywhere in the 1 GB above it, so about one start in a few
# thousand fails ("failed to map the shared user data", status 1, nothing printed under
# WINEDEBUG=-all). Started without address randomization, the heap follows the loader at once.
find_program(VERBES_WINE wine REQUIRED)
find_program(VERBES_SETARCH setarch REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VERBES_SETARCH} -R ${VERBES_WINE})
