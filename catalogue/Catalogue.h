// The numbered texts that hold the column titles, the verb records and the notes.
#pragma once

#include "text/Text.h"

#include <map>
#include <stdexcept>
#include <string_view>

/// Raised when a catalogue source has a line that is neither blank, a comment nor
/// "number<TAB>text".
class CatalogueSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Numbered texts read from a catalogue source: one entry per line, the decimal number, one tab,
/// the text to the end of the line; blank lines and lines starting with '#' are skipped.
class Catalogue {
public:
    static Catalogue FromSource(std::string_view source);

    /// The entry's text, or the empty text when the number has no entry.
    Text EntryText(int number) const;

    const std::map<int, Text>& Entries() const { return entries; }

private:
    std::map<int, Text> entries;
};

/// The catalogue compiled into the program.
const Catalogue& ShippedCatalogue();

/// The shipped catalogue's entry `number`, or the empty text when there is none.
Text CatalogueText(int number);

namespace catalogue {
inline constexpr int HeaderEntry = 0;
inline constexpr int FirstVerbEntry = 1;
inline constexpr int LastVerbEntry = 209;
inline constexpr int NoteEntryOffset = 400;
}  // namespace catalogue
