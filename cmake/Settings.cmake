# The program's few settings: where learners send remarks, where new versions are found, and the
# publisher shown in the main window's caption. They are build settings, fixed into the program.
set(VERBES_CONTACT_EMAIL "verbes-irreguliers@example.org" CACHE STRING
    "Contact e-mail address shown in the about text and in the loading warning")
set(VERBES_WEB_ADDRESS "https://verbes-irreguliers.example.org/" CACHE STRING
    "Web address where the latest version is offered")
set(VERBES_PUBLISHER "Éditions Orvane" CACHE STRING
    "Publisher's notice shown in the main window's caption")
# Desktops find the program's entry, icon and software-centre page under this reverse-domain name.
set(VERBES_DESKTOP_ID "org.example.verbes_irreguliers" CACHE STRING
    "Desktop id: the name of the desktop entry, the icon and the metainfo file")
set(VERBES_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
set(VERBES_EXECUTABLE verbes-irreguliers)
# The sizes of resources/icons/verbes-irreguliers-<size>.png, drawn by scripts/icons.sh.
set(VERBES_ICON_SIZES 16 32 48 64 128 256)

configure_file(${CMAKE_CURRENT_LIST_DIR}/../resources/Settings.h.in
    ${CMAKE_BINARY_DIR}/generated/resources/Settings.h @ONLY)
add_library(verbes_settings INTERFACE)
target_include_directories(verbes_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)

# Windows reads the program's manifest from its resources (resources/VersionInfo.rc.in).
if(WIN32)
    set(VERBES_MANIFEST_FILE ${CMAKE_BINARY_DIR}/generated/resources/${VERBES_EXECUTABLE}.manifest)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/../resources/verbes-irreguliers.manifest.in
        ${VERBES_MANIFEST_FILE} @ONLY)
endif()
