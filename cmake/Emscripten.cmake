# Cross-builds the program for the browser with Debian's emscripten: C++ to WebAssembly, the class
# library's web backend over the page. Used by the `web` preset of CMakePresets.json.
#
# emscripten keeps its built system libraries in a cache; each build folder has its own, seeded
# with links to the libraries Debian ships prebuilt, so that parallel builds and a fresh clone
# neither fight over one cache nor rebuild what is there.
if(NOT DEFINED VERBES_EMSCRIPTEN_CACHE)
    set(VERBES_EMSCRIPTEN_CACHE ${CMAKE_BINARY_DIR}/emscripten-cache)
endif()
# The compiler checks build projects of their own, which read this file again with their folder.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VERBES_EMSCRIPTEN_CACHE)
set(shippedCache /usr/share/emscripten/cache)
if(NOT EXISTS ${VERBES_EMSCRIPTEN_CACHE}/sysroot_install.stamp AND EXISTS ${shippedCache}/sysroot)
    file(MAKE_DIRECTORY ${VERBES_EMSCRIPTEN_CACHE})
    execute_process(COMMAND cp -rs ${shippedCache}/sysroot ${VERBES_EMSCRIPTEN_CACHE}/
        COMMAND_ERROR_IS_FATAL ANY)
    file(COPY ${shippedCache}/sysroot_install.stamp DESTINATION ${VERBES_EMSCRIPTEN_CACHE})
endif()
set(ENV{EM_CACHE} ${VERBES_EMSCRIPTEN_CACHE})
# emscripten finds acorn through node's path where node is not Debian's own.
if(NOT DEFINED ENV{NODE_PATH} AND EXISTS /usr/share/nodejs)
    set(ENV{NODE_PATH} /usr/share/nodejs)
endif()

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The build's own commands run without this file's environment: they are given it.
set(buildEnvironment ${CMAKE_COMMAND} -E env EM_CACHE=${VERBES_EMSCRIPTEN_CACHE})
if(DEFINED ENV{NODE_PATH})
    list(APPEND buildEnvironment NODE_PATH=$ENV{NODE_PATH})
endif()
set(CMAKE_CXX_COMPILER_LAUNCHER ${buildEnvironment})
set(CMAKE_CXX_LINKER_LAUNCHER ${buildEnvironment})
# An exception is thrown through JavaScript, and a function that would catch one, or clean up as
# one passes, makes each of its calls through JavaScript too, which costs the program a third of
# its time. The program catches in two places alone: an event handler's exception is shown and
# the program carries on (RunHandler), and a failed start-up is shown (RunProgram); elsewhere
# nothing is cleaned up as an exception passes, which leaves only memory, and the program does
# not live on after one but in those two. The tests catch everywhere, as GoogleTest does.
set(VERBES_CATCHING_FUNCTIONS
    _Z10RunHandlerRKNSt3__28functionIFvvEEE
    _Z10RunProgramiPPcPFRK9CataloguevE)
if(VERBES_BUILD_TESTS)
    set(exceptions -fexceptions)
else()
    list(JOIN VERBES_CATCHING_FUNCTIONS "," catching)
    set(exceptions "-sEXCEPTION_CATCHING_ALLOWED=[${catching}]")
endif()
# The standard library gets the range algorithms it lacks.
set(CMAKE_CXX_FLAGS_INIT "${exceptions} -include ${CMAKE_CURRENT_LIST_DIR}/EmscriptenRanges.h")
set(CMAKE_EXE_LINKER_FLAGS_INIT ${exceptions})
