// What only Qt's accessibility interfaces tell: a one-line box's text as a screen reader reads it
// run by run and unit by unit, the selection Tab leaves, an editor's text changed only once it has
// the focus, and the information box's caret.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Info.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UserActions.h"
#include "tests/support/program/ProgramFixture.h"
#include "tests/support/program/QuizAnswers.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using QA = QAccessible;
using testcases::CaseName;
using testcases::PrintTo;

/// The editor that takes typing in cell (col, tableRow) of an editing grid.
QWidget* CellEditor(const TStringGrid& grid, int tableRow, int col) {
    const auto* view = static_cast<const QTableView*>(grid.Widget());
    return view->indexWidget(view->model()->index(tableRow, col));
}

const TStringGrid& QuestionGrid() {
    return Interrogation->QuizzStringGrid;
}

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
    ModalDriver driver;
};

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

TEST_F(ScreenReaderTest, TheAskedCellsEditorIsWrittenOnlyOnceItHasTheWindowsFocus) {
    // Told of a change in a cell's text before the cell's focus, a screen reader moves there
    // silently, and says nothing of the new verb (from the second question on).
    StartQuiz(driver, "2");
    ClickOn(Interrogation->Suivant);
    TypeAskedForms();
    ClickOn(Interrogation->Valider);
    auto* infinitive = qobject_cast<QLineEdit*>(CellEditor(Interrogation->QuizzStringGrid, 0, 1));
    EXPECT_EQ(TextChangesWithTheFocus(infinitive, [] { ClickOn(Interrogation->Suivant); }),
              std::vector<bool>{true})
        << "the typed infinitive is cleared once the cell has the focus";
}

TEST_F(ScreenReaderTest, TabIntoACellSelectsItsWholeTextWhichTypingReplaces) {
    StartQuiz(driver, "1");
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

TEST_F(ScreenReaderTest, TheInformationTextsCaretFollowsTheArrowKeys) {
    ClickOn(Board->Manuel);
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

}  // namespace
