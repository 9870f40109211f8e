// The quiz window: asks one verb at a time, judges the typed forms and keeps the score.
#include "quiz/Quizz.h"

#include "catalogue/Fields.h"
#include "quiz/Emploi.h"
#include "quiz/SpokenVerdict.h"
#include "resources/Settings.h"
#include "vcl/Conversions.h"
#include "vcl/Dialogs.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

TInterrogation* Interrogation = nullptr;

namespace {

/// The meaning and the five forms.
constexpr int RowColumns = static_cast<int>(std::tuple_size_v<QuizRow>);
constexpr const char* CellHint = "Entrer le verbe";

TGridOptions QuizGridOptions(int rowCount, int fixedRows) {
    return {.ColCount = RowColumns,
            .RowCount = rowCount,
            .FixedRows = fixedRows,
            .FixedCols = 1,
            .DefaultRowHeight = 20,
            .Editing = true};
}

/// A grid row's first six cells.
QuizRow RowOf(const std::vector<Text>& cells) {
    QuizRow row;
    std::copy_n(cells.begin(), std::min(cells.size(), row.size()), row.begin());
    return row;
}

/// Raised for a count the quiz cannot ask, with the message the learner sees.
class EQuestionCountError : public EConvertError {
public:
    explicit EQuestionCountError(const Text& text)
        : EConvertError("'" + text + "' n'est pas un nombre de questions correct") {}
};

}  // namespace

TInterrogation::TInterrogation(const Catalogue& catalogue, SecondsSource seconds,
                               RandomSource random)
    : TForm(784, 203, "Quizz"),
      QuizEngine(std::move(seconds), std::move(random)),
      QuizzStringGrid(*this, 8, 16, 670, 46, QuizGridOptions(2, 1)),
      StringGridAnswer(*this, 8, 80, 670, 26, QuizGridOptions(1, 0)),
      Valider(*this, 8, 120, 241, 33, "VALIDER"),
      Suivant(*this, 8, 120, 241, 33, "SUIVANT"),
      Fermer(*this, 528, 120, 241, 33, "FERMER"),
      ScoreDisplay(*this, 712, 18, 47, 17, "SCORE"),
      Score(*this, 696, 38, 33, 24),
      Total(*this, 736, 38, 33, 24),
      Cadre(*this, 696, 80, 73, 26),
      Status(*this, 704, 85, 64, 17, "CORRECT") {
    QuizzStringGrid.SetHint(CellHint, true);
    StringGridAnswer.SetHint(CellHint, false);
    // What a screen reader names, for a learner who cannot see the window.
    QuizzStringGrid.SetAccessibleName("Quizz : question");
    StringGridAnswer.SetAccessibleName("Quizz : bonne réponse");
    Score.SetAccessibleName("Réponses correctes");
    Total.SetAccessibleName("Questions posées");
    ScoreDisplay.SetFont(true, 12);
    Status.SetFont(true, 12);
    for (TEdit* counter : {&Score, &Total}) {
        counter->SetReadOnly(true);
        counter->SetTabStop(false);
        counter->SetFont(true, 13);
    }
    // Enter validates a typed answer, and then moves on to the next verb.
    Valider.SetDefault(true);
    Suivant.SetDefault(true);
    Valider.OnClick = [this] { ValiderClick(); };
    Suivant.OnClick = [this] { SuivantClick(); };
    Fermer.OnClick = [this] { FermerClick(); };
    SetTabOrder({&QuizzStringGrid, &Fermer, &Score, &Valider, &Status, &Suivant, &StringGridAnswer,
                 &ScoreDisplay, &Total});
    SetCancelButton(Fermer);

    const std::vector<Text> titles =
        SplitFields(catalogue.EntryText(catalogue::HeaderEntry), RowColumns);
    QuizzStringGrid.SetCells(0, titles);
    int col = 0;
    for (const Text& title : titles) {
        QuizzStringGrid.SetColAccessibleName(col, title);
        StringGridAnswer.SetColAccessibleName(col, title);
        const int width = col == 0 ? 150 : 102;
        QuizzStringGrid.SetColWidth(col, width);
        StringGridAnswer.SetColWidth(col, width);
        ++col;
    }
    SetCaption(Text("Le Quizz de Orvane - Version ") + settings::VersionText);
}

void TInterrogation::StartQuiz() {
    ParametresQuizz->Confirmer.SetDefault(false);
    ParametresQuizz->PremierNiveau.SetChecked(true);
    ParametresQuizz->NombreQuestions.SetText("20");
    ParametresQuizz->ShowModal();
    if (!ParametresQuizz->Confirmer.Default()) {
        return;
    }
    // Read and judge the count before touching the quiz, so a refused count leaves it as it was.
    const Text countText = ParametresQuizz->NombreQuestions.GetText();
    int count = StrToInt(countText);
    if (!IsValidQuestionCount(count)) {
        throw EQuestionCountError(countText);
    }
    if (count > VerbCount) {
        count = 20;
    }
    Remaining = count;
    Level = ParametresQuizz->TroisiemeNiveau.Checked()  ? 3
            : ParametresQuizz->DeuxiemeNiveau.Checked() ? 2
                                                        : 1;
    Valider.Hide();
    Suivant.SetCaption("DEBUT");
    Suivant.Show();
    ResetQuiz();
    ClearAnswer();
    Show();
    // DEBUT, the one thing to press, takes the focus from the first cell, for Enter and for a
    // screen reader.
    Suivant.SetFocus();
}

void TInterrogation::ResetQuiz() {
    QuizEngine::ResetQuiz();
    QuizzStringGrid.SetCells(QuestionRow, QuizRow());
    QuizzStringGrid.SetRowAccessibleDescription(QuestionRow, "");
    Score.SetText("");
    Total.SetText("");
    Status.SetCaption("");
    Suivant.SetAccessibleDescription("");
    Valider.Hide();
    Suivant.Show();
    ClearAnswer();
    ShowScore(false);
}

void TInterrogation::ClearAnswer() {
    // Column 0 keeps its meaning, hidden with the grid.
    const std::vector<Text> noForms(RowColumns - 1);
    StringGridAnswer.SetCells(0, noForms, 1);
    for (int col = 1; col < RowColumns; ++col) {
        QuizzStringGrid.SetCellMarked(col, QuestionRow, false);
        StringGridAnswer.SetCellMarked(col, 0, false);
    }
    StringGridAnswer.Hide();
    Cadre.Hide();
}

void TInterrogation::ShowScore(bool visible) {
    Score.SetVisible(visible);
    ScoreDisplay.SetVisible(visible);
    Total.SetVisible(visible);
}

void TInterrogation::SuivantClick() {
    ClearAnswer();
    if (Remaining != 0 && DrawNextVerb()) {
        const QuizRow prompt = PromptRow();
        // The cell that takes the focus tells a screen reader's user what the learner sees; it
        // takes it before the row's texts change, so that the screen reader follows the focus.
        QuizzStringGrid.SetRowAccessibleDescription(
            QuestionRow, "Verbe à traduire : " + prompt[0] + ". " + CellHint);
        QuizzStringGrid.SetCol(1);
        QuizzStringGrid.SetCells(QuestionRow, prompt);
        Valider.Show();
    } else {
        Valider.Hide();
        Close();
        ShowCustomBox(EndText());
    }
    Status.SetCaption("");
    Suivant.Hide();
    QuizzStringGrid.SetCol(1);
}

void TInterrogation::ValiderClick() {
    const QuizRow typed = RowOf(QuizzStringGrid.Cells(QuestionRow));
    const QuizColumns wrong = WrongColumns(typed);
    const bool right = CheckAnswer(typed);
    if (!right) {
        StringGridAnswer.SetCells(0, AnswerRow());
        // Each wrong form is marked, and the right one under it.
        for (int col = 1; col < RowColumns; ++col) {
            QuizzStringGrid.SetCellMarked(col, QuestionRow, wrong[static_cast<std::size_t>(col)]);
            StringGridAnswer.SetCellMarked(col, 0, wrong[static_cast<std::size_t>(col)]);
        }
        StringGridAnswer.Show();
    }
    Cadre.Show();
    Status.SetCaption(right ? "CORRECT" : " ERREUR");
    // SUIVANT takes the focus, so a screen reader says the verdict and the score with it, and
    // after a mistake the wrong columns' right forms; it takes it before VALIDER hides, so that
    // the focus goes nowhere else on the way.
    Suivant.SetAccessibleDescription(
        SpokenVerdict(RowOf(QuizzStringGrid.Cells(0)), typed, AnswerRow(), wrong, Correct, Asked));
    Suivant.SetCaption("SUIVANT");
    Suivant.Show();
    Suivant.SetFocus();
    Valider.Hide();
    Score.SetText(std::to_string(Correct));
    Total.SetText(std::to_string(Asked));
    ShowScore(true);
}

void TInterrogation::FermerClick() {
    Close();
}
