# Checks the Windows executable as Explorer and Windows read it: its version record (the numbers
# and the texts), its manifest, the DLLs it imports (the system's only, the run-times being linked
# in) and its size. Run as: cmake -DEXECUTABLE=... -DVERSION=1.4.0.0 -DWRESTOOL=... -DOBJDUMP=...
# -DXMLLINT=... -DWORK_DIR=... -P CheckExecutable.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")
function(fail message)
    set(failures "${failures}\n  ${message}" PARENT_SCOPE)
endfunction()

# The lower-case hex of `text` as UTF-16LE, the resources' encoding; ASCII only.
function(utf16_hex text out)
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" "\\100" hex "${hex}")
    set(${out} ${hex} PARENT_SCOPE)
endfunction()

# The resource of `type` (a number) as one hex string; empty when there is none.
function(read_resource type out)
    file(MAKE_DIRECTORY ${WORK_DIR})
    set(file ${WORK_DIR}/resource-${type}.bin)
    file(REMOVE ${file})
    execute_process(COMMAND ${WRESTOOL} --extract --raw --type=${type} ${EXECUTABLE}
        OUTPUT_FILE ${file} RESULT_VARIABLE result)
    set(hex "")
    if(result EQUAL 0)
        file(READ ${file} hex HEX)
    endif()
    set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# The version record: the fixed part after its signature 0xFEEF04BD (a structure version, then the
# file version's high and low words, each pair little-endian), and the texts.
read_resource(16 version)
string(REPLACE "." ";" numbers ${VERSION})
list(GET numbers 0 major)
list(GET numbers 1 minor)
list(GET numbers 2 patch)
list(GET numbers 3 tweak)
math(EXPR high "(${major} << 16) | ${minor}" OUTPUT_FORMAT HEXADECIMAL)
math(EXPR low "(${patch} << 16) | ${tweak}" OUTPUT_FORMAT HEXADECIMAL)
function(little_endian_hex value out)
    string(SUBSTRING "${value}" 2 -1 digits)
    string(LENGTH "${digits}" length)
    while(length LESS 8)
        string(PREPEND digits 0)
        math(EXPR length "${length} + 1")
    endwhile()
    string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" bytes "${digits}")
    string(TOLOWER "${bytes}" bytes)
    set(${out} ${bytes} PARENT_SCOPE)
endfunction()
little_endian_hex(${high} highHex)
little_endian_hex(${low} lowHex)
if(version STREQUAL "")
    fail("there is no version record")
else()
    if(NOT version MATCHES "bd04effe........${highHex}${lowHex}${highHex}${lowHex}")
        fail("the file and product versions are not ${VERSION}")
    endif()
    foreach(field IN ITEMS "FileVersion" "ProductVersion" "Comments")
        set(value ${VERSION})
        if(field STREQUAL "Comments")
            set(value "Gratuiciel")
        endif()
        utf16_hex("${field}" fieldHex)
        utf16_hex("${value}" valueHex)
        # The key, its NUL and padding to 32 bits, then the value.
        if(NOT version MATCHES "${fieldHex}(0000)+${valueHex}0000")
            fail("the version record's ${field} is not \"${value}\"")
        endif()
    endforeach()
endif()

# The manifest (resource type 24): well-formed, since Windows refuses to start a program whose
# manifest is not (wine does not), and asking for version 6 of the common controls and the scale
# awareness.
read_resource(24 manifest)
if(manifest STREQUAL "")
    fail("there is no manifest")
else()
    execute_process(COMMAND ${XMLLINT} --noout ${WORK_DIR}/resource-24.bin
        ERROR_VARIABLE xmlErrors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        fail("the manifest is not well-formed XML: ${xmlErrors}")
    endif()
endif()
set(expected
    "Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""
    "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>")
foreach(text IN LISTS expected)
    string(HEX "${text}" textHex)
    if(NOT manifest MATCHES "${textHex}")
        fail("the manifest lacks ${text}")
    endif()
endforeach()
# The layout follows the scale the program starts with: a window aware of each monitor's scale
# would keep that layout on a monitor of another scale, too small or too large there.
string(HEX "dpiAwareness" perMonitorHex)
if(manifest MATCHES "${perMonitorHex}")
    fail("the manifest asks for each monitor's scale, which the layout does not follow")
endif()

# Imports: only DLLs every Windows has.
set(systemDlls
    advapi32 comctl32 comdlg32 dwmapi gdi32 imm32 kernel32 msftedit msvcrt ole32 oleacc oleaut32
    riched20 shcore shell32 shlwapi user32 uxtheme version winmm)
execute_process(COMMAND ${OBJDUMP} -p ${EXECUTABLE} OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    fail("objdump cannot read the executable")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(imports STREQUAL "")
    fail("objdump lists no imported DLL")
endif()
foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: (.+)\\.[dD][lL][lL]$" "\\1" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST systemDlls)
        fail("it imports ${dll}.dll, which Windows does not have")
    endif()
endforeach()

file(SIZE ${EXECUTABLE} size)
if(size GREATER_EQUAL 2097152)
    fail("it takes ${size} bytes, 2 MB or more")
endif()

if(failures)
    message(FATAL_ERROR "The executable ${EXECUTABLE}:${failures}")
endif()
message(STATUS "The executable: ${size} bytes, imports ${imports}")
