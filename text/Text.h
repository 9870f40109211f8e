// The program's text type: 8-bit, length-counted, compared byte for byte.
#pragma once

#include <string>

/// Catalogue and user texts are UTF-8 bytes; equality is exact (case, accents and spaces count).
using Text = std::string;
