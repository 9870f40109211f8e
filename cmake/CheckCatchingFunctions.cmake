# Fails the browser build when a function named in cmake/Emscripten.cmake's
# VERBES_CATCHING_FUNCTIONS is no longer in the libraries: renamed, or its parameters changed, it
# would catch nothing, and the program would stop at the first bad input instead of saying so.
# Run with -DNM=<llvm-nm> -DLIBRARIES=<a;b> -DFUNCTIONS=<f;g>.
execute_process(COMMAND ${NM} --defined-only ${LIBRARIES} OUTPUT_VARIABLE symbols
    COMMAND_ERROR_IS_FATAL ANY)
foreach(function IN LISTS FUNCTIONS)
    string(FIND "${symbols}" " ${function}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${function}, which catches exceptions in the browser build, is in "
            "none of ${LIBRARIES}: give VERBES_CATCHING_FUNCTIONS in cmake/Emscripten.cmake its "
            "new name (llvm-nm shows it).")
    endif()
endforeach()
