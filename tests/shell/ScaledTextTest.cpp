// The windows' text at the screen's scale: it grows with the boxes it stands in. The Windows run
// takes this test at each of the system's scales (scripts/test-windows.sh).
#include "quiz/Emploi.h"
#include "quiz/Quizz.h"
#include "shell/Verbes.h"
#include "tests/support/DrawnText.h"
#include "tests/support/EventLoop.h"
#include "tests/support/NamedCases.h"
#include "tests/support/program/ProgramFixture.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testcases::PrintTo;

struct TextCase {
    std::string name;
    /// The form and the control whose text is measured, once the windows are built.
    std::function<TForm&()> form;
    std::function<const TControl&()> control;
    /// The character height its font is stated in, in logical pixels.
    int pixelHeight;
};

class ScaledTextTest : public ProgramFixture, public testing::WithParamInterface<TextCase> {};

// Capitals and digits stand about 0.73 of the character height in the sans serif faces; a face
// held at a smaller fixed size than asked (at 200 %, 12 screen pixels for 22) falls short.
TEST_P(ScaledTextTest, StandsAsTallAsItsFontAtTheScreensScale) {
    TForm& form = GetParam().form();
    form.Show();
    ProcessEvents();
    const InkSize text = DrawnTextSize(GetParam().control());
    EXPECT_NEAR(text.Height, 0.73 * GetParam().pixelHeight, 1.0)
        << "the text is " << text.Width << " × " << text.Height << " logical pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ScaledTextTest,
    testing::Values(TextCase{"CoursCaption", []() -> TForm& { return *Board; },
                             []() -> const TControl& { return Board->Cours; }, 11},
                    TextCase{"QuestionCount", []() -> TForm& { return *ParametresQuizz; },
                             []() -> const TControl& { return ParametresQuizz->NombreQuestions; },
                             11},
                    TextCase{"Score",
                             []() -> TForm& {
                                 Interrogation->Score.SetText("20");
                                 return *Interrogation;
                             },
                             []() -> const TControl& { return Interrogation->Score; }, 13}),
    testcases::CaseName);

}  // namespace
