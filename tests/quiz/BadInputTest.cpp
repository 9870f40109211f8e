// Bad input through the quiz's real windows: odd question counts, odd typed answers, repeated and
// out-of-order clicks and keys, closed windows, double-clicks and wheel flings. Each case says
// what the learner sees, and the quiz's counters stay consistent throughout.
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/UserActions.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testcases::PrintTo;

std::string NotAnInteger(const std::string& shown) {
    return "'" + shown + "' n'est pas une valeur entière correcte";
}

std::string NotACount(const std::string& shown) {
    return "'" + shown + "' n'est pas un nombre de questions correct";
}

/// What a one-line box holds at most; a longer paste is cut there.
constexpr int EditCapacity = 32767;

std::string EndMessage(int correct, int asked) {
    return "          Fin du QUIZZ : " + std::to_string(correct) + " sur " + std::to_string(asked) +
           "          ";
}

/// The main menu of a freshly started program, with helpers that act only through what a user
/// can reach: visible buttons, the focused control's keys, typing and pasting.
class BadInputTest : public ProgramFixture {
public:
    /// QUIZZ, then in the dialog: level 1, the preset count replaced by `count` (typed, or
    /// pasted), OK.
    void OpenQuiz(const QString& count, bool pasted = false) {
        driver.Then([count, pasted](QWidget*) {
            QWidget* edit = ParametresQuizz->NombreQuestions.Widget();
            ClickOn(edit);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Backspace);
            if (pasted) {
                Paste(edit, count);
            } else {
                TypeText(edit, count);
            }
            ClickOn(ParametresQuizz->Confirmer.Widget());
        });
        ClickOn(Board->Quizz.Widget());
        if (Interrogation->Visible() && Interrogation->Asked == 0) {
            questions = Interrogation->Remaining;
        }
    }

    /// A key pressed where the quiz window has its focus.
    void Press(Qt::Key key) {
        QWidget* focused = Interrogation->Widget()->focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key);
    }

    /// Tab until FERMER has the focus.
    void TabToFermer() {
        for (int i = 0; i < 12 && Interrogation->Widget()->focusWidget() != Fermer(); ++i) {
            Press(Qt::Key_Tab);
        }
        ASSERT_EQ(Interrogation->Widget()->focusWidget(), Fermer());
    }

    QWidget* Fermer() const { return Interrogation->Fermer.Widget(); }

    /// A click on the quiz window where `button` stands, whichever button is shown there now.
    void ClickWhere(const TButton& button) {
        ClickAt(Interrogation->Widget(), button.Widget()->geometry().center());
    }

    /// The caption of the one button the quiz window offers to go on, or "" when none.
    std::string ButtonShown() const {
        if (Interrogation->Valider.Visible()) {
            return Interrogation->Valider.Caption();
        }
        return Interrogation->Suivant.Visible() ? Interrogation->Suivant.Caption() : "";
    }

    /// What holds in every state: counters within bounds and adding up to the count once a quiz
    /// has started, one button to go on, and the score shown as the counters have it.
    void ExpectConsistent() const {
        const TInterrogation& quiz = *Interrogation;
        EXPECT_GE(quiz.Remaining, 0);
        EXPECT_LE(quiz.Correct, quiz.Asked);
        const int asking = quiz.Valider.Visible() ? 1 : 0;
        if (questions >= 0) {
            EXPECT_EQ(quiz.Asked + quiz.Remaining, questions + asking);
        }
        if (quiz.Visible()) {
            EXPECT_NE(quiz.Valider.Visible(), quiz.Suivant.Visible());
        }
        if (quiz.Visible() && quiz.Score.Visible()) {
            EXPECT_EQ(quiz.Score.GetText(), std::to_string(quiz.Correct));
            EXPECT_EQ(quiz.Total.GetText(), std::to_string(quiz.Asked - asking));
        }
        for (const SeenMessage& message : driver.Messages) {
            EXPECT_TRUE(message.PlainText) << message.Text;
        }
    }

    ModalDriver driver;
    /// The count of the quiz opened last; -1 before any.
    int questions = -1;
};

// Question counts -----------------------------------------------------------------------------

struct CountCase {
    std::string name;
    QString typed;
    bool pasted;
    /// The message shown, or "" when the count is taken.
    std::string message;
    /// The questions asked when the count is taken.
    int questions;
};

class CountInputTest : public BadInputTest, public testing::WithParamInterface<CountCase> {};

TEST_P(CountInputTest, IsRefusedWithItsMessageOrAskedToTheEnd) {
    const CountCase& c = GetParam();
    OpenQuiz(c.typed, c.pasted);
    ExpectConsistent();
    if (!c.message.empty()) {
        ASSERT_EQ(driver.Messages.size(), 1u);
        EXPECT_EQ(driver.Messages[0].Text, c.message);
        EXPECT_EQ(driver.Messages[0].Caption, "Verbes irréguliers anglais");
        EXPECT_FALSE(Interrogation->Visible());
        EXPECT_EQ(Interrogation->Asked, 0);
        EXPECT_EQ(Interrogation->Remaining, 0);
        return;
    }
    EXPECT_TRUE(driver.Messages.empty());
    ASSERT_TRUE(Interrogation->Visible());
    ASSERT_EQ(questions, c.questions);
    // Enter all the way: DEBUT, then VALIDER with nothing typed and SUIVANT, question by question.
    for (int asked = 1; asked <= c.questions; ++asked) {
        Press(Qt::Key_Return);
        ASSERT_EQ(ButtonShown(), "VALIDER");
        EXPECT_EQ(Interrogation->Asked, asked);
        ExpectConsistent();
        Press(Qt::Key_Return);
        ASSERT_EQ(Interrogation->Status.Caption(), " ERREUR");
        ExpectConsistent();
    }
    Press(Qt::Key_Return);
    EXPECT_FALSE(Interrogation->Visible());
    ASSERT_EQ(driver.Messages.size(), 1u);
    EXPECT_EQ(driver.Messages[0].Text, EndMessage(0, c.questions));
    ExpectConsistent();
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountInputTest,
    testing::Values(
        CountCase{"Empty", "", false, NotAnInteger(""), 0},
        // The message quotes the text as typed, so a stray space shows between the quotes.
        CountCase{"LeadingSpace", " 20", false, NotAnInteger(" 20"), 0},
        CountCase{"TrailingSpace", "20 ", false, NotAnInteger("20 "), 0},
        CountCase{"PlusSign", "+20", false, "", 20},
        CountCase{"Negative", "-5", false, NotACount("-5"), 0},
        CountCase{"Zero", "0", false, "", 0},
        CountCase{"Hexadecimal", "0x14", false, NotAnInteger("0x14"), 0},
        CountCase{"PastThirtyTwoBits", "2147483648", false, NotAnInteger("2147483648"), 0},
        CountCase{"TwentyNines", "99999999999999999999", false,
                  NotAnInteger("99999999999999999999"), 0},
        CountCase{"ArabicIndicThree", QString::fromUtf8("\u0663"), false, NotAnInteger("\u0663"),
                  0},
        CountCase{"TrailingLetters", "20abc", false, NotAnInteger("20abc"), 0},
        // Above the verb count, a count becomes 20.
        CountCase{"LargestInteger", "2147483647", false, "", 20},
        CountCase{"SmallestInteger", "-2147483648", false, NotACount("-2147483648"), 0},
        CountCase{"Markup", "<b>20</b>", false, NotAnInteger("<b>20</b>"), 0},
        CountCase{"EntityLike", "&lt;20", false, NotAnInteger("&lt;20"), 0},
        // The box shows a pasted NUL as a gap, and so does the message.
        CountCase{"PastedNul", QString("2") + QChar(0) + "0", true, NotAnInteger("2 0"), 0},
        CountCase{"PastedLineBreak", "2\n0", true, NotAnInteger("2\n0"), 0},
        // The box keeps what it can hold, and the message quotes that.
        CountCase{"PastedHundredThousandDigits", QString(100000, u'9'), true,
                  NotAnInteger(std::string(EditCapacity, '9')), 0}),
    testcases::CaseName);

// Typed answers -------------------------------------------------------------------------------

struct AnswerCase {
    std::string name;
    /// Typed or pasted into the infinitive's cell after the right infinitive.
    QString extra;
    bool pasted;
};

class AnswerInputTest : public BadInputTest, public testing::WithParamInterface<AnswerCase> {
public:
    /// The verb's five forms; an empty one stands for a cell showing " N/A", left as it is.
    std::vector<QString> RightForms() const {
        const VerbRecord& verb = Interrogation->VerbTable[Interrogation->CurrentVerb];
        std::vector<QString> forms;
        for (std::size_t c = 1; c <= 5; ++c) {
            forms.push_back(QString::fromStdString(verb[c]));
        }
        return forms;
    }

    /// Types `forms` cell after cell with Tab between them (after the last one, Tab would lead
    /// to FERMER), leaving the cells that show " N/A" as they are.
    void TypeForms(const std::vector<QString>& forms, int pastedColumn = 0) {
        for (std::size_t c = 0; c < forms.size(); ++c) {
            QWidget* cell = Interrogation->Widget()->focusWidget();
            ASSERT_NE(cell, nullptr);
            if (!forms[c].isEmpty() && static_cast<int>(c) + 1 == pastedColumn) {
                Paste(cell, forms[c]);
            } else if (!forms[c].isEmpty()) {
                TypeText(cell, forms[c]);
            }
            if (c + 1 < forms.size()) {
                QTest::keyClick(cell, Qt::Key_Tab);
            }
        }
    }
};

TEST_P(AnswerInputTest, IsJudgedWrongShowsTheFormsAndTheQuizGoesOn) {
    const AnswerCase& c = GetParam();
    OpenQuiz("2");
    Press(Qt::Key_Return);
    std::vector<QString> typed = RightForms();
    const QString infinitive = typed[0] + c.extra;
    typed[0] = infinitive;
    TypeForms(typed, c.pasted ? 1 : 0);
    Press(Qt::Key_Return);

    EXPECT_EQ(Interrogation->Status.Caption(), " ERREUR");
    EXPECT_TRUE(Interrogation->StringGridAnswer.Visible());
    const VerbRecord& verb = Interrogation->VerbTable[Interrogation->CurrentVerb];
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(Interrogation->StringGridAnswer.Cell(col, 0), verb[col]) << col;
    }
    const std::string kept = Interrogation->QuizzStringGrid.Cell(1, TInterrogation::QuestionRow);
    EXPECT_TRUE(kept == infinitive.left(EditCapacity).toStdString())
        << "the cell keeps what was typed, not " << kept.size() << " bytes";
    EXPECT_EQ(Interrogation->Score.GetText(), "0");
    EXPECT_EQ(Interrogation->Total.GetText(), "1");
    ExpectConsistent();

    Press(Qt::Key_Return);
    EXPECT_EQ(Interrogation->QuizzStringGrid.Cell(1, TInterrogation::QuestionRow), "");
    TypeForms(RightForms());
    Press(Qt::Key_Return);
    EXPECT_EQ(Interrogation->Status.Caption(), "CORRECT");
    EXPECT_EQ(Interrogation->Score.GetText(), "1");
    EXPECT_EQ(Interrogation->Total.GetText(), "2");
    ExpectConsistent();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerInputTest,
    testing::Values(AnswerCase{"HundredThousandCharacters", QString(100000, u'x'), true},
                    AnswerCase{"ControlCharacters",
                               QString(QChar(0)) + "\x01\x07\t\n\r\x1b\x7f" + QChar(0x9f), true},
                    AnswerCase{"Emoji",
                               QString::fromUtf8("\U0001F600\U0001F44D\U0001F3FD"
                                                 "\U0001F468\u200D\U0001F469\u200D\U0001F467"),
                               false},
                    AnswerCase{"RightToLeft", QString::fromUtf8("\u0630\u0647\u0628\u202E\u200F"),
                               false},
                    AnswerCase{"CombiningAccents", QString::fromUtf8("\u0301\u0308\u0327"), false}),
    testcases::CaseName);

// Repeated and out-of-order clicks and keys ---------------------------------------------------

struct ClickCase {
    std::string name;
    /// What the user does while the first verb of a quiz of 3 is asked.
    std::function<void(BadInputTest&)> act;
    bool windowShown;
    std::string button;
    std::string status;
    int asked;
    int remaining;
    std::vector<std::string> messages;
};

class ClickInputTest : public BadInputTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickInputTest, LeavesTheQuizInAStateItCanShow) {
    const ClickCase& c = GetParam();
    OpenQuiz("3");
    Press(Qt::Key_Return);
    ASSERT_EQ(ButtonShown(), "VALIDER");
    c.act(*this);
    EXPECT_EQ(Interrogation->Visible(), c.windowShown);
    EXPECT_EQ(ButtonShown(), c.button);
    EXPECT_EQ(Interrogation->Status.Caption(), c.status);
    EXPECT_EQ(Interrogation->Asked, c.asked);
    EXPECT_EQ(Interrogation->Correct, 0);
    EXPECT_EQ(Interrogation->Remaining, c.remaining);
    std::vector<std::string> messages;
    for (const SeenMessage& message : driver.Messages) {
        messages.push_back(message.Text);
    }
    EXPECT_EQ(messages, c.messages);
    if (c.button == "DEBUT") {
        // A new quiz shows nothing of the one before.
        EXPECT_FALSE(Interrogation->Score.Visible());
        EXPECT_FALSE(Interrogation->Cadre.Visible());
        EXPECT_FALSE(Interrogation->StringGridAnswer.Visible());
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(Interrogation->QuizzStringGrid.Cell(col, TInterrogation::QuestionRow), "");
        }
    }
    ExpectConsistent();
}

void DoubleClickEverywhere(const TStringGrid& grid) {
    auto* view = static_cast<QTableView*>(grid.Widget());
    if (view->horizontalHeader()->isVisible()) {
        QTest::mouseDClick(view->horizontalHeader()->viewport(), Qt::LeftButton);
    }
    for (int col = 0; col < 6; ++col) {
        const QRect cell = view->visualRect(view->model()->index(0, col));
        QWidget* editor = view->indexWidget(view->model()->index(0, col));
        QTest::mouseDClick(editor != nullptr ? editor : view->viewport(), Qt::LeftButton,
                           Qt::NoModifier, editor != nullptr ? QPoint(4, 4) : cell.center());
    }
}

const std::vector<std::string> NoMessage;

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickInputTest,
    testing::Values(
        // VALIDER and SUIVANT share their place: the second click of a double-click goes on.
        ClickCase{"ValiderDoubleClicked",
                  [](BadInputTest& t) {
                      t.ClickWhere(Interrogation->Valider);
                      t.ClickWhere(Interrogation->Valider);
                  },
                  true, "VALIDER", "", 2, 2, NoMessage},
        ClickCase{"EnterPressedTwice",
                  [](BadInputTest& t) {
                      t.Press(Qt::Key_Return);
                      t.Press(Qt::Key_Return);
                  },
                  true, "VALIDER", "", 2, 2, NoMessage},
        // While a verb is asked, SUIVANT's place holds VALIDER: the answer is judged, no verb
        // is skipped.
        ClickCase{"SuivantsPlaceWhileAsking",
                  [](BadInputTest& t) { t.ClickWhere(Interrogation->Suivant); }, true, "SUIVANT",
                  " ERREUR", 1, 2, NoMessage},
        ClickCase{"SpaceOnTheFocusedSuivant",
                  [](BadInputTest& t) {
                      t.Press(Qt::Key_Return);
                      t.Press(Qt::Key_Space);
                  },
                  true, "VALIDER", "", 2, 2, NoMessage},
        // Enter and Space press the focused button: on FERMER (Tab leads there from the last
        // form), they close the window and leave the answer unjudged.
        ClickCase{"EnterOnTheFocusedFermer",
                  [](BadInputTest& t) {
                      t.TabToFermer();
                      t.Press(Qt::Key_Return);
                  },
                  false, "VALIDER", "", 1, 3, NoMessage},
        ClickCase{"SpaceOnTheFocusedFermer",
                  [](BadInputTest& t) {
                      t.TabToFermer();
                      t.Press(Qt::Key_Space);
                  },
                  false, "VALIDER", "", 1, 3, NoMessage},
        ClickCase{"EscapeInTheQuizWindow", [](BadInputTest& t) { t.Press(Qt::Key_Escape); }, false,
                  "VALIDER", "", 1, 3, NoMessage},
        ClickCase{"QuizzWhileAsking", [](BadInputTest& t) { t.OpenQuiz("5"); }, true, "DEBUT", "",
                  0, 5, NoMessage},
        ClickCase{"QuizzAfterAVerdict",
                  [](BadInputTest& t) {
                      t.Press(Qt::Key_Return);
                      t.OpenQuiz("5");
                  },
                  true, "DEBUT", "", 0, 5, NoMessage},
        ClickCase{"FermerThenQuizz",
                  [](BadInputTest& t) {
                      ClickOn(t.Fermer());
                      t.OpenQuiz("5");
                  },
                  true, "DEBUT", "", 0, 5, NoMessage},
        ClickCase{"CloseBoxWhileAsking", [](BadInputTest&) { Interrogation->Widget()->close(); },
                  false, "VALIDER", "", 1, 3, NoMessage},
        ClickCase{"CloseBoxAfterAVerdict",
                  [](BadInputTest& t) {
                      t.Press(Qt::Key_Return);
                      Interrogation->Widget()->close();
                  },
                  false, "SUIVANT", " ERREUR", 1, 2, NoMessage},
        ClickCase{"CloseBoxBeforeTheFirstVerb",
                  [](BadInputTest& t) {
                      t.OpenQuiz("5");
                      Interrogation->Widget()->close();
                  },
                  false, "DEBUT", "", 0, 5, NoMessage},
        ClickCase{"CloseBoxThenQuizz",
                  [](BadInputTest& t) {
                      Interrogation->Widget()->close();
                      t.OpenQuiz("5");
                  },
                  true, "DEBUT", "", 0, 5, NoMessage},
        ClickCase{"EnterToTheEnd",
                  [](BadInputTest& t) {
                      for (int press = 0; press < 6; ++press) {
                          t.Press(Qt::Key_Return);
                      }
                  },
                  false,
                  "",
                  "",
                  3,
                  0,
                  {EndMessage(0, 3)}},
        ClickCase{"QuizzAfterTheEndMessageEscaped",
                  [](BadInputTest& t) {
                      t.driver.Then([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
                      for (int press = 0; press < 6; ++press) {
                          t.Press(Qt::Key_Return);
                      }
                      t.OpenQuiz("5");
                  },
                  true, "DEBUT", "", 0, 5, NoMessage},
        // Before the verdict only the question shows; after it, the answer too.
        ClickCase{"DoubleClicksOnTheQuizGrids",
                  [](BadInputTest& t) {
                      DoubleClickEverywhere(Interrogation->QuizzStringGrid);
                      t.Press(Qt::Key_Return);
                      DoubleClickEverywhere(Interrogation->QuizzStringGrid);
                      DoubleClickEverywhere(Interrogation->StringGridAnswer);
                  },
                  true, "SUIVANT", " ERREUR", 1, 2, NoMessage},
        ClickCase{"WheelOnTheQuizGrids",
                  [](BadInputTest& t) {
                      Wheel(Interrogation->QuizzStringGrid, 3);
                      Wheel(Interrogation->QuizzStringGrid, -7);
                      t.Press(Qt::Key_Return);
                      for (const TStringGrid* grid :
                           {&Interrogation->QuizzStringGrid, &Interrogation->StringGridAnswer}) {
                          Wheel(*grid, 3);
                          Wheel(*grid, -7);
                      }
                  },
                  true, "SUIVANT", " ERREUR", 1, 2, NoMessage}),
    testcases::CaseName);

}  // namespace
