# Turns the catalogue text file into a C++ source holding its bytes, so the program reads no file
# at run time. Run as: cmake -DINPUT=... -DOUTPUT=... -P EmbedCatalogue.cmake
file(READ "${INPUT}" bytes HEX)
string(LENGTH "${bytes}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
    "// Generated from resources/catalogue.txt; do not edit.\n"
    "#include \"catalogue/CatalogueSource.h\"\n\n"
    "namespace {\nconstexpr unsigned char bytes[] = {${bytes}0x00};\n}  // namespace\n\n"
    "std::string_view ShippedCatalogueSource() {\n"
    "    return {reinterpret_cast<const char*>(bytes), ${size}};\n}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
