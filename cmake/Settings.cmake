# The program's few settings: where learners send remarks, where new versions are found, and the
# publisher shown in the main window's caption. They are build settings, fixed into the program.
set(VERBES_CONTACT_EMAIL "verbes-irreguliers@example.org" CACHE STRING
    "Contact e-mail address shown in the about text and in the loading warning")
set(VERBES_WEB_ADDRESS "https://verbes-irreguliers.example.org/" CACHE STRING
    "Web address where the latest version is offered")
set(VERBES_PUBLISHER "Éditions Orvane" CACHE STRING
    "Publisher's notice shown in the main window's caption")
set(VERBES_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/../resources/Settings.h.in
    ${CMAKE_BINARY_DIR}/generated/resources/Settings.h @ONLY)
add_library(verbes_settings INTERFACE)
target_include_directories(verbes_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
