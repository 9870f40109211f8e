// The course table: the whole catalogue in a read-only grid; a double-click shows a verb's note.
#pragma once

#include "catalogue/Catalogue.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/StringGrid.h"
#include "vcl/StringList.h"

#include <vector>

class TTableau : public TForm {
public:
    /// Loads `catalogue` into the grid and into the quiz window's verb table, warning about each
    /// malformed record; the quiz window must already exist.
    explicit TTableau(const Catalogue& catalogue);

    TStringGrid DisplayStringGrid;
    TButton Fermer;

    /// The lines shown for row `row`: the title, then a blank line before each note paragraph.
    TStringList NoteLines(int row) const;

private:
    void DisplayStringGridDblClick();
    void DisplayStringGridMouseWheelDown();
    void DisplayStringGridMouseWheelUp();
    void FermerClick();

    const Catalogue& catalogue;
    /// The catalogue number each row was read from, so a row keeps its own verb's note even when
    /// an earlier record was left out.
    std::vector<int> rowNumbers;
};

extern TTableau* Tableau;
