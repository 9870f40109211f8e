// Writes where the program's forms put their controls, as the real-window runs need it to click
// and read them from outside: one line per form and per control, "form control left top width
// height", tab-separated, the form named by its class, in the client area's logical pixels. A
// form's own line gives its client area's size; a grid's cells follow it, as "grid:col:row", for
// the rows it shows at first.
#include "catalogue/Catalogue.h"
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "vcl/Application.h"
#include "vcl/DriverSeam.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using Named = std::pair<const char*, const TControl*>;

// Prints one tab-separated line in the order form, control, left, top, width, height; the numbers
// go out exactly as the caller passes them.
void WriteLine(const char* form, const std::string& name, int left, int top, int width,
               int height) {
    std::printf("%s\t%s\t%d\t%d\t%d\t%d\n", form, name.c_str(), left, top, width, height);
}

// The form's own line comes first, named "-" and placed at 0,0; its controls follow in the order
// the list gives them.
void WriteForm(const char* name, const TForm& form, std::initializer_list<Named> controls) {
    // Taking away TForm::FrameWidth and TForm::FrameHeight leaves the client area, the same space
    // the control coordinates are measured in.
    WriteLine(name, "-", 0, 0, form.Width() - TForm::FrameWidth,
              form.Height() - TForm::FrameHeight);
    for (const auto& [controlName, control] : controls) {
        WriteLine(name, controlName, control->Left(), control->Top(), control->Width(),
                  control->Height());
    }
}

void WriteCells(const char* form, const char* name, const TStringGrid& grid) {
    // Lists only the rows shown at first: one more than VisibleRowCount, capped at RowCount. For
    // example, RowCount 50 and VisibleRowCount 10 give rows 0 to 10; RowCount 4 gives rows 0 to 3.
    const int rows = std::min(grid.RowCount(), grid.VisibleRowCount() + 1);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            // CellInForm gives the cell's rectangle in the form's coordinates, so width is right
            // minus left and height is bottom minus top.
            const driverseam::WindowRect cell = driverseam::CellInForm(grid, col, row);
            // The cell's name has the form grid:col:row, for example "DisplayStringGrid:2:0".
            WriteLine(form,
                      std::string(name) + ":" + std::to_string(col) + ":" + std::to_string(row),
                      cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Keep this order: both objects are built first, and only then do the writes below dereference
    // Board, Tableau and the other forms.
    TApplication application(argc, argv);
    const ProgramWindows windows(ShippedCatalogue());
    WriteForm("TBoard", *Board,
              {{"Cours", &Board->Cours},
               {"Manuel", &Board->Manuel},
               {"Info", &Board->Info},
               {"Quizz", &Board->Quizz},
               {"Quitter", &Board->Quitter}});
    WriteForm("TTableau", *Tableau,
              {{"DisplayStringGrid", &Tableau->DisplayStringGrid}, {"Fermer", &Tableau->Fermer}});
    // A grid's cell lines come after its form's line and are listed row by row, with every column
    // of a row before the next row.
    WriteCells("TTableau", "DisplayStringGrid", Tableau->DisplayStringGrid);
    WriteForm("TInformation", *Information,
              {{"Affichage", &Information->Affichage}, {"Fermer", &Information->Fermer}});
    WriteForm("TParametresQuizz", *ParametresQuizz,
              {{"PanelNiveau", &ParametresQuizz->PanelNiveau},
               {"PremierNiveau", &ParametresQuizz->PremierNiveau},
               {"DeuxiemeNiveau", &ParametresQuizz->DeuxiemeNiveau},
               {"TroisiemeNiveau", &ParametresQuizz->TroisiemeNiveau},
               {"Questions", &ParametresQuizz->Questions},
               {"NombreQuestions", &ParametresQuizz->NombreQuestions},
               {"Confirmer", &ParametresQuizz->Confirmer},
               {"Annuler", &ParametresQuizz->Annuler}});
    WriteForm("TInterrogation", *Interrogation,
              {{"QuizzStringGrid", &Interrogation->QuizzStringGrid},
               {"StringGridAnswer", &Interrogation->StringGridAnswer},
               {"Valider", &Interrogation->Valider},
               {"Suivant", &Interrogation->Suivant},
               {"Fermer", &Interrogation->Fermer},
               {"ScoreDisplay", &Interrogation->ScoreDisplay},
               {"Score", &Interrogation->Score},
               {"Total", &Interrogation->Total},
               {"Cadre", &Interrogation->Cadre},
               {"Status", &Interrogation->Status}});
    WriteCells("TInterrogation", "QuizzStringGrid", Interrogation->QuizzStringGrid);
    WriteCells("TInterrogation", "StringGridAnswer", Interrogation->StringGridAnswer);
    // Returns 0 in every case; everything the program writes goes to standard output.
    return 0;
}
