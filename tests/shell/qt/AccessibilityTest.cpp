// The windows as a screen reader reads them, through Qt's accessibility interfaces: every control's
// role, name and description, what takes the focus at each step of a quiz, and the tables' cells.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "resources/Settings.h"
#include "shell/Cours.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UserActions.h"
#include "tests/support/program/ProgramFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaEnum>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

/// What a screen reader says of an object: its role, its name, its description.
struct Reading {
    QAccessible::Role Role = QAccessible::NoRole;
    std::string Name;
    std::string Description;

    bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& reading, std::ostream* os) {
    *os << QMetaEnum::fromType<QAccessible::Role>().valueToKey(reading.Role) << " \""
        << reading.Name << "\" (" << reading.Description << ")";
}

Reading Read(QAccessibleInterface* object) {
    if (object == nullptr) {
        return {};
    }
    return {object->role(), object->text(QAccessible::Name).toStdString(),
            object->text(QAccessible::Description).toStdString()};
}

Reading Read(QWidget* widget) {
    return Read(QAccessible::queryAccessibleInterface(widget));
}

QAccessibleTableInterface* TableOf(const TStringGrid& grid) {
    return QAccessible::queryAccessibleInterface(grid.Widget())->tableInterface();
}

/// The texts of a table row as a screen reader finds them, exploring the table cell by cell.
std::vector<std::string> ExploredRow(const TStringGrid& grid, int tableRow) {
    QAccessibleTableInterface* table = TableOf(grid);
    std::vector<std::string> texts;
    for (int col = 0; col < table->columnCount(); ++col) {
        texts.push_back(table->cellAt(tableRow, col)->text(QAccessible::Name).toStdString());
    }
    return texts;
}

/// The titles a screen reader gives the columns of a table, shown or not.
std::vector<std::string> ColumnTitles(const TStringGrid& grid) {
    QAccessibleTableInterface* table = TableOf(grid);
    std::vector<std::string> titles;
    for (int col = 0; col < table->columnCount(); ++col) {
        const auto headers = table->cellAt(0, col)->tableCellInterface()->columnHeaderCells();
        // Qt makes them afresh for the caller; its cache takes them, as AT-SPI's reading does.
        for (QAccessibleInterface* header : headers) {
            QAccessible::uniqueId(header);
        }
        titles.push_back(headers.empty() ? "" : headers[0]->text(QAccessible::Name).toStdString());
    }
    return titles;
}

/// The editor that takes typing in cell (col, tableRow) of an editing grid.
QWidget* CellEditor(const TStringGrid& grid, int tableRow, int col) {
    const auto* view = static_cast<const QTableView*>(grid.Widget());
    return view->indexWidget(view->model()->index(tableRow, col));
}

struct ControlCase {
    std::string name;
    std::function<QWidget*()> control;
    Reading expected;
};
using testcases::PrintTo;

class ControlReadingTest : public ProgramFixture,
                           public testing::WithParamInterface<ControlCase> {};

TEST_P(ControlReadingTest, ReadsAsNamed) {
    EXPECT_EQ(Read(GetParam().control()), GetParam().expected);
}

using testcases::CaseName;

using QA = QAccessible;

const std::vector<ControlCase> MainMenuControls = {
    {"Window",
     [] { return Board->Widget(); },
     {QA::Window, std::string("Verbes irréguliers - ") + settings::Publisher, ""}},
    {"Cours", [] { return Board->Cours.Widget(); }, {QA::Button, "COURS", ""}},
    {"Manuel", [] { return Board->Manuel.Widget(); }, {QA::Button, "MANUEL", ""}},
    {"Info", [] { return Board->Info.Widget(); }, {QA::Button, "INFO", ""}},
    {"Quizz", [] { return Board->Quizz.Widget(); }, {QA::Button, "QUIZZ", ""}},
    {"Quitter", [] { return Board->Quitter.Widget(); }, {QA::Button, "QUITTER", ""}},
};
INSTANTIATE_TEST_SUITE_P(MainMenu, ControlReadingTest, testing::ValuesIn(MainMenuControls),
                         CaseName);

const std::vector<ControlCase> CourseTableControls = {
    {"Window",
     [] { return Tableau->Widget(); },
     {QA::Window, "Tableau (209 verbes irréguliers) - La leçon de Orvane - Version 1.4", ""}},
    {"Table",
     [] { return Tableau->DisplayStringGrid.Widget(); },
     {QA::Table, "Tableau des verbes irréguliers", ""}},
    {"Fermer", [] { return Tableau->Fermer.Widget(); }, {QA::Button, "FERMER", ""}},
};
INSTANTIATE_TEST_SUITE_P(CourseTable, ControlReadingTest, testing::ValuesIn(CourseTableControls),
                         CaseName);

const std::vector<ControlCase> InformationControls = {
    {"Window", [] { return Information->Widget(); }, {QA::Window, "Information", ""}},
    {"Text", [] { return Information->Affichage.Widget(); }, {QA::EditableText, "Information", ""}},
    {"Fermer", [] { return Information->Fermer.Widget(); }, {QA::Button, "FERMER", ""}},
};
INSTANTIATE_TEST_SUITE_P(Information, ControlReadingTest, testing::ValuesIn(InformationControls),
                         CaseName);

const std::vector<ControlCase> ParametersDialogControls = {
    {"DialogNotWindow",
     [] { return ParametresQuizz->Widget(); },
     {QA::Dialog, "Paramètres du Quizz", ""}},
    {"Level1",
     [] { return ParametresQuizz->PremierNiveau.Widget(); },
     {QA::RadioButton, "Niveau 1", ""}},
    {"Level3",
     [] { return ParametresQuizz->TroisiemeNiveau.Widget(); },
     {QA::RadioButton, "Niveau 3", ""}},
    {"CountNamedByItsLabel",
     [] { return ParametresQuizz->NombreQuestions.Widget(); },
     {QA::EditableText, "Questions", ""}},
    {"Ok", [] { return ParametresQuizz->Confirmer.Widget(); }, {QA::Button, "OK", ""}},
    {"Annuler", [] { return ParametresQuizz->Annuler.Widget(); }, {QA::Button, "ANNULER", ""}},
};
INSTANTIATE_TEST_SUITE_P(ParametersDialog, ControlReadingTest,
                         testing::ValuesIn(ParametersDialogControls), CaseName);

/// The question row's cells, named after their columns, described by the grid's hint; the answer
/// row's, whose hint does not show, by nothing.
ControlCase AnswerCell(const std::string& name, const TStringGrid& (*grid)(), int tableRow, int col,
                       const std::string& title, const std::string& description) {
    return {name,
            [=] { return CellEditor(grid(), tableRow, col); },
            {QA::EditableText, title, description}};
}
const TStringGrid& QuestionGrid() {
    return Interrogation->QuizzStringGrid;
}
const TStringGrid& AnswerGrid() {
    return Interrogation->StringGridAnswer;
}

const std::vector<ControlCase> QuizWindowControls = {
    {"Window",
     [] { return Interrogation->Widget(); },
     {QA::Window, "Le Quizz de Orvane - Version 1.4", ""}},
    {"QuestionTable",
     [] { return Interrogation->QuizzStringGrid.Widget(); },
     {QA::Table, "Quizz : question", "Entrer le verbe"}},
    {"AnswerTable",
     [] { return Interrogation->StringGridAnswer.Widget(); },
     {QA::Table, "Quizz : bonne réponse", ""}},
    AnswerCell("Infinitive", QuestionGrid, 0, 1, "infinitif", "Entrer le verbe"),
    AnswerCell("Preterite1", QuestionGrid, 0, 2, "prétérit 1", "Entrer le verbe"),
    AnswerCell("Preterite2", QuestionGrid, 0, 3, "prétérit 2", "Entrer le verbe"),
    AnswerCell("Participle1", QuestionGrid, 0, 4, "part. passé 1", "Entrer le verbe"),
    AnswerCell("Participle2", QuestionGrid, 0, 5, "part. passé 2", "Entrer le verbe"),
    AnswerCell("ShownInfinitive", AnswerGrid, 0, 1, "infinitif", ""),
    AnswerCell("ShownParticiple2", AnswerGrid, 0, 5, "part. passé 2", ""),
    {"Bevel", [] { return Interrogation->Cadre.Widget(); }, {QA::Pane, "", ""}},
    {"Score",
     [] { return Interrogation->Score.Widget(); },
     {QA::EditableText, "Réponses correctes", ""}},
    {"Total",
     [] { return Interrogation->Total.Widget(); },
     {QA::EditableText, "Questions posées", ""}},
    {"Valider", [] { return Interrogation->Valider.Widget(); }, {QA::Button, "VALIDER", ""}},
    {"Fermer", [] { return Interrogation->Fermer.Widget(); }, {QA::Button, "FERMER", ""}},
};
INSTANTIATE_TEST_SUITE_P(QuizWindow, ControlReadingTest, testing::ValuesIn(QuizWindowControls),
                         CaseName);

/// The line at the caret as a screen reader says it: it reads a line run by run of like text
/// attributes (to pick each run's language), runs alike taken together, from the line's start to
/// where the last run told ends.
std::string HeardAtCaret(QWidget* box) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    int lineStart = 0;
    int lineEnd = 0;
    text->textAtOffset(text->cursorPosition(), QA::LineBoundary, &lineStart, &lineEnd);
    int heardEnd = lineStart;
    for (int offset = lineStart; offset < lineEnd;) {
        int runStart = 0;
        int runEnd = 0;
        text->attributes(offset, &runStart, &runEnd);
        heardEnd = std::min(runEnd, lineEnd);
        offset = std::max(runEnd, offset + 1);
    }
    return text->text(lineStart, heardEnd).toStdString();
}

struct TypedTextCase {
    std::string name;
    std::function<QWidget*()> box;
    std::string text;
};

class TypedTextReadingTest : public ProgramFixture,
                             public testing::WithParamInterface<TypedTextCase> {};

TEST_P(TypedTextReadingTest, IsHeardWholeWithTheCaretAtItsEnd) {
    auto* box = qobject_cast<QLineEdit*>(GetParam().box());
    ASSERT_NE(box, nullptr);
    box->setText(QString::fromStdString(GetParam().text));
    box->selectAll();  // as Tab leaves it: all selected, the caret at the end
    EXPECT_EQ(HeardAtCaret(box), GetParam().text);

    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        int runStart = 0;
        int runEnd = 0;
        text->attributes(offset, &runStart, &runEnd);
        EXPECT_TRUE(runStart <= offset && offset < runEnd)
            << "the run told at " << offset << " holds it: " << runStart << "-" << runEnd;
    }
    int selectionStart = 0;
    int selectionEnd = 0;
    text->selection(0, &selectionStart, &selectionEnd);
    EXPECT_EQ((std::pair{text->selectionCount(), selectionEnd - selectionStart}),
              (std::pair{1, text->characterCount()}))
        << "the whole text is still told selected";

    // Where each character stands, by which a screen reader's review finds the words.
    const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    int previousRight = boxOnScreen.left();
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect character = text->characterRect(offset);
        // Advances are fractional: a character may start a pixel into the rounded one before.
        EXPECT_TRUE(boxOnScreen.contains(character) && character.left() >= previousRight - 1)
            << "character " << offset << " stands within the box, after the one before";
        EXPECT_EQ(text->offsetAtPoint(character.center()), offset);
        previousRight = character.left() + character.width();
    }

    // A screen reader's review asks for the text around every place, by every unit, the text's
    // end included: each answer comes back, holds the place asked for, and the pieces before and
    // after it join it.
    for (const auto unit : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                            QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
        const int count = text->characterCount();
        for (int offset = 0; offset <= count; ++offset) {
            int start = 0;
            int end = 0;
            const QString around = text->textAtOffset(offset, unit, &start, &end);
            EXPECT_EQ(around, text->text(start, end)) << "unit " << unit << " at " << offset;
            // No character stands at the end.
            const bool noneThere = unit == QAccessible::CharBoundary && offset == count;
            EXPECT_TRUE(noneThere ? around.isEmpty()
                                  : start <= offset && (offset < end || end == count))
                << "unit " << unit << " at " << offset << ": " << start << "-" << end;
            int beforeStart = 0;
            int beforeEnd = 0;
            text->textBeforeOffset(offset, unit, &beforeStart, &beforeEnd);
            int afterStart = 0;
            int afterEnd = 0;
            text->textAfterOffset(offset, unit, &afterStart, &afterEnd);
            if (unit != QAccessible::CharBoundary) {
                EXPECT_EQ((std::pair{beforeEnd, afterStart}), (std::pair{start, end}))
                    << "unit " << unit << " at " << offset;
            }
        }
    }
}

const std::vector<TypedTextCase> TypedTexts = {
    {"QuestionCount", [] { return ParametresQuizz->NombreQuestions.Widget(); }, "20"},
    {"OneDigitCount", [] { return ParametresQuizz->NombreQuestions.Widget(); }, "3"},
    {"NotApplicableCell", [] { return CellEditor(QuestionGrid(), 0, 3); }, " N/A"},
    {"TypedForm", [] { return CellEditor(QuestionGrid(), 0, 1); }, "went"},
    {"TypedWords", [] { return CellEditor(QuestionGrid(), 0, 1); }, "stave  (in) "},
};
INSTANTIATE_TEST_SUITE_P(Boxes, TypedTextReadingTest, testing::ValuesIn(TypedTexts), CaseName);

class ScreenReaderTest : public ProgramFixture {
protected:
    void StartQuiz(const std::string& count) {
        driver.Then([count] {
            ParametresQuizz->NombreQuestions.SetText(count);
            ClickOn(ParametresQuizz->Confirmer);
        });
        ClickOn(Board->Quizz);
    }

    /// What the screen reader says of the control that has the focus in the quiz window (the
    /// window's own focus: the offscreen platform activates windows lazily).
    Reading Focused() const { return Read(Interrogation->Widget()->focusWidget()); }

    /// Types the current verb's forms, Tab between cells (after the last one, Tab would lead to
    /// FERMER); a form it lacks keeps its " N/A".
    void TypeAnswer(bool right) {
        const VerbRecord& verb =
            Interrogation->VerbTable[static_cast<std::size_t>(Interrogation->CurrentVerb)];
        for (std::size_t c = 1; c <= 5; ++c) {
            const std::string form = right || c > 1 ? verb[c] : "wrong";
            if (!form.empty()) {
                Type(*Interrogation, form);
            }
            if (c < 5) {
                Press(*Interrogation, Key::Tab);
            }
        }
    }

    std::string Meaning() const {
        return Interrogation->VerbTable[static_cast<std::size_t>(Interrogation->CurrentVerb)][0];
    }

    ModalDriver driver;
};

TEST_F(ScreenReaderTest, HearsEveryStepOfAQuizFromDebutToTheClosingMessage) {
    StartQuiz("2");
    TInterrogation& quiz = *Interrogation;
    EXPECT_EQ(Focused(), (Reading{QA::Button, "DEBUT", ""}));

    // DEBUT: the cell that takes the focus tells the meaning to translate.
    ClickOn(quiz.Suivant);
    EXPECT_EQ(Focused(), (Reading{QA::EditableText, "infinitif",
                                  "Verbe à traduire : " + Meaning() + ". Entrer le verbe"}));
    TypeAnswer(true);
    const VerbRecord& first = quiz.VerbTable[static_cast<std::size_t>(quiz.CurrentVerb)];
    std::vector<std::string> typed(first.begin(), first.begin() + 6);
    for (std::string& form : typed) {
        form = form.empty() ? " N/A" : form;
    }
    EXPECT_EQ(ExploredRow(quiz.QuizzStringGrid, 0), typed)
        << "exploring the table reads the meaning, what was typed and the \" N/A\" left";

    // VALIDER: SUIVANT takes the focus with the verdict and the score.
    ClickOn(quiz.Valider);
    EXPECT_EQ(Focused(), (Reading{QA::Button, "SUIVANT", "CORRECT, 1 sur 1"}));

    // SUIVANT: the next meaning, then a wrong answer.
    ClickOn(quiz.Suivant);
    EXPECT_EQ(Focused(), (Reading{QA::EditableText, "infinitif",
                                  "Verbe à traduire : " + Meaning() + ". Entrer le verbe"}));
    TypeAnswer(false);
    Press(quiz, Key::Enter);
    const VerbRecord& second = quiz.VerbTable[static_cast<std::size_t>(quiz.CurrentVerb)];
    EXPECT_EQ(Focused(),
              (Reading{QA::Button, "SUIVANT",
                       "ERREUR, 1 sur 2. infinitif : " + second[1] + " (et non wrong)."}))
        << "with the verdict and the score, the wrong column and its right form";
    EXPECT_EQ(ExploredRow(quiz.StringGridAnswer, 0),
              std::vector<std::string>(second.begin(), second.begin() + 6))
        << "the revealed row is read by exploring its table";
    EXPECT_EQ(ColumnTitles(quiz.StringGridAnswer),
              (std::vector<std::string>{"Verbe", "infinitif", "prétérit 1", "prétérit 2",
                                        "part. passé 1", "part. passé 2"}))
        << "its columns are titled though the grid shows no titles";

    // The last SUIVANT: the closing message is an alert.
    QAccessible::Role boxRole = QAccessible::NoRole;
    driver.Then([&boxRole] {
        boxRole = QAccessible::queryAccessibleInterface(QApplication::activeModalWidget())->role();
    });
    ClickOn(quiz.Suivant);
    ASSERT_EQ(driver.Messages.size(), 1u);
    EXPECT_EQ(boxRole, QAccessible::AlertMessage);
    EXPECT_EQ(driver.Messages[0].Text, "          Fin du QUIZZ : 1 sur 2          ");
}

/// Whether each change of an editor's text came once the editor had its window's focus, as Qt
/// then tells a screen reader (the window's own focus: the offscreen platform activates windows
/// lazily).
std::vector<bool> TextChangesWithTheFocus(QLineEdit* editor, const std::function<void()>& act) {
    std::vector<bool> focused;
    const QMetaObject::Connection connection = QObject::connect(
        editor, &QLineEdit::textChanged,
        [&focused, editor] { focused.push_back(editor->window()->focusWidget() == editor); });
    act();
    QObject::disconnect(connection);
    return focused;
}

TEST_F(ScreenReaderTest, TheAskedCellTakesTheFocusBeforeItsRowIsWritten) {
    // Told of a change in a cell's text before the cell's focus, a screen reader moves there
    // silently, and says nothing of the new verb (from the second question on).
    StartQuiz("2");
    ClickOn(Interrogation->Suivant);
    TypeAnswer(true);
    ClickOn(Interrogation->Valider);
    auto* infinitive = qobject_cast<QLineEdit*>(CellEditor(Interrogation->QuizzStringGrid, 0, 1));
    EXPECT_EQ(TextChangesWithTheFocus(infinitive, [] { ClickOn(Interrogation->Suivant); }),
              std::vector<bool>{true})
        << "the typed infinitive is cleared once the cell has the focus";
    EXPECT_EQ(Focused(), (Reading{QA::EditableText, "infinitif",
                                  "Verbe à traduire : " + Meaning() + ". Entrer le verbe"}));
    EXPECT_EQ(Read(CellEditor(Interrogation->QuizzStringGrid, 0, 2)),
              (Reading{QA::EditableText, "prétérit 1", "Entrer le verbe"}))
        << "the meaning is said once, as the row is entered, not at each cell";
}

TEST_F(ScreenReaderTest, TabIntoACellSelectsItsWholeTextWhichTypingReplaces) {
    StartQuiz("1");
    ClickOn(Interrogation->Suivant);
    auto* preterite1 = qobject_cast<QLineEdit*>(CellEditor(QuestionGrid(), 0, 2));
    auto* preterite2 = qobject_cast<QLineEdit*>(CellEditor(QuestionGrid(), 0, 3));
    preterite1->setText(" N/A");
    preterite2->setText(" N/A");
    // A box takes the focus, and selects, only in the active window.
    Interrogation->Widget()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Interrogation->Widget()->isActiveWindow());

    Press(*Interrogation, Key::Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(Interrogation->Widget()->focusWidget(), preterite1);
    EXPECT_EQ(preterite1->selectedText().toStdString(), " N/A")
        << "selected once the focus is told";
    EXPECT_EQ(HeardAtCaret(preterite1), " N/A");

    Press(*Interrogation, Key::Tab);
    Type(*Interrogation, "x");  // before the event loop comes round
    EXPECT_EQ(preterite2->text().toStdString(), "x")
        << "a key typed at once replaces the text all the same";
}

TEST_F(ScreenReaderTest, TheInformationWindowOpensOnWhatItHoldsAndItsTextTakesTheArrowKeys) {
    ClickOn(Board->Manuel);
    EXPECT_EQ(Read(Information->Fermer.Widget()),
              (Reading{QA::Button, "FERMER", TBoard::ManualText()[0]}))
        << "the window opens on FERMER, which tells what the window holds";
    QWidget* text = Information->Affichage.Widget();
    text->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(text, &down);
    QAccessibleTextInterface* reading =
        QAccessible::queryAccessibleInterface(text)->textInterface();
    EXPECT_EQ(reading->cursorPosition(), Information->Affichage.LineIndex(1))
        << "Down moves the caret to the next line, which a screen reader reads";
    EXPECT_TRUE(Information->Affichage.ReadOnly());
}

TEST_F(ScreenReaderTest, ANewQuizForgetsTheLastMeaningAndVerdict) {
    StartQuiz("1");
    ClickOn(Interrogation->Suivant);
    TypeAnswer(true);
    ClickOn(Interrogation->Valider);
    StartQuiz("1");
    EXPECT_EQ(Focused(), (Reading{QA::Button, "DEBUT", ""}));
    EXPECT_EQ(Read(CellEditor(Interrogation->QuizzStringGrid, 0, 1)),
              (Reading{QA::EditableText, "infinitif", "Entrer le verbe"}));
}

TEST_F(ScreenReaderTest, TheCourseTableIsReadCellByCellUnderItsTitles) {
    ClickOn(Board->Cours);
    EXPECT_EQ(ExploredRow(Tableau->DisplayStringGrid, 2),
              (std::vector<std::string>{"aller", "go", "went", "", "gone", "", "1"}));
    EXPECT_EQ(ColumnTitles(Tableau->DisplayStringGrid),
              (std::vector<std::string>{"Verbe", "infinitif", "prétérit 1", "prétérit 2",
                                        "part. passé 1", "part. passé 2", "niveau"}));
}

}  // namespace
