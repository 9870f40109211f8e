// What a screen reader hears on Windows as a quiz goes on and as the course table's current cell
// moves: the events the program raises, heard out of context, each object read from its event.
#include "quiz/Quizz.h"
#include "shell/Cours.h"
#include "shell/Verbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/UserActions.h"
#include "tests/support/program/ProgramFixture.h"
#include "tests/support/program/QuizAnswers.h"
#include "tests/support/win32/HeardEvents.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using reader::Event;
using reader::Heard;
using reader::Reading;
using reader::Role;

// The driver answers and records the message boxes shown during each test.
class HeardEventsTest : public ProgramFixture {
protected:
    ModalDriver driver;
};

/// The children of the object `window` serves, as a reader walking it reads them: each handed
/// over as an object of its own.
std::vector<Reading> ChildrenRead(HWND window) {
    std::vector<Reading> children;
    // If the window serves no client object, the reader finds no children and an empty list comes
    // back.
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        return children;
    }
    long count = 0;
    // The return value is not checked; count stays 0 on failure, so the loop does nothing.
    object->get_accChildCount(&count);
    // MSAA child ids start at 1, because 0 stands for the object itself.
    for (long id = 1; id <= count; ++id) {
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = id;
        IDispatch* dispatch = nullptr;
        // Only children that are objects of their own answer S_OK with an IDispatch; simple
        // elements are skipped, as a reader walking the tree would treat them.
        if (object->get_accChild(child, &dispatch) == S_OK && dispatch != nullptr) {
            HWND childWindow = nullptr;
            IOleWindow* oleWindow = nullptr;
            // The child's window comes from IOleWindow when the child offers it; otherwise
            // childWindow stays null and is read as it is.
            if (SUCCEEDED(dispatch->QueryInterface(__uuidof(IOleWindow),
                                                   reinterpret_cast<void**>(&oleWindow)))) {
                oleWindow->GetWindow(&childWindow);
                oleWindow->Release();
            }
            children.push_back(reader::Read(childWindow));
            // Each interface taken here is released once it has been read, and the parent is
            // released after the loop.
            dispatch->Release();
        }
    }
    object->Release();
    return children;
}

/// The first event of `kind` heard of an object named `name`.
std::vector<Heard>::const_iterator FirstNamed(const std::vector<Heard>& heard, Event kind,
                                              const std::string& name) {
    // The search follows the order in which events were heard and returns end() if there is no
    // match.
    return std::find_if(heard.begin(), heard.end(), [&](const Heard& event) {
        return event.event == kind && event.object.name == name;
    });
}

TEST_F(HeardEventsTest, EachQuestionIsHeardFocusedWithItsMeaningBeforeItsRowIsWritten) {
    // Told of a change in a cell's text before the cell's focus, a screen reader moves there
    // silently, and says nothing of the new verb (from the second question on).
    StartQuiz(driver, "2");
    for (int question = 0; question < 2; ++question) {
        // A new listener for each question means that only the events from that question's Suivant
        // click are examined.
        reader::Listener listener;
        ClickOn(Interrogation->Suivant);
        const std::vector<Heard> heard = listener.HeardSoFar();
        const auto focus = FirstNamed(heard, Event::Focus, "infinitif");
        ASSERT_NE(focus, heard.end()) << testing::PrintToString(heard);
        EXPECT_EQ(focus->object,
                  (Reading{Role::EditableText, "infinitif",
                           "Verbe à traduire : " + AskedMeaning() + ". Entrer le verbe"}))
            << "question " << question;
        // From the second question on, the typed infinitive is cleared as the row is written.
        const auto written = FirstNamed(heard, Event::ValueChange, "infinitif");
        // On the first question the cell may not be written at all; from the second on, it must be
        // written, and only after its focus. Iterator order is heard order.
        EXPECT_TRUE(question == 0 ? written == heard.end() || focus < written
                                  : written != heard.end() && focus < written)
            << "the cell is heard focused before its row is written: "
            << testing::PrintToString(heard);
        // As the next test shows, true answers correctly and false answers wrongly, so the second
        // pass follows a right answer on the first.
        TypeAskedForms(question == 0);
        ClickOn(Interrogation->Valider);
    }
}

TEST_F(HeardEventsTest, ValiderIsHeardAsSuivantWithTheVerdictThenTheClosingAlert) {
    StartQuiz(driver, "2");
    ClickOn(Interrogation->Suivant);
    TypeAskedForms(true);
    {
        reader::Listener listener;
        ClickOn(Interrogation->Valider);
        const std::vector<Heard> heard = listener.HeardSoFar();
        const auto focus = FirstNamed(heard, Event::Focus, "SUIVANT");
        ASSERT_NE(focus, heard.end()) << testing::PrintToString(heard);
        // Validating moves the focus to SUIVANT, whose description carries the verdict and the
        // score: one right out of one.
        EXPECT_EQ(focus->object, (Reading{Role::Button, "SUIVANT", "CORRECT, 1 sur 1"}));
    }
    ClickOn(Interrogation->Suivant);
    TypeAskedForms(false);
    {
        reader::Listener listener;
        // Enter validates in the same way as the Valider button.
        Press(*Interrogation, Key::Enter);
        // The verb is read after validation; CurrentVerb indexes VerbTable, and verb[1] is the
        // form the verdict quotes as correct.
        const VerbRecord& verb =
            Interrogation->VerbTable[static_cast<std::size_t>(Interrogation->CurrentVerb)];
        const std::vector<Heard> heard = listener.HeardSoFar();
        const auto focus = FirstNamed(heard, Event::Focus, "SUIVANT");
        ASSERT_NE(focus, heard.end()) << testing::PrintToString(heard);
        // One right and one wrong answer give "1 sur 2"; "wrong" is the form that
        // TypeAskedForms(false) typed.
        EXPECT_EQ(focus->object.description,
                  "ERREUR, 1 sur 2. infinitif : " + verb[1] + " (et non wrong).");
    }
    reader::Listener listener;
    ClickOn(Interrogation->Suivant);
    // After the second question, Suivant ends the quiz with the single message box that the driver
    // records.
    ASSERT_EQ(driver.Messages.size(), 1u);
    const std::vector<Heard> heard = listener.HeardSoFar();
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const Heard& event) {
        return event.event == Event::Alert && event.object.role == Role::Alert &&
               event.object.name == "Verbes irréguliers anglais";
    })) << testing::PrintToString(heard);
}

TEST_F(HeardEventsTest, TheClosingAlertIsHeardWithItsMessageFoundAsTheBoxsStaticText) {
    StartQuiz(driver, "1");
    ClickOn(Interrogation->Suivant);
    TypeAskedForms(true);
    ClickOn(Interrogation->Valider);
    std::vector<Reading> boxChildren;
    // The step runs while the end-of-quiz box is modal and active, so GetActiveWindow is that box.
    driver.Then([&boxChildren] { boxChildren = ChildrenRead(GetActiveWindow()); });
    reader::Listener listener;
    ClickOn(Interrogation->Suivant);
    ASSERT_EQ(driver.Messages.size(), 1u);
    const std::vector<Heard> heard = listener.HeardSoFar();
    const auto alert = std::find_if(heard.begin(), heard.end(),
                                    [](const Heard& event) { return event.event == Event::Alert; });
    ASSERT_NE(alert, heard.end()) << testing::PrintToString(heard);
    // The message must appear both in the alert's description and as a static-text child of the
    // box, for readers that walk the box instead.
    EXPECT_NE(alert->object.description.find("Fin du QUIZZ : 1 sur 1"), std::string::npos)
        << "a reader hearing the alert hears its message: " << testing::PrintToString(*alert);
    EXPECT_TRUE(std::any_of(boxChildren.begin(), boxChildren.end(),
                            [](const Reading& child) {
                                return child.role == Role::StaticText &&
                                       child.name.find("Fin du QUIZZ : 1 sur 1") !=
                                           std::string::npos;
                            }))
        << "a reader walking the box finds its text: " << testing::PrintToString(boxChildren);
}

TEST_F(HeardEventsTest, TheCourseTableTakingTheFocusIsHeardLastAsItsCurrentCell) {
    ClickOn(Board->Cours);
    TStringGrid& table = Tableau->DisplayStringGrid;
    // The current cell is set to row 3, column 1 before the focus leaves, so that the return has a
    // cell to land on.
    table.SetRow(3);
    table.SetCol(1);
    Press(*Tableau, Key::Tab);  // to FERMER
    reader::Listener listener;
    // Only the Tab back into the table is heard; the Tab out to FERMER happened before the
    // listener existed.
    Press(*Tableau, Key::Tab);  // back to the table
    std::vector<Reading> focused;
    for (const Heard& event : listener.HeardSoFar()) {
        if (event.event == Event::Focus) {
            focused.push_back(event.object);
        }
    }
    ASSERT_FALSE(focused.empty());
    // The last focus heard is the cell, named by its column's title, "infinitif" for column 1. A
    // focus on the table coming after it would make a reader leave the cell.
    EXPECT_EQ(focused.back(), (Reading{Role::Cell, "infinitif", ""}))
        << "a reader stays on the cell, not the table: " << testing::PrintToString(focused);
}

TEST_F(HeardEventsTest, TheCourseTablesCurrentCellIsHeardAsItMoves) {
    ClickOn(Board->Cours);
    TStringGrid& table = Tableau->DisplayStringGrid;
    // Clicking first gives the table the focus, so that the arrow keys move its current cell.
    ClickOn(table);
    table.SetRow(3);
    table.SetCol(1);
    reader::Listener listener;
    // Right goes from column 1 to column 2 and Down stays in that column, so both moves are heard
    // with column 2's title.
    Press(*Tableau, Key::Right);
    Press(*Tableau, Key::Down);
    std::vector<Reading> focused;
    for (const Heard& event : listener.HeardSoFar()) {
        if (event.event == Event::Focus) {
            focused.push_back(event.object);
        }
    }
    EXPECT_EQ(focused, (std::vector<Reading>{{Role::Cell, "prétérit 1", ""},
                                             {Role::Cell, "prétérit 1", ""}}))
        << "each cell is heard by its column's title";
}

}  // namespace
