# Installs the build into PREFIX and checks what desktops need of it: the program, its desktop
# entry, its metainfo and its icons, each where the freedesktop.org standards look, each naming the
# others rightly. Run as: cmake -DBUILD_DIR=... -DPREFIX=... -DDESKTOP_ID=... -DVERSION_TEXT=...
# -DICON_SIZES=16;32;... -DAPPSTREAMCLI=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(failures "")
function(fail message)
    set(failures "${failures}\n  ${message}" PARENT_SCOPE)
endfunction()

set(share ${PREFIX}/share)
set(desktopFile ${share}/applications/${DESKTOP_ID}.desktop)
set(metainfoFile ${share}/metainfo/${DESKTOP_ID}.metainfo.xml)
foreach(file ${desktopFile} ${metainfoFile} ${share}/icons/hicolor/scalable/apps/${DESKTOP_ID}.svg)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# Each size folder holds a picture of that size: the PNG header gives width and height, as 32-bit
# big-endian numbers.
foreach(size IN LISTS ICON_SIZES)
    set(png ${share}/icons/hicolor/${size}x${size}/apps/${DESKTOP_ID}.png)
    if(NOT EXISTS ${png})
        fail("not installed: ${png}")
        continue()
    endif()
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 widthHex)
    string(SUBSTRING "${header}" 8 8 heightHex)
    math(EXPR width "0x${widthHex}")
    math(EXPR height "0x${heightHex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        fail("${png} is ${width}x${height}, not ${size}x${size}")
    endif()
endforeach()

file(STRINGS ${desktopFile} execLine REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${execLine}")
if(NOT EXISTS ${PREFIX}/bin/${program})
    fail("the entry's Exec names ${program}, not an installed program")
endif()
file(STRINGS ${desktopFile} iconLine REGEX "^Icon=")
if(NOT iconLine STREQUAL "Icon=${DESKTOP_ID}")
    fail("the entry's ${iconLine} is not the installed icon ${DESKTOP_ID}")
endif()

file(READ ${metainfoFile} metainfo)
string(FIND "${metainfo}" "<launchable type=\"desktop-id\">${DESKTOP_ID}.desktop</launchable>" at)
if(at EQUAL -1)
    fail("the metainfo does not launch ${DESKTOP_ID}.desktop")
endif()
string(REGEX MATCH "<release version=\"([^\"]*)\"" newest "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION_TEXT)
    fail("the newest release is ${CMAKE_MATCH_1}, not this version, ${VERSION_TEXT}")
endif()

# What a software centre reads of the installed tree: the metainfo with its desktop entry and icon.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --pedantic ${PREFIX}
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR report MATCHES "(^|\n)[EWIP]: ")
    fail("appstreamcli validate-tree finds fault with the installed tree:\n${report}")
endif()

if(failures)
    message(FATAL_ERROR "The install does not suit desktops:${failures}")
endif()
