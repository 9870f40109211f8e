// The class library's text conversions: decimal text to integer, and upper-casing of a to z.
#pragma once

#include "text/Text.h"

#include <stdexcept>

/// Raised when a text does not convert; its message is ready to be shown to the user.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The integer written in decimal in `text`: an optional sign, then digits, nothing else, within
/// the signed 32-bit range. Anything else raises EConvertError with
/// "'<text>' n'est pas une valeur entière correcte", a NUL in the text quoted as a space.
int StrToInt(const Text& text);

/// The text with the letters a to z raised; every other byte, accented letters included, is kept
/// ("être" gives "êTRE").
Text UpperCase(const Text& text);
