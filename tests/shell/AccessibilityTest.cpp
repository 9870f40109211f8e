// The windows as a screen reader reads them, on every backend: every control's role, name and
// description, what takes the focus at each step of a quiz and what is heard on the way, and the
// tables' cells.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "resources/Settings.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/AccessibleReader.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UserActions.h"
#include "tests/support/program/ProgramFixture.h"
#include "tests/support/program/QuizAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using reader::Reading;
using reader::Role;

// A control's case pairs a test name with a call that reads the control as a screen reader finds
// it and the Reading expected. The window to show is left null here and filled in by OnForm, so a
// case built outside OnForm would call a null pointer in ReadsAsNamed.
struct ControlCase {
    std::string name;
    std::function<Reading()> read;
    Reading expected;
    /// The window it stands on, shown as a reader finds it.
    TForm* (*form)() = nullptr;
};
using testcases::PrintTo;

/// The cases of the controls of `form`.
std::vector<ControlCase> OnForm(TForm* (*form)(), std::vector<ControlCase> cases) {
    // Gives every case of the list the same window, so the case literals need not repeat it; the
    // vector is taken by value, changed and returned.
    for (ControlCase& control : cases) {
        control.form = form;
    }
    return cases;
}

class ControlReadingTest : public ProgramFixture,
                           public testing::WithParamInterface<ControlCase> {};

TEST_P(ControlReadingTest, ReadsAsNamed) {
    // The window is shown before the read, and the read runs only now, so it finds the control as
    // it stands on the live, shown window.
    GetParam().form()->Show();
    EXPECT_EQ(GetParam().read(), GetParam().expected);
}

using testcases::CaseName;

// The window comes from a lambda rather than from Board itself because this vector is built when
// the program's statics are set up, before the fixture creates the windows; each lambda reads
// Board or a control only when a test runs.
const std::vector<ControlCase> MainMenuControls = OnForm(
    []() -> TForm* { return Board; },
    {
        {"Window",
         [] { return reader::Read(*Board); },
         {Role::Window, std::string("Verbes irréguliers - ") + settings::Publisher, ""}},
        {"Cours", [] { return reader::Read(Board->Cours); }, {Role::Button, "COURS", ""}},
        {"Manuel", [] { return reader::Read(Board->Manuel); }, {Role::Button, "MANUEL", ""}},
        {"Info", [] { return reader::Read(Board->Info); }, {Role::Button, "INFO", ""}},
        {"Quizz", [] { return reader::Read(Board->Quizz); }, {Role::Button, "QUIZZ", ""}},
        {"Quitter", [] { return reader::Read(Board->Quitter); }, {Role::Button, "QUITTER", ""}},
    });
INSTANTIATE_TEST_SUITE_P(MainMenu, ControlReadingTest, testing::ValuesIn(MainMenuControls),
                         CaseName);

// The caption carries the verb count, 209, the same count of data rows the course tests find under
// the title row.
const std::vector<ControlCase> CourseTableControls = OnForm(
    []() -> TForm* { return Tableau; },
    {
        {"Window",
         [] { return reader::Read(*Tableau); },
         {Role::Window, "Tableau (209 verbes irréguliers) - La leçon de Orvane - Version 1.4", ""}},
        {"Table",
         [] { return reader::Read(Tableau->DisplayStringGrid); },
         {Role::Table, "Tableau des verbes irréguliers", ""}},
        {"Fermer", [] { return reader::Read(Tableau->Fermer); }, {Role::Button, "FERMER", ""}},
    });
INSTANTIATE_TEST_SUITE_P(CourseTable, ControlReadingTest, testing::ValuesIn(CourseTableControls),
                         CaseName);

// The text box is expected to read with its window's name, "Information", and no description of
// its own.
const std::vector<ControlCase> InformationControls = OnForm(
    []() -> TForm* { return Information; },
    {
        {"Window", [] { return reader::Read(*Information); }, {Role::Window, "Information", ""}},
        {"Text",
         [] { return reader::Read(Information->Affichage); },
         {Role::EditableText, "Information", ""}},
        {"Fermer", [] { return reader::Read(Information->Fermer); }, {Role::Button, "FERMER", ""}},
    });
INSTANTIATE_TEST_SUITE_P(Information, ControlReadingTest, testing::ValuesIn(InformationControls),
                         CaseName);

// This window alone reads as a Dialog rather than a Window. The count box has no name of its own
// and is expected to take the text of its label, "Questions".
const std::vector<ControlCase> ParametersDialogControls = OnForm(
    []() -> TForm* { return ParametresQuizz; },
    {
        {"DialogNotWindow",
         [] { return reader::Read(*ParametresQuizz); },
         {Role::Dialog, "Paramètres du Quizz", ""}},
        {"Level1",
         [] { return reader::Read(ParametresQuizz->PremierNiveau); },
         {Role::RadioButton, "Niveau 1", ""}},
        {"Level3",
         [] { return reader::Read(ParametresQuizz->TroisiemeNiveau); },
         {Role::RadioButton, "Niveau 3", ""}},
        {"CountNamedByItsLabel",
         [] { return reader::Read(ParametresQuizz->NombreQuestions); },
         {Role::EditableText, "Questions", ""}},
        {"Ok", [] { return reader::Read(ParametresQuizz->Confirmer); }, {Role::Button, "OK", ""}},
        {"Annuler",
         [] { return reader::Read(ParametresQuizz->Annuler); },
         {Role::Button, "ANNULER", ""}},
    });
INSTANTIATE_TEST_SUITE_P(ParametersDialog, ControlReadingTest,
                         testing::ValuesIn(ParametersDialogControls), CaseName);

// Plain functions rather than lambdas so AnswerCell can take them as function pointers; like the
// window lambdas, they reach Interrogation only when a case runs.
const TStringGrid& QuestionGrid() {
    return Interrogation->QuizzStringGrid;
}
const TStringGrid& AnswerGrid() {
    return Interrogation->StringGridAnswer;
}

/// The question row's cells, named after their columns, described by the grid's hint; the answer
/// row's, whose hint does not show, by nothing.
ControlCase AnswerCell(const std::string& name, const TStringGrid& (*grid)(), int row, int col,
                       const std::string& title, const std::string& description) {
    // AnswerCell takes the row before the column, but ReadCellEditor takes the column first. For
    // example, "Infinitive" passes QuestionRow, 1 and reads the editor of column 1 on the question
    // row. grid, col and row are captured by value, so the case outlives the arguments.
    return {name,
            [=] { return reader::ReadCellEditor(grid(), col, row); },
            {Role::EditableText, title, description}};
}

// Question-row cells are described by the grid's hint "Entrer le verbe". The answer grid's row 0
// cells are described by nothing. Of the answer row, only the first and the last typing column are
// checked.
const std::vector<ControlCase> QuizWindowControls =
    OnForm([]() -> TForm* { return Interrogation; },
           {
               {"Window",
                [] { return reader::Read(*Interrogation); },
                {Role::Window, "Le Quizz de Orvane - Version 1.4", ""}},
               {"QuestionTable",
                [] { return reader::Read(Interrogation->QuizzStringGrid); },
                {Role::Table, "Quizz : question", "Entrer le verbe"}},
               {"AnswerTable",
                [] { return reader::Read(Interrogation->StringGridAnswer); },
                {Role::Table, "Quizz : bonne réponse", ""}},
               AnswerCell("Infinitive", QuestionGrid, TInterrogation::QuestionRow, 1, "infinitif",
                          "Entrer le verbe"),
               AnswerCell("Preterite1", QuestionGrid, TInterrogation::QuestionRow, 2, "prétérit 1",
                          "Entrer le verbe"),
               AnswerCell("Preterite2", QuestionGrid, TInterrogation::QuestionRow, 3, "prétérit 2",
                          "Entrer le verbe"),
               AnswerCell("Participle1", QuestionGrid, TInterrogation::QuestionRow, 4,
                          "part. passé 1", "Entrer le verbe"),
               AnswerCell("Participle2", QuestionGrid, TInterrogation::QuestionRow, 5,
                          "part. passé 2", "Entrer le verbe"),
               AnswerCell("ShownInfinitive", AnswerGrid, 0, 1, "infinitif", ""),
               AnswerCell("ShownParticiple2", AnswerGrid, 0, 5, "part. passé 2", ""),
               {"Bevel", [] { return reader::Read(Interrogation->Cadre); }, {Role::Pane, "", ""}},
               {"Score",
                [] { return reader::Read(Interrogation->Score); },
                {Role::EditableText, "Réponses correctes", ""}},
               {"Total",
                [] { return reader::Read(Interrogation->Total); },
                {Role::EditableText, "Questions posées", ""}},
               {"Valider",
                [] { return reader::Read(Interrogation->Valider); },
                {Role::Button, "VALIDER", ""}},
               {"Fermer",
                [] { return reader::Read(Interrogation->Fermer); },
                {Role::Button, "FERMER", ""}},
           });
INSTANTIATE_TEST_SUITE_P(QuizWindow, ControlReadingTest, testing::ValuesIn(QuizWindowControls),
                         CaseName);

// Each test drives a whole quiz or table and checks what the focus or the table reads at each
// step.
class ScreenReaderTest : public ProgramFixture {
protected:
    /// What the screen reader says of the control that has the focus in the quiz window.
    Reading Focused() const { return reader::ReadFocus(*Interrogation); }

    // Lives as long as the test, so every message box raised during the quiz is dismissed and
    // recorded in Messages, and actions queued with Then run while one is up.
    ModalDriver driver;
};

TEST_F(ScreenReaderTest, HearsEveryStepOfAQuizFromDebutToTheClosingMessage) {
    // A quiz of two questions. Before any question is asked, the focus rests on DEBUT with no
    // description.
    StartQuiz(driver, "2");
    TInterrogation& quiz = *Interrogation;
    EXPECT_EQ(Focused(), (Reading{Role::Button, "DEBUT", ""}));

    // DEBUT: the cell that takes the focus tells the meaning to translate.
    ClickOn(quiz.Suivant);
    // The first typing cell's description joins the meaning to translate and the grid's hint;
    // AskedMeaning gives the meaning of the verb now asked.
    EXPECT_EQ(Focused(), (Reading{Role::EditableText, "infinitif",
                                  "Verbe à traduire : " + AskedMeaning() + ". Entrer le verbe"}));
    TypeAskedForms(true);
    // CurrentVerb indexes VerbTable. The first six fields of a record are the meaning and the five
    // forms. Forms a verb lacks are empty in the record but read " N/A" on the question row. For
    // example, go's fields become "go", "went", " N/A", "gone", " N/A" after the meaning.
    const VerbRecord& first = quiz.VerbTable[static_cast<std::size_t>(quiz.CurrentVerb)];
    std::vector<std::string> typed(first.begin(), first.begin() + 6);
    for (std::string& form : typed) {
        form = form.empty() ? " N/A" : form;
    }
    EXPECT_EQ(reader::ExploredRow(quiz.QuizzStringGrid, TInterrogation::QuestionRow), typed)
        << "exploring the table reads the meaning, what was typed and the \" N/A\" left";

    // VALIDER: SUIVANT takes the focus with the verdict and the score.
    ClickOn(quiz.Valider);
    // After the first answer, the verdict and the score, one right out of one, go to SUIVANT's
    // description.
    EXPECT_EQ(Focused(), (Reading{Role::Button, "SUIVANT", "CORRECT, 1 sur 1"}));

    // SUIVANT: the next meaning, then a wrong answer.
    ClickOn(quiz.Suivant);
    EXPECT_EQ(Focused(), (Reading{Role::EditableText, "infinitif",
                                  "Verbe à traduire : " + AskedMeaning() + ". Entrer le verbe"}));
    TypeAskedForms(false);
    // Enter validates as VALIDER does; the focus moves to SUIVANT in the same way.
    Press(quiz, Key::Enter);
    const VerbRecord& second = quiz.VerbTable[static_cast<std::size_t>(quiz.CurrentVerb)];
    // Read after validation, CurrentVerb still names the verb just asked. second[1] is its right
    // infinitive, and "wrong" is what TypeAskedForms(false) left in that column. With one right
    // out of two, the score reads "1 sur 2".
    EXPECT_EQ(Focused(),
              (Reading{Role::Button, "SUIVANT",
                       "ERREUR, 1 sur 2. infinitif : " + second[1] + " (et non wrong)."}))
        << "with the verdict and the score, the wrong column and its right form";
    // The revealed row holds the record's fields as they are, with empty forms read as "" rather
    // than the question row's " N/A".
    EXPECT_EQ(reader::ExploredRow(quiz.StringGridAnswer, 0),
              std::vector<std::string>(second.begin(), second.begin() + 6))
        << "the revealed row is read by exploring its table";
    EXPECT_EQ(reader::ColumnTitles(quiz.StringGridAnswer),
              (std::vector<std::string>{"Verbe", "infinitif", "prétérit 1", "prétérit 2",
                                        "part. passé 1", "part. passé 2"}))
        << "its columns are titled though the grid shows no titles";

    // The last SUIVANT: the closing message is an alert.
    Reading box;
    // Queued before the click because the closing message is modal: the click returns only once
    // the driver has dismissed it, so a read after the click would find the box gone.
    driver.Then([&box] { box = reader::ReadActiveWindow(); });
    ClickOn(quiz.Suivant);
    // Exactly one message over the whole quiz: the closing one, with no message at validation.
    ASSERT_EQ(driver.Messages.size(), 1u);
    EXPECT_EQ(box.role, Role::Alert);
    // The final score is padded with ten spaces on each side.
    EXPECT_EQ(driver.Messages[0].Text, "          Fin du QUIZZ : 1 sur 2          ");
}

TEST_F(ScreenReaderTest, TheMeaningIsSaidOnTheRowsFirstCellOnly) {
    StartQuiz(driver, "2");
    ClickOn(Interrogation->Suivant);
    TypeAskedForms(true);
    ClickOn(Interrogation->Valider);
    ClickOn(Interrogation->Suivant);
    EXPECT_EQ(Focused(), (Reading{Role::EditableText, "infinitif",
                                  "Verbe à traduire : " + AskedMeaning() + ". Entrer le verbe"}));
    // Column 2 of the same question row carries only the hint, so the meaning is heard once per
    // question.
    EXPECT_EQ(
        reader::ReadCellEditor(Interrogation->QuizzStringGrid, 2, TInterrogation::QuestionRow),
        (Reading{Role::EditableText, "prétérit 1", "Entrer le verbe"}))
        << "the meaning is said once, as the row is entered, not at each cell";
}

TEST_F(ScreenReaderTest, TheInformationWindowOpensOnFermerWhichTellsWhatItHolds) {
    ClickOn(Board->Manuel);
    // The manual opens with the focus on FERMER, whose description is the first line of the manual
    // text.
    EXPECT_EQ(reader::ReadFocus(*Information),
              (Reading{Role::Button, "FERMER", TBoard::ManualText()[0]}));
}

TEST_F(ScreenReaderTest, ANewQuizForgetsTheLastMeaningAndVerdict) {
    StartQuiz(driver, "1");
    ClickOn(Interrogation->Suivant);
    TypeAskedForms(true);
    ClickOn(Interrogation->Valider);
    // A second quiz started in the same fixture, after a validated answer. The focus is back on
    // DEBUT with no verdict, and the first cell's description is back to the bare hint without the
    // last meaning.
    StartQuiz(driver, "1");
    EXPECT_EQ(Focused(), (Reading{Role::Button, "DEBUT", ""}));
    EXPECT_EQ(
        reader::ReadCellEditor(Interrogation->QuizzStringGrid, 1, TInterrogation::QuestionRow),
        (Reading{Role::EditableText, "infinitif", "Entrer le verbe"}));
}

TEST_F(ScreenReaderTest, TheCourseTableIsReadCellByCellUnderItsTitles) {
    ClickOn(Board->Cours);
    // Row 3 is go's row. The course table has seven columns, the level among them, where the
    // quiz's answer table titles six.
    EXPECT_EQ(reader::ExploredRow(Tableau->DisplayStringGrid, 3),
              (std::vector<std::string>{"aller", "go", "went", "", "gone", "", "1"}));
    EXPECT_EQ(reader::ColumnTitles(Tableau->DisplayStringGrid),
              (std::vector<std::string>{"Verbe", "infinitif", "prétérit 1", "prétérit 2",
                                        "part. passé 1", "part. passé 2", "niveau"}));
}

TEST_F(ScreenReaderTest, TheCourseTableTellsItsSizeAndTheCellUnderAPoint) {
    ClickOn(Board->Cours);
    const TStringGrid& table = Tableau->DisplayStringGrid;
    // The size counts 209 rows: the title row is not counted, though the grid's RowCount is 210.
    EXPECT_EQ(reader::ExploredSize(table), (reader::TableSize{209, 7}));
    // ReadCellAtPoint takes the column, then the row, like the other reader calls. (1, 3) is go's
    // infinitive cell, and (6, 1) is the first verb's level.
    EXPECT_EQ(reader::ReadCellAtPoint(table, 1, 3), (reader::CellReading{"infinitif", "go"}))
        << "a point on a cell finds the cell, not the table";
    EXPECT_EQ(reader::ReadCellAtPoint(table, 6, 1),
              (reader::CellReading{"niveau", table.Cell(6, 1)}));
}

TEST_F(ScreenReaderTest, TheCourseTablesCellsAreToldWhereTheyStandAfterAScroll) {
    ClickOn(Board->Cours);
    TStringGrid& table = Tableau->DisplayStringGrid;
    // The table is scrolled so row 100 stands at the top. The last row checked is the last one on
    // screen: with 24 rows visible, 100 + 24 - 1 gives row 123.
    table.SetTopRow(100);
    for (const int row : {100, 101, table.TopRow() + table.VisibleRowCount() - 1}) {
        EXPECT_EQ(reader::ReadCellAtItsLocation(table, 2, row),
                  (reader::CellReading{"prétérit 1", table.Cell(2, row)}))
            << "row " << row;
    }
}

TEST_F(ScreenReaderTest, TheCourseTablesCellsAreToldFocusedAndSelectedAsTheyAre) {
    ClickOn(Board->Cours);
    const TStringGrid& table = Tableau->DisplayStringGrid;
    // A drag from (1, 3) to (1, 4). The cell where it ends is current and selected; the start is
    // only selected. The row below, and a cell of the fixed meaning column, are neither.
    DragAcrossCells(table, 1, 3, 1, 4);
    using reader::CellStates;
    EXPECT_EQ(reader::ExploredStates(table, 1, 4), (CellStates{true, true}))
        << "the current cell, where the drag ended";
    EXPECT_EQ(reader::ExploredStates(table, 1, 3), (CellStates{false, true}));
    EXPECT_EQ(reader::ExploredStates(table, 1, 5), (CellStates{false, false}));
    EXPECT_EQ(reader::ExploredStates(table, 0, 1), (CellStates{false, false}))
        << "a cell of the fixed column";
}

TEST_F(ScreenReaderTest, OnlyTheCellsThatTakeTypingAreDescribed) {
    StartQuiz(driver, "1");
    ClickOn(Interrogation->Suivant);
    const TStringGrid& grid = Interrogation->QuizzStringGrid;
    const int row = TInterrogation::QuestionRow;
    // Columns 0, 1 and 2 of the question row. The meaning's cell has no description; the first
    // typing cell joins the meaning to the hint; the next cell has the hint alone.
    EXPECT_EQ(
        (std::vector<std::string>{reader::ExploredDescription(grid, 0, row),
                                  reader::ExploredDescription(grid, 1, row),
                                  reader::ExploredDescription(grid, 2, row)}),
        (std::vector<std::string>{"", "Verbe à traduire : " + AskedMeaning() + ". Entrer le verbe",
                                  "Entrer le verbe"}))
        << "the meaning's cell takes no typing; the row's first typing cell tells the meaning";
}

TEST_F(ScreenReaderTest, TheCourseTablesCurrentCellIsTheOneReadAsItMoves) {
    ClickOn(Board->Cours);
    TStringGrid& table = Tableau->DisplayStringGrid;
    // The click gives the table the focus. SetRow and SetCol then put the current cell on go's
    // infinitive, so the arrow keys start from a known cell.
    ClickOn(table);
    table.SetRow(3);
    table.SetCol(1);
    EXPECT_EQ(reader::ReadFocusedCell(table), (reader::CellReading{"infinitif", "go"}));
    Press(*Tableau, Key::Right);
    EXPECT_EQ(reader::ReadFocusedCell(table), (reader::CellReading{"prétérit 1", "went"}));
    // Down from row 3, column 2 lands on row 4. That cell's text is compared with what the table
    // holds rather than with a spelled form.
    Press(*Tableau, Key::Down);
    EXPECT_EQ(reader::ReadFocusedCell(table).title, "prétérit 1");
    EXPECT_EQ(reader::ReadFocusedCell(table).text, table.Cell(2, 4));
}

}  // namespace
