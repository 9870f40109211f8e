# Sanitized builds: a memory error, a leak or undefined behaviour stops the program with a report,
# so a test or a fuzz run that meets one fails. Included before the folders, so every target gets
# the same instrumentation.
if(VERBES_SANITIZE OR VERBES_BUILD_FUZZERS)
    if(MSVC)
        message(FATAL_ERROR "The sanitized builds need GCC or clang")
    endif()
    set(sanitizerOptions
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_compile_options(${sanitizerOptions})
    add_link_options(${sanitizerOptions})
endif()

if(VERBES_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "The fuzz targets need clang's libFuzzer: -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Coverage feedback from every library a fuzz target links; the targets add libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
