# Sanitized builds: a memory error, a leak or undefined behaviour stops the program with a report,
# so a test that meets one fails. Included before the folders, so every target
# gets the same instrumentation.
if(VERBES_SANITIZE)
    if(MSVC)
        message(FATAL_ERROR "The sanitized builds need GCC or clang")
    endif()
    set(sanitizerOptions
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_compile_options(${sanitizerOptions})
    add_link_options(${sanitizerOptions})
endif()

