// Bad input through the quiz's real windows: odd question counts, odd typed answers, repeated and
// out-of-order clicks and keys, closed windows, double-clicks and wheel flings. Each case says
// what the learner sees, and the quiz's counters stay consistent throughout.
#include "tests/quiz/BadInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace badinput {

// Question counts -----------------------------------------------------------------------------

TEST_P(CountInputTest, IsRefusedWithItsMessageOrAskedToTheEnd) {
    // Each case either names the message a refused count must raise, or leaves it empty and gives
    // the number of questions the accepted count leads to.
    const CountCase& c = GetParam();
    // OpenQuiz records `questions` only when the quiz window opens on a fresh quiz with Asked at
    // 0, so a refused count leaves it at -1 and ExpectConsistent skips the sum check.
    OpenQuiz(c.typed, c.pasted);
    ExpectConsistent();
    // A refused count raises exactly one box with the program's caption, and leaves the quiz
    // window hidden with both counters at 0.
    if (!c.message.empty()) {
        ASSERT_EQ(driver.Messages.size(), 1u);
        EXPECT_EQ(driver.Messages[0].Text, c.message);
        EXPECT_EQ(driver.Messages[0].Caption, "Verbes irréguliers anglais");
        EXPECT_FALSE(Interrogation->Visible());
        EXPECT_EQ(Interrogation->Asked, 0);
        EXPECT_EQ(Interrogation->Remaining, 0);
        return;
    }
    // An accepted count raises no box. The recorded count may differ from what was typed: "+20"
    // gives 20, and "2147483647" is capped to 20.
    EXPECT_TRUE(driver.Messages.empty());
    ASSERT_TRUE(Interrogation->Visible());
    ASSERT_EQ(questions, c.questions);
    // Enter all the way: DEBUT, then VALIDER with nothing typed and SUIVANT, question by question.
    for (int asked = 1; asked <= c.questions; ++asked) {
        // On the first round this Enter presses DEBUT, and on later rounds SUIVANT. Either way it
        // draws a verb, so Asked reaches `asked` and VALIDER takes the button's place.
        Press(Key::Enter);
        ASSERT_EQ(ButtonShown(), "VALIDER");
        EXPECT_EQ(Interrogation->Asked, asked);
        ExpectConsistent();
        // With every cell left blank, VALIDER judges the answer wrong. The status caption carries
        // a leading space, unlike "CORRECT".
        Press(Key::Enter);
        ASSERT_EQ(Interrogation->Status.Caption(), " ERREUR");
        ExpectConsistent();
    }
    // After the last verdict, one more Enter ends the quiz: the window hides and the end box
    // counts 0 right answers. For the "Zero" case the loop never runs, so this single Enter on
    // DEBUT ends at once with 0 of 0.
    Press(Key::Enter);
    EXPECT_FALSE(Interrogation->Visible());
    ASSERT_EQ(driver.Messages.size(), 1u);
    EXPECT_EQ(driver.Messages[0].Text, EndMessage(0, c.questions));
    ExpectConsistent();
}

// Case names are shown by testcases::CaseName. Each refused case builds its message from the same
// text it typed, so the quoting in the expectation always matches the input exactly.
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
        CountCase{"ArabicIndicThree", "\u0663", false, NotAnInteger("\u0663"), 0},
        CountCase{"TrailingLetters", "20abc", false, NotAnInteger("20abc"), 0},
        // Above the verb count, a count becomes 20.
        CountCase{"LargestInteger", "2147483647", false, "", 20},
        CountCase{"SmallestInteger", "-2147483648", false, NotACount("-2147483648"), 0},
        CountCase{"Markup", "<b>20</b>", false, NotAnInteger("<b>20</b>"), 0},
        CountCase{"EntityLike", "&lt;20", false, NotAnInteger("&lt;20"), 0},
        // The box keeps what it can hold, and the message quotes that.
        CountCase{"PastedHundredThousandDigits", std::string(100000, '9'), true,
                  NotAnInteger(std::string(EditCapacity, '9')), 0}),
    testcases::CaseName);

// Typed answers -------------------------------------------------------------------------------

TEST_P(AnswerInputTest, IsJudgedWrongShowsTheFormsAndTheQuizGoesOn) {
    const AnswerCase& c = GetParam();
    // A quiz of 2 leaves room for one wrong answer followed by one right answer.
    OpenQuiz("2");
    // Enter presses DEBUT, which shows the first verb.
    Press(Key::Enter);
    // RightForms returns record columns 1 to 5, so typed[0] is the infinitive and typed[4] the
    // second participle.
    std::vector<std::string> typed = RightForms();
    const std::string infinitive = typed[0] + c.extra;
    typed[0] = infinitive;
    // Passing pastedColumn 1 pastes only the infinitive cell; every other cell is typed.
    TypeForms(typed, c.pasted ? 1 : 0);
    // This Enter presses VALIDER and judges the five cells.
    Press(Key::Enter);

    EXPECT_EQ(Interrogation->Status.Caption(), " ERREUR");
    EXPECT_TRUE(Interrogation->StringGridAnswer.Visible());
    // The answer grid shows all six columns of the drawn record, including column 0, which the
    // question row also shows.
    const VerbRecord& verb = Interrogation->VerbTable[Interrogation->CurrentVerb];
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(Interrogation->StringGridAnswer.Cell(col, 0), verb[col]) << col;
    }
    const std::string kept = Interrogation->QuizzStringGrid.Cell(1, TInterrogation::QuestionRow);
    // Only a text of plain letters is longer than the cell can hold: its bytes are its characters.
    EXPECT_TRUE(kept == infinitive.substr(0, EditCapacity))
        << "the cell keeps what was typed, not " << kept.size() << " bytes";
    // One question judged and none right gives a score of 0 over a total of 1.
    EXPECT_EQ(Interrogation->Score.GetText(), "0");
    EXPECT_EQ(Interrogation->Total.GetText(), "1");
    ExpectConsistent();

    // SUIVANT draws the second verb and clears the question row, so nothing from the long answer
    // carries over.
    Press(Key::Enter);
    EXPECT_EQ(Interrogation->QuizzStringGrid.Cell(1, TInterrogation::QuestionRow), "");
    // RightForms now reads the newly drawn verb, so this answer is right and the score reaches 1
    // over 2.
    TypeForms(RightForms());
    Press(Key::Enter);
    EXPECT_EQ(Interrogation->Status.Caption(), "CORRECT");
    EXPECT_EQ(Interrogation->Score.GetText(), "1");
    EXPECT_EQ(Interrogation->Total.GetText(), "2");
    ExpectConsistent();
}

// Only the first case is pasted. It is longer than EditCapacity, so the cell keeps 32767 'x's
// after the infinitive is cut off. The other cases are short enough to be typed and kept whole.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerInputTest,
    testing::Values(AnswerCase{"HundredThousandCharacters", std::string(100000, 'x'), true},
                    AnswerCase{"Emoji",
                               "\U0001F600\U0001F44D\U0001F3FD"
                               "\U0001F468\u200D\U0001F469\u200D\U0001F467",
                               false},
                    AnswerCase{"RightToLeft", "\u0630\u0647\u0628\u202E\u200F", false},
                    AnswerCase{"CombiningAccents", "\u0301\u0308\u0327", false}),
    testcases::CaseName);

// Repeated and out-of-order clicks and keys ---------------------------------------------------

struct ClickCase {
    std::string name;
    /// What the user does while the first verb of a quiz of 3 is asked.
    std::function<void(BadInputTest&)> act;
    // Whether the quiz window is visible once `act` has run.
    bool windowShown;
    // ButtonShown's caption after `act`; "" when neither VALIDER nor SUIVANT is visible.
    std::string button;
    std::string status;
    // Asked counts verbs drawn. Remaining drops only when an answer is judged, so while a verb is
    // asked the two add up to the count plus one. In a quiz of 3 that means Asked 1 with Remaining
    // 3.
    int asked;
    int remaining;
    // The text of every box raised, in the order it was seen.
    std::vector<std::string> messages;
};

class ClickInputTest : public BadInputTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickInputTest, LeavesTheQuizInAStateItCanShow) {
    const ClickCase& c = GetParam();
    // A quiz of 3, started with DEBUT, gives the state each `act` starts from: VALIDER shown,
    // Asked 1, Remaining 3.
    OpenQuiz("3");
    Press(Key::Enter);
    ASSERT_EQ(ButtonShown(), "VALIDER");
    c.act(*this);
    EXPECT_EQ(Interrogation->Visible(), c.windowShown);
    EXPECT_EQ(ButtonShown(), c.button);
    EXPECT_EQ(Interrogation->Status.Caption(), c.status);
    EXPECT_EQ(Interrogation->Asked, c.asked);
    // No case types a right form, so Correct stays at 0 whatever the clicks did.
    EXPECT_EQ(Interrogation->Correct, 0);
    EXPECT_EQ(Interrogation->Remaining, c.remaining);
    std::vector<std::string> messages;
    for (const SeenMessage& message : driver.Messages) {
        messages.push_back(message.Text);
    }
    EXPECT_EQ(messages, c.messages);
    // "DEBUT" means a new quiz was opened, and it must not show the previous quiz's score, frame,
    // answer grid or typed cells.
    if (c.button == "DEBUT") {
        // A new quiz shows nothing of the one before.
        EXPECT_FALSE(Interrogation->Score.Visible());
        EXPECT_FALSE(Interrogation->Cadre.Visible());
        EXPECT_FALSE(Interrogation->StringGridAnswer.Visible());
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(Interrogation->QuizzStringGrid.Cell(col, TInterrogation::QuestionRow), "");
        }
    }
    // ExpectConsistent uses the `questions` from the last OpenQuiz, so cases that reopen the quiz
    // are checked against 5 rather than 3.
    ExpectConsistent();
}

/// Double-clicks every cell of `grid`, its title row too.
void DoubleClickEverywhere(const TStringGrid& grid) {
    // Row 0 is included, so clicks on the title cells are covered as well as the data cells.
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            DoubleClickCell(grid, col, row);
        }
    }
}

// The expected message list for every case that raises no box.
const std::vector<std::string> NoMessage;

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickInputTest,
    testing::Values(
        // VALIDER and SUIVANT share their place: the second click of a double-click goes on.
        ClickCase{"ValiderDoubleClicked",
                  [](BadInputTest& t) {
                      // The first click judges the answer. The second lands on SUIVANT in the same
                      // place and draws verb 2, giving Asked 2 and Remaining 2.
                      t.ClickWhere(Interrogation->Valider);
                      t.ClickWhere(Interrogation->Valider);
                  },
                  true, "VALIDER", "", 2, 2, NoMessage},
        ClickCase{"EnterPressedTwice",
                  [](BadInputTest& t) {
                      // The first Enter judges and the second moves on, reaching the same state as
                      // the double-click.
                      t.Press(Key::Enter);
                      t.Press(Key::Enter);
                  },
                  true, "VALIDER", "", 2, 2, NoMessage},
        // While a verb is asked, SUIVANT's place holds VALIDER: the answer is judged, no verb
        // is skipped.
        ClickCase{"SuivantsPlaceWhileAsking",
                  [](BadInputTest& t) { t.ClickWhere(Interrogation->Suivant); }, true, "SUIVANT",
                  " ERREUR", 1, 2, NoMessage},
        ClickCase{"SpaceOnTheFocusedSuivant",
                  [](BadInputTest& t) {
                      // After the verdict, Space presses the focused SUIVANT, just as Enter would.
                      t.Press(Key::Enter);
                      t.Press(Key::Space);
                  },
                  true, "VALIDER", "", 2, 2, NoMessage},
        // Enter and Space press the focused button: on FERMER (Tab leads there from the last
        // form), they close the window and leave the answer unjudged.
        ClickCase{"EnterOnTheFocusedFermer",
                  [](BadInputTest& t) {
                      // TabToFermer fails the test if twelve Tabs never bring FERMER into focus.
                      t.TabToFermer();
                      t.Press(Key::Enter);
                  },
                  false, "VALIDER", "", 1, 3, NoMessage},
        ClickCase{"SpaceOnTheFocusedFermer",
                  [](BadInputTest& t) {
                      t.TabToFermer();
                      t.Press(Key::Space);
                  },
                  false, "VALIDER", "", 1, 3, NoMessage},
        ClickCase{"EscapeInTheQuizWindow", [](BadInputTest& t) { t.Press(Key::Escape); }, false,
                  "VALIDER", "", 1, 3, NoMessage},
        ClickCase{"QuizzWhileAsking", [](BadInputTest& t) { t.OpenQuiz("5"); }, true, "DEBUT", "",
                  0, 5, NoMessage},
        ClickCase{"QuizzAfterAVerdict",
                  [](BadInputTest& t) {
                      // Reopening after a verdict resets the quiz: DEBUT is shown, Asked is 0,
                      // Remaining is the new count of 5.
                      t.Press(Key::Enter);
                      t.OpenQuiz("5");
                  },
                  true, "DEBUT", "", 0, 5, NoMessage},
        ClickCase{"FermerThenQuizz",
                  [](BadInputTest& t) {
                      // FERMER only hides the window, and the next QUIZZ still starts a fresh
                      // quiz.
                      ClickOn(Interrogation->Fermer);
                      t.OpenQuiz("5");
                  },
                  true, "DEBUT", "", 0, 5, NoMessage},
        ClickCase{"CloseBoxWhileAsking", [](BadInputTest&) { ClickCloseBox(*Interrogation); },
                  false, "VALIDER", "", 1, 3, NoMessage},
        ClickCase{"CloseBoxAfterAVerdict",
                  [](BadInputTest& t) {
                      t.Press(Key::Enter);
                      // The close box hides the window but leaves the verdict state as it was:
                      // SUIVANT, " ERREUR", Asked 1 and Remaining 2.
                      ClickCloseBox(*Interrogation);
                  },
                  false, "SUIVANT", " ERREUR", 1, 2, NoMessage},
        ClickCase{"CloseBoxBeforeTheFirstVerb",
                  [](BadInputTest& t) {
                      // The window is closed before DEBUT, so the new quiz keeps Asked 0 and
                      // Remaining 5.
                      t.OpenQuiz("5");
                      ClickCloseBox(*Interrogation);
                  },
                  false, "DEBUT", "", 0, 5, NoMessage},
        ClickCase{"CloseBoxThenQuizz",
                  [](BadInputTest& t) {
                      ClickCloseBox(*Interrogation);
                      t.OpenQuiz("5");
                  },
                  true, "DEBUT", "", 0, 5, NoMessage},
        ClickCase{"EnterToTheEnd",
                  [](BadInputTest& t) {
                      // Six Enters after DEBUT: VALIDER, SUIVANT, VALIDER, SUIVANT, VALIDER, then
                      // the end. The end box reads 0 of 3 and the window hides.
                      for (int press = 0; press < 6; ++press) {
                          t.Press(Key::Enter);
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
                      // The end box is dismissed with Escape instead of OK. It is still recorded,
                      // and the next QUIZZ must start normally.
                      t.driver.EscapeNextBox();
                      for (int press = 0; press < 6; ++press) {
                          t.Press(Key::Enter);
                      }
                      t.OpenQuiz("5");
                  },
                  true,
                  "DEBUT",
                  "",
                  0,
                  5,
                  {EndMessage(0, 3)}},
        // Before the verdict only the question shows; after it, the answer too.
        ClickCase{"DoubleClicksOnTheQuizGrids",
                  [](BadInputTest& t) {
                      // Only the question grid is clicked before the verdict, because the answer
                      // grid is still hidden at that point.
                      DoubleClickEverywhere(Interrogation->QuizzStringGrid);
                      t.Press(Key::Enter);
                      DoubleClickEverywhere(Interrogation->QuizzStringGrid);
                      DoubleClickEverywhere(Interrogation->StringGridAnswer);
                  },
                  true, "SUIVANT", " ERREUR", 1, 2, NoMessage},
        ClickCase{"WheelOnTheQuizGrids",
                  [](BadInputTest& t) {
                      // The wheel is turned both ways by unequal amounts, before and after the
                      // verdict, and none of it may change the counters or the buttons.
                      Wheel(Interrogation->QuizzStringGrid, 3);
                      Wheel(Interrogation->QuizzStringGrid, -7);
                      t.Press(Key::Enter);
                      for (const TStringGrid* grid :
                           {&Interrogation->QuizzStringGrid, &Interrogation->StringGridAnswer}) {
                          Wheel(*grid, 3);
                          Wheel(*grid, -7);
                      }
                  },
                  true, "SUIVANT", " ERREUR", 1, 2, NoMessage}),
    testcases::CaseName);

}  // namespace badinput
