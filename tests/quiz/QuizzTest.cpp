// The quiz, played through the real windows: the parameters dialog, questions, verdicts, score.
#include "quiz/Quizz.h"

#include "quiz/Emploi.h"
#include "shell/Verbes.h"
#include "tests/quiz/WrongColumnCases.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"
#include "tests/support/program/ProgramFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using testcases::PrintTo;

// The leading space is part of the value. Forms turns an empty verb field into it, and TypeAnswer
// types nothing into a cell meant to hold it, because the question row already shows it there.
const std::string NoForm = " N/A";

// Drives the quiz the way a user does, by clicks, key presses and typing on the real windows. Any
// action aimed at the modal parameters dialog is queued on driver, so it is in place before the
// click on Board->Quizz that opens the dialog.
class QuizzTest : public ProgramFixture {
protected:
    /// Queues the user's answer to the parameters dialog: a level, a count, then OK.
    void AnswerDialog(const std::string& count, int level = 1) {
        // The closure is queued rather than run at once because it runs only while the dialog is
        // up. That is why StartQuiz calls this before it clicks Board->Quizz.
        driver.Then([count, level] {
            // level must be 1, 2 or 3, since it picks levels[level - 1]. For example, level 3
            // clicks TroisiemeNiveau.
            const TRadioButton* levels[] = {&ParametresQuizz->PremierNiveau,
                                            &ParametresQuizz->DeuxiemeNiveau,
                                            &ParametresQuizz->TroisiemeNiveau};
            ClickOn(*levels[level - 1]);
            ClickOn(ParametresQuizz->NombreQuestions);
            // Select-all then Backspace empties the field first, because the dialog opens already
            // filled with "20" (see TheDialogIsPresetEveryTime). An empty count therefore leaves
            // the field blank, which is the refused "Empty" case.
            Press(*ParametresQuizz, Key::SelectAll);
            Press(*ParametresQuizz, Key::Backspace);
            Type(*ParametresQuizz, count);
            ClickOn(ParametresQuizz->Confirmer);
        });
    }

    void StartQuiz(const std::string& count, int level = 1) {
        // The answer must be queued before the click, because the click only returns once the
        // dialog has been dealt with.
        AnswerDialog(count, level);
        ClickOn(Board->Quizz);
    }

    /// Types the five forms as a user would: into the cell the window put the cursor in, Tab
    /// between cells (after the last one, Tab would lead to FERMER); a cell meant to keep " N/A"
    /// is passed over with Tab.
    void TypeAnswer(const std::vector<std::string>& forms) {
        for (const std::string& form : forms) {
            if (form != NoForm) {
                Type(*Interrogation, form);
            }
            // Comparing addresses rather than values keeps a repeated form from being taken for
            // the last one. With go, went, " N/A", gone, " N/A", the first " N/A" still gets its
            // Tab.
            if (&form != &forms.back()) {
                Press(*Interrogation, Key::Tab);
            }
        }
    }

    // Reads fields 1 to 5 of the record in the given slot, turning an empty field into NoForm. For
    // example, fields go, went, empty, gone, empty give go, went, " N/A", gone, " N/A".
    std::vector<std::string> Forms(int slot) const {
        const VerbRecord& verb = Interrogation->VerbTable[static_cast<std::size_t>(slot)];
        std::vector<std::string> forms;
        for (std::size_t c = 1; c <= 5; ++c) {
            forms.push_back(verb[c].empty() ? NoForm : verb[c]);
        }
        return forms;
    }

    std::vector<std::string> Row(const TStringGrid& grid, int row) const {
        std::vector<std::string> cells;
        // Takes six columns: the verb column 0, then the five form columns.
        for (int c = 0; c < 6; ++c) {
            cells.push_back(grid.Cell(c, row));
        }
        return cells;
    }

    std::vector<std::string> QuestionRow() const {
        return Row(Interrogation->QuizzStringGrid, TInterrogation::QuestionRow);
    }

    /// Opens a quiz of one question whose pool holds only the verb of `infinitive`, and shows it.
    void AskOnly(const std::string& infinitive) {
        // Level 3 is used because, by the WholeCatalogue count case, its pool reaches all 209
        // verbs, so any shipped infinitive can be found. The count of 1 means the next SUIVANT
        // ends the quiz.
        StartQuiz("1", 3);
        TInterrogation& quiz = *Interrogation;
        int slot = 0;
        // Slots run from 1 to VerbCount, so a slot of 0 means no match. If several slots match,
        // the last one wins.
        for (int s = 1; s <= quiz.VerbCount; ++s) {
            if (quiz.VerbTable[static_cast<std::size_t>(s)][1] == infinitive) {
                slot = s;
            }
        }
        ASSERT_NE(slot, 0) << "no verb " << infinitive;
        // Emptying the pool except for one slot forces the SUIVANT click to draw that verb. The
        // ASSERT_EQ that follows confirms it did.
        quiz.Available.fill(0);
        quiz.Available[static_cast<std::size_t>(slot)] = 1;
        ClickOn(quiz.Suivant);
        ASSERT_EQ(quiz.CurrentVerb, slot);
    }

    /// Makes each of the five cells read its form, as a user does: the whole cell selected, then
    /// the form typed over it, then Tab to the next.
    void ReplaceAnswer(const std::array<std::string, 5>& forms) {
        for (const std::string& form : forms) {
            // Clearing first matters because a cell may already read " N/A". Typing an empty
            // string after the clear leaves the cell blank.
            Press(*Interrogation, Key::SelectAll);
            Press(*Interrogation, Key::Backspace);
            Type(*Interrogation, form);
            if (&form != &forms.back()) {
                Press(*Interrogation, Key::Tab);
            }
        }
    }

    /// The columns of a row drawn marked.
    static std::vector<int> MarkedColumns(const TStringGrid& grid, int row) {
        std::vector<int> marked;
        // Column 0, the verb column, is checked as well, so a mark there would show up in the
        // result.
        for (int c = 0; c < 6; ++c) {
            if (ShownMarked(grid, c, row)) {
                marked.push_back(c);
            }
        }
        return marked;
    }

    // Runs the queued dialog actions and records every message box shown (Messages) and every
    // window it did not expect (UnexpectedWindows).
    ModalDriver driver;
};

// Three questions: a right answer, a wrong one, then a right one, so the closing message reads 2
// sur 3.
TEST_F(QuizzTest, AWholeQuizFromQuizzToTheClosingMessage) {
    StartQuiz("3");
    TInterrogation& quiz = *Interrogation;
    ASSERT_TRUE(quiz.Visible());
    // Before DEBUT is clicked, only the button captioned DEBUT shows: there is no VALIDER and no
    // score.
    EXPECT_EQ(quiz.Suivant.Caption(), "DEBUT");
    EXPECT_TRUE(quiz.Suivant.Visible());
    EXPECT_FALSE(quiz.Valider.Visible());
    EXPECT_FALSE(quiz.Score.Visible());
    EXPECT_EQ(quiz.Status.Caption(), "");

    // A right answer.
    ClickOn(quiz.Suivant);
    const int first = quiz.CurrentVerb;
    EXPECT_EQ(quiz.VerbTable[static_cast<std::size_t>(first)][6], "1");
    // The expected prompt is the verb in column 0, then " N/A" in the cells of forms the verb
    // lacks and a blank in the others.
    std::vector<std::string> prompt = {quiz.VerbTable[static_cast<std::size_t>(first)][0]};
    for (const std::string& form : Forms(first)) {
        prompt.push_back(form == NoForm ? NoForm : "");
    }
    EXPECT_EQ(QuestionRow(), prompt);
    EXPECT_TRUE(quiz.Valider.Visible());
    EXPECT_FALSE(quiz.Suivant.Visible());
    TypeAnswer(Forms(first));
    ClickOn(quiz.Valider);
    EXPECT_EQ(quiz.Status.Caption(), "CORRECT");
    EXPECT_FALSE(quiz.StringGridAnswer.Visible());
    EXPECT_TRUE(quiz.Cadre.Visible());
    // Score counts right answers and Total counts answers given, so one right answer out of one
    // reads 1 and 1.
    EXPECT_EQ(quiz.Score.GetText(), "1");
    EXPECT_EQ(quiz.Total.GetText(), "1");
    EXPECT_TRUE(quiz.Score.Visible());
    EXPECT_EQ(quiz.Suivant.Caption(), "SUIVANT");

    // A wrong answer: a capital letter.
    ClickOn(quiz.Suivant);
    const int second = quiz.CurrentVerb;
    EXPECT_NE(second, first);
    EXPECT_EQ(quiz.Status.Caption(), "");
    EXPECT_FALSE(quiz.Cadre.Visible());
    std::vector<std::string> wrong = Forms(second);
    // Upper-cases the first letter of the infinitive, for example "go" becomes "Go". This relies
    // on that letter being a lowercase ASCII letter; the case difference alone makes the answer
    // wrong.
    wrong[0][0] = static_cast<char>(wrong[0][0] - 'a' + 'A');
    TypeAnswer(wrong);
    ClickOn(quiz.Valider);
    EXPECT_EQ(quiz.Status.Caption(), " ERREUR");
    EXPECT_TRUE(quiz.StringGridAnswer.Visible());
    const VerbRecord& verb = quiz.VerbTable[static_cast<std::size_t>(second)];
    // The answer grid shows the record's raw fields 0 to 5, with empty fields left empty rather
    // than shown as " N/A".
    EXPECT_EQ(Row(quiz.StringGridAnswer, 0),
              std::vector<std::string>(verb.begin(), verb.begin() + 6));
    EXPECT_EQ(quiz.Score.GetText(), "1");
    EXPECT_EQ(quiz.Total.GetText(), "2");

    // The last question, then the closing message.
    ClickOn(quiz.Suivant);
    EXPECT_FALSE(quiz.StringGridAnswer.Visible());
    TypeAnswer(Forms(quiz.CurrentVerb));
    ClickOn(quiz.Valider);
    EXPECT_EQ(quiz.Suivant.Caption(), "SUIVANT");
    // VALIDER on the last question shows no message yet; the closing message waits for the next
    // SUIVANT.
    EXPECT_TRUE(driver.Messages.empty());
    ClickOn(quiz.Suivant);
    EXPECT_FALSE(quiz.Visible());
    ASSERT_EQ(driver.Messages.size(), 1u);
    // The score is padded with ten spaces on each side.
    EXPECT_EQ(driver.Messages[0].Text, "          Fin du QUIZZ : 2 sur 3          ");
    EXPECT_EQ(driver.Messages[0].Caption, "Verbes irréguliers anglais");
    EXPECT_EQ(driver.Messages[0].Icon, MessageIcon::None);
    EXPECT_EQ(driver.Messages[0].Buttons, std::vector<std::string>{"OK"});
}

TEST_F(QuizzTest, NATypedInEveryColumnIsWrongAndRevealsTheForms) {
    StartQuiz("1");
    TInterrogation& quiz = *Interrogation;
    ClickOn(quiz.Suivant);
    // The cells of the missing forms already read " N/A": the blank ones get it typed.
    for (int c = 1; c <= 5; ++c) {
        if (quiz.QuizzStringGrid.Cell(c, TInterrogation::QuestionRow).empty()) {
            Type(quiz, NoForm);
        }
        Press(quiz, Key::Tab);
    }
    const VerbRecord& verb = quiz.VerbTable[static_cast<std::size_t>(quiz.CurrentVerb)];
    EXPECT_EQ(QuestionRow(),
              (std::vector<std::string>{verb[0], NoForm, NoForm, NoForm, NoForm, NoForm}));
    ClickOn(quiz.Valider);
    EXPECT_EQ(quiz.Status.Caption(), " ERREUR");
    EXPECT_EQ(quiz.Score.GetText(), "0");
    EXPECT_TRUE(quiz.StringGridAnswer.Visible());
    EXPECT_EQ(Row(quiz.StringGridAnswer, 0),
              std::vector<std::string>(verb.begin(), verb.begin() + 6));
}

// Runs once for each case from wrongcolumns::Cases, each naming a verb, the five typed cells and
// the columns expected to be wrong.
class MarkedColumnsTest : public QuizzTest,
                          public testing::WithParamInterface<wrongcolumns::WrongColumnCase> {};

TEST_P(MarkedColumnsTest, AfterValiderTheWrongColumnsAndTheirRightFormsAreMarked) {
    AskOnly(GetParam().infinitive);
    TInterrogation& quiz = *Interrogation;
    ReplaceAnswer(GetParam().typed);
    ClickOn(quiz.Valider);

    // An empty list of wrong columns stands for a right answer.
    const bool right = GetParam().wrong.empty();
    EXPECT_EQ(quiz.Status.Caption(), right ? "CORRECT" : " ERREUR");
    // The same columns must be marked in the question row and in the answer grid's row 0.
    EXPECT_EQ(MarkedColumns(quiz.QuizzStringGrid, TInterrogation::QuestionRow), GetParam().wrong);
    EXPECT_EQ(MarkedColumns(quiz.StringGridAnswer, 0), GetParam().wrong);
    // The cells keep what was typed.
    std::vector<std::string> typed = {
        quiz.VerbTable[static_cast<std::size_t>(quiz.CurrentVerb)][0]};
    typed.insert(typed.end(), GetParam().typed.begin(), GetParam().typed.end());
    EXPECT_EQ(QuestionRow(), typed);
    for (int c = 1; c < 6; ++c) {
        // Each cell's editor must also show what was typed, not only the grid's stored text.
        const auto editor = CellEditor(quiz.QuizzStringGrid, c, TInterrogation::QuestionRow);
        ASSERT_TRUE(editor.has_value());
        EXPECT_EQ(editor->Shown, GetParam().typed[static_cast<std::size_t>(c - 1)]);
    }

    // SUIVANT takes the marks away, here with the quiz's end.
    ClickOn(quiz.Suivant);
    EXPECT_EQ(MarkedColumns(quiz.QuizzStringGrid, TInterrogation::QuestionRow), std::vector<int>{});
    EXPECT_EQ(MarkedColumns(quiz.StringGridAnswer, 0), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(ShippedVerbs, MarkedColumnsTest, testing::ValuesIn(wrongcolumns::Cases()),
                         testcases::CaseName);

TEST_F(QuizzTest, ANewQuizOrTheNextVerbTakesTheMarksAway) {
    AskOnly("go");
    TInterrogation& quiz = *Interrogation;
    // Against go, went, no form, gone, no form, this answer marks columns 2 and 4. Column 2 is
    // wrong because of the capital W, and column 4 because the cell is empty where "gone" is
    // expected. The empty cells 3 and 5 match the verb's missing forms, so they stay unmarked.
    ReplaceAnswer({"go", "Went", "", "", ""});
    ClickOn(quiz.Valider);
    ASSERT_EQ(MarkedColumns(quiz.QuizzStringGrid, TInterrogation::QuestionRow),
              (std::vector<int>{2, 4}));

    // A new quiz, started while the marks show.
    StartQuiz("2");
    EXPECT_EQ(MarkedColumns(quiz.QuizzStringGrid, TInterrogation::QuestionRow), std::vector<int>{});
    EXPECT_EQ(MarkedColumns(quiz.StringGridAnswer, 0), std::vector<int>{});

    // The next verb of a quiz, and ClearAnswer itself.
    ClickOn(quiz.Suivant);
    // "x" cannot match any form, so all five form columns get marked.
    ReplaceAnswer({"x", "x", "x", "x", "x"});
    ClickOn(quiz.Valider);
    ASSERT_EQ(MarkedColumns(quiz.QuizzStringGrid, TInterrogation::QuestionRow),
              (std::vector<int>{1, 2, 3, 4, 5}));
    ClickOn(quiz.Suivant);
    EXPECT_EQ(MarkedColumns(quiz.QuizzStringGrid, TInterrogation::QuestionRow), std::vector<int>{});
    ReplaceAnswer({"x", "x", "x", "x", "x"});
    ClickOn(quiz.Valider);
    // ClearAnswer is called directly, to show that it removes the marks in both grids by itself.
    quiz.ClearAnswer();
    EXPECT_EQ(MarkedColumns(quiz.QuizzStringGrid, TInterrogation::QuestionRow), std::vector<int>{});
    EXPECT_EQ(MarkedColumns(quiz.StringGridAnswer, 0), std::vector<int>{});
}

TEST_F(QuizzTest, EnterValidatesTheAnswerThenBringsTheNextVerb) {
    StartQuiz("1");
    // On a quiz that has not begun, Enter acts as DEBUT. After that, it acts as VALIDER, and then
    // as SUIVANT, which here ends the one-question quiz.
    Press(*Interrogation, Key::Enter);  // DEBUT
    ASSERT_TRUE(Interrogation->Valider.Visible());
    TypeAnswer(Forms(Interrogation->CurrentVerb));
    Press(*Interrogation, Key::Enter);
    EXPECT_EQ(Interrogation->Status.Caption(), "CORRECT");
    Press(*Interrogation, Key::Enter);
    ASSERT_EQ(driver.Messages.size(), 1u);
    EXPECT_EQ(driver.Messages[0].Text, "          Fin du QUIZZ : 1 sur 1          ");
}

TEST_F(QuizzTest, ACountOfZeroEndsAtTheFirstPress) {
    // A count of zero is accepted; the first press ends the quiz with 0 sur 0.
    StartQuiz("0");
    ClickOn(Interrogation->Suivant);
    EXPECT_FALSE(Interrogation->Visible());
    ASSERT_EQ(driver.Messages.size(), 1u);
    EXPECT_EQ(driver.Messages[0].Text, "          Fin du QUIZZ : 0 sur 0          ");
}

// count is the text typed into the dialog, and remaining is the value Remaining should hold
// afterwards.
struct CountCase {
    std::string name;
    std::string count;
    int level;
    int remaining;
};

class CountTest : public QuizzTest, public testing::WithParamInterface<CountCase> {};

TEST_P(CountTest, TheCountBecomesTheQuestionsToAsk) {
    StartQuiz(GetParam().count, GetParam().level);
    EXPECT_EQ(Interrogation->Remaining, GetParam().remaining);
    EXPECT_EQ(Interrogation->Level, GetParam().level);
    EXPECT_TRUE(driver.Messages.empty());
}

// 500 is more than the 209 verbs, so it falls back to 20. 150 is more than the level-1 pool, so
// Remaining becomes that pool's size, 108. 209 at level 3 asks the whole catalogue.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountTest,
    testing::Values(CountCase{"Preset", "20", 1, 20},
                    CountCase{"AboveTheVerbCountBecomesTwenty", "500", 3, 20},
                    CountCase{"AboveTheLevelsPoolAsksThePoolOnce", "150", 1, 108},
                    CountCase{"WholeCatalogue", "209", 3, 209}, CountCase{"Level2", "7", 2, 7}),
    testcases::CaseName);

struct RefusedCase {
    std::string name;
    std::string count;
    std::string message;
};

class RefusedCountTest : public QuizzTest, public testing::WithParamInterface<RefusedCase> {};

// A quiz of five is first started and its first verb shown, so that the refused count can be seen
// to change nothing: not the counters, not the verb, not the question row.
TEST_P(RefusedCountTest, IsExplainedAndTheQuizInProgressGoesOn) {
    StartQuiz("5");
    ClickOn(Interrogation->Suivant);
    const int current = Interrogation->CurrentVerb;
    const std::vector<std::string> question = QuestionRow();

    StartQuiz(GetParam().count);
    ASSERT_EQ(driver.Messages.size(), 1u);
    EXPECT_EQ(driver.Messages[0].Text, GetParam().message);
    EXPECT_EQ(driver.Messages[0].Caption, "Verbes irréguliers anglais");
    EXPECT_EQ(Interrogation->Remaining, 5);
    EXPECT_EQ(Interrogation->Asked, 1);
    EXPECT_EQ(Interrogation->CurrentVerb, current);
    EXPECT_EQ(QuestionRow(), question);
    EXPECT_TRUE(Interrogation->Valider.Visible());
}

// Letters and an empty field fail as integers. -5 is an integer but is refused as a count, with a
// different message.
INSTANTIATE_TEST_SUITE_P(
    Counts, RefusedCountTest,
    testing::Values(RefusedCase{"Letters", "vingt",
                                "'vingt' n'est pas une valeur entière correcte"},
                    RefusedCase{"Empty", "", "'' n'est pas une valeur entière correcte"},
                    RefusedCase{"Negative", "-5", "'-5' n'est pas un nombre de questions correct"}),
    testcases::CaseName);

TEST_F(QuizzTest, CancellingTheDialogLeavesTheQuizAsItWas) {
    StartQuiz("4");
    ClickOn(Interrogation->Suivant);
    TypeAnswer(Forms(Interrogation->CurrentVerb));
    ClickOn(Interrogation->Valider);
    const int remaining = Interrogation->Remaining;

    // Annuler, the close box and Escape are each tried in turn. The "9" typed before Annuler must
    // not be applied either.
    driver.Then([] {
        ParametresQuizz->NombreQuestions.SetText("9");
        ClickOn(ParametresQuizz->Annuler);
    });
    ClickOn(Board->Quizz);
    driver.Then([] { ClickCloseBox(*ParametresQuizz); });
    ClickOn(Board->Quizz);
    driver.Then([] { Press(*ParametresQuizz, Key::Escape); });
    ClickOn(Board->Quizz);

    EXPECT_EQ(Interrogation->Remaining, remaining);
    EXPECT_EQ(Interrogation->Correct, 1);
    EXPECT_EQ(Interrogation->Score.GetText(), "1");
    EXPECT_EQ(Interrogation->Status.Caption(), "CORRECT");
    EXPECT_TRUE(Interrogation->Suivant.Visible());
    EXPECT_TRUE(driver.Messages.empty());
}

// Minimised, the dialog would leave the main menu disabled with nothing on the screen to say why.
TEST_F(QuizzTest, TheDialogCannotBeMinimisedWhileItIsAwaited) {
    // Both flags start at true, so if the queued closure never runs, the EXPECT_FALSE checks below
    // fail.
    bool offered = true;
    bool minimised = true;
    driver.Then([&] {
        offered = OffersMinimise(*ParametresQuizz);
        Minimise(*ParametresQuizz);
        minimised = Minimised(*ParametresQuizz);
        ClickOn(ParametresQuizz->Annuler);
    });
    ClickOn(Board->Quizz);
    EXPECT_FALSE(offered) << "its title bar has no minimise box";
    EXPECT_FALSE(minimised);
    EXPECT_TRUE(OffersMinimise(*Board)) << "the main menu, modal to nothing, keeps its box";
    // Any window the driver did not expect, such as a second dialog, would be counted here.
    EXPECT_EQ(driver.UnexpectedWindows, 0);
}

TEST_F(QuizzTest, FermerHidesTheWindowAndKeepsTheQuiz) {
    StartQuiz("2");
    ClickOn(Interrogation->Suivant);
    const int current = Interrogation->CurrentVerb;
    ClickOn(Interrogation->Fermer);
    EXPECT_FALSE(Interrogation->Visible());
    EXPECT_EQ(Interrogation->CurrentVerb, current);
    // Remaining still reads 2 once the first verb is shown, and hiding the window keeps that value
    // as well.
    EXPECT_EQ(Interrogation->Remaining, 2);
    EXPECT_TRUE(Interrogation->Valider.Visible());
}

TEST_F(QuizzTest, TheDialogIsPresetEveryTime) {
    // The first opening changes the level and the count and then cancels. The second opening
    // checks that neither change stuck.
    driver.Then([] {
        ClickOn(ParametresQuizz->TroisiemeNiveau);
        ParametresQuizz->NombreQuestions.SetText("7");
        ClickOn(ParametresQuizz->Annuler);
    });
    ClickOn(Board->Quizz);
    bool presetLevel = false;
    std::string presetCount;
    driver.Then([&] {
        presetLevel =
            ParametresQuizz->PremierNiveau.Checked() && !ParametresQuizz->TroisiemeNiveau.Checked();
        presetCount = ParametresQuizz->NombreQuestions.GetText();
        ClickOn(ParametresQuizz->Confirmer);
    });
    ClickOn(Board->Quizz);
    EXPECT_TRUE(presetLevel);
    EXPECT_EQ(presetCount, "20");
    EXPECT_TRUE(ParametresQuizz->Confirmer.Default());
    EXPECT_EQ(Interrogation->Level, 1);
    EXPECT_EQ(Interrogation->Remaining, 20);
}

TEST_F(QuizzTest, FormsShowTheirCaptionsAndTitles) {
    EXPECT_EQ(Interrogation->Caption(), "Le Quizz de Orvane - Version 1.4");
    EXPECT_EQ(Row(Interrogation->QuizzStringGrid, 0),
              (std::vector<std::string>{"Verbe", "infinitif", "prétérit 1", "prétérit 2",
                                        "part. passé 1", "part. passé 2"}));
    EXPECT_EQ(Interrogation->QuizzStringGrid.ColWidth(0), 150);
    EXPECT_EQ(Interrogation->StringGridAnswer.ColWidth(5), 102);
    EXPECT_EQ(ParametresQuizz->Caption(), "Paramètres du Quizz");
    // The dialog's client area is its stated size less the frame, as every form's.
    const ScreenRect client = ClientRect(*ParametresQuizz);
    // FrameWidth and FrameHeight are the parts of the stated size that the frame takes up.
    EXPECT_EQ(client.Width, ParametresQuizz->Width() - TForm::FrameWidth);
    EXPECT_EQ(client.Height, ParametresQuizz->Height() - TForm::FrameHeight);
}

TEST_F(QuizzTest, TabGoesRoundTheDialogInItsStatedOrder) {
    // The panel takes no focus, so OK comes first.
    std::vector<NativeWindow> order;
    driver.Then([&order] {
        order.push_back(FocusedWindow(*ParametresQuizz));
        // The first focus plus six Tabs gives seven entries; the seventh wraps round to Confirmer.
        for (int i = 0; i < 6; ++i) {
            Press(*ParametresQuizz, Key::Tab);
            order.push_back(FocusedWindow(*ParametresQuizz));
        }
        ClickCloseBox(*ParametresQuizz);
    });
    ClickOn(Board->Quizz);
    EXPECT_EQ(order,
              (std::vector<NativeWindow>{
                  ParametresQuizz->Confirmer.Widget(), ParametresQuizz->Annuler.Widget(),
                  ParametresQuizz->PremierNiveau.Widget(), ParametresQuizz->DeuxiemeNiveau.Widget(),
                  ParametresQuizz->TroisiemeNiveau.Widget(),
                  ParametresQuizz->NombreQuestions.Widget(), ParametresQuizz->Confirmer.Widget()}));
}

}  // namespace
