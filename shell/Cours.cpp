// The course table: the whole catalogue in a read-only grid; a double-click shows a verb's note.
#include "shell/Cours.h"

#include "catalogue/Loader.h"
#include "catalogue/Note.h"
#include "quiz/Quizz.h"
#include "resources/Settings.h"
#include "shell/Info.h"
#include "vcl/Conversions.h"
#include "vcl/Dialogs.h"

#include <array>
#include <numeric>
#include <string>

TTableau* Tableau = nullptr;

namespace {

constexpr int Columns = static_cast<int>(verb::FieldCount);

/// Rows shown whole below the titles; the wheel never puts the top row past the last screenful.
constexpr int RowsPerScreen = 24;

}  // namespace

TTableau::TTableau(const Catalogue& catalogue)
    : TForm(842, 525, "Tableau"),
      DisplayStringGrid(*this, 8, 8, 817, 441,
                        {.ColCount = Columns,
                         .RowCount = 2,
                         .FixedRows = 1,
                         .FixedCols = 0,
                         .DefaultRowHeight = 16,
                         .VerticalScrollBar = true}),
      Fermer(*this, 8, 464, 817, 25, "FERMER"),
      catalogue(catalogue) {
    DisplayStringGrid.SetAccessibleName("Tableau des verbes irréguliers");
    DisplayStringGrid.OnDblClick = [this] { DisplayStringGridDblClick(); };
    DisplayStringGrid.OnMouseWheelDown = [this] { DisplayStringGridMouseWheelDown(); };
    DisplayStringGrid.OnMouseWheelUp = [this] { DisplayStringGridMouseWheelUp(); };
    Fermer.OnClick = [this] { FermerClick(); };
    // Enter on a row opens its note, as a double-click does.
    DisplayStringGrid.OnEnterKey = [this] { DisplayStringGridDblClick(); };
    // The order the controls were made in, so that the table has the focus when it opens.
    SetTabOrder({&DisplayStringGrid, &Fermer});
    SetCancelButton(Fermer);

    const LoadedCatalogue loaded =
        LoadCatalogue(catalogue, [](int number) { ShowWarningBox(LoadWarningText(number)); });
    DisplayStringGrid.SetRowCount(loaded.Count() + 1);
    DisplayStringGrid.SetCells(0, loaded.Titles);
    rowNumbers.push_back(0);
    int row = 0;
    for (const LoadedVerb& verb : loaded.Rows) {
        rowNumbers.push_back(verb.Number);
        DisplayStringGrid.SetCells(++row, verb.Fields);
    }
    Interrogation->LoadVerbs(loaded);

    SetCaption("Tableau (" + std::to_string(loaded.Count()) +
               " verbes irréguliers) - La leçon de Orvane - Version " + settings::VersionText);
    const std::array<int, Columns> widths = {150, 80, 70, 70, 70, 70, 40};
    int col = 0;
    for (const int width : widths) {
        DisplayStringGrid.SetColWidth(col++, width);
    }
    const int gridWidth = std::accumulate(widths.begin(), widths.end(), 0) + 30;
    DisplayStringGrid.SetWidth(gridWidth);
    Fermer.SetWidth(gridWidth);
    SetWidth(gridWidth + 25);
}

TStringList TTableau::NoteLines(int row) const {
    const Text title = "Informations sur le verbe " + UpperCase(DisplayStringGrid.Cell(0, row));
    // Only a data row has a note; the title alone shows for any other.
    Text note;
    if (row >= 1 && row <= Interrogation->VerbCount && row < static_cast<int>(rowNumbers.size())) {
        note = catalogue.EntryText(catalogue::NoteEntryOffset +
                                   rowNumbers[static_cast<std::size_t>(row)]);
    }
    TStringList lines;
    for (const Text& line : LinesOfNote(title, note)) {
        lines.Add(line);
    }
    return lines;
}

void TTableau::DisplayStringGridDblClick() {
    Information->ShowInformation(NoteLines(DisplayStringGrid.Row()), true);
}

void TTableau::DisplayStringGridMouseWheelDown() {
    if (DisplayStringGrid.TopRow() < DisplayStringGrid.RowCount() - RowsPerScreen) {
        DisplayStringGrid.SetTopRow(DisplayStringGrid.TopRow() + 1);
    }
}

void TTableau::DisplayStringGridMouseWheelUp() {
    if (DisplayStringGrid.TopRow() > 1) {
        DisplayStringGrid.SetTopRow(DisplayStringGrid.TopRow() - 1);
    }
}

void TTableau::FermerClick() {
    Close();
}
