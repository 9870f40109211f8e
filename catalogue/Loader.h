// Turning the catalogue into the course table's rows and the quiz's verbs, once at start-up.
#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/VerbRecord.h"

#include <functional>
#include <vector>

/// One valid verb record, with the catalogue number it was read from (its note is that number
/// plus 400, whatever row it lands on).
struct LoadedVerb {
    int Number = 0;
    VerbRecord Fields;
};

struct LoadedCatalogue {
    VerbRecord Titles;             ///< the seven fields of entry 0
    std::vector<LoadedVerb> Rows;  ///< Rows[r - 1] is row r, contiguous
    int Count() const { return static_cast<int>(Rows.size()); }
};

/// Reads entries 1 to 209 in order; each one that fails CheckRecord (an absent one included) is
/// left out and reported to `onMalformed` with its number, and loading goes on.
LoadedCatalogue LoadCatalogue(const Catalogue& catalogue,
                              const std::function<void(int number)>& onMalformed);

/// The text of the warning shown for a malformed verb record.
Text LoadWarningText(int number);
