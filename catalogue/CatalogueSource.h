// The catalogue file's bytes, embedded into the program at build time.
#pragma once

#include <string_view>

/// The whole of resources/catalogue.txt as it was when the program was built.
std::string_view ShippedCatalogueSource();
