// The information window: content replaced on each call, the bold title, read-only box.
#include "shell/Info.h"

#include "tests/support/EventLoop.h"
#include "tests/support/ShownLines.h"
#include "tests/support/UserActions.h"
#include "tests/support/WhatIsShown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the TStringList in the order the texts are given, so a test can state a window's content
// inline; an empty list gives an empty TStringList.
TStringList Lines(std::initializer_list<const char*> texts) {
    TStringList lines;
    for (const char* text : texts) {
        lines.Add(text);
    }
    return lines;
}

// Each test gets a fresh TInformation, built and destroyed with the fixture, so no text or bold
// shown in one test carries over to the next.
class InformationTest : public testing::Test {
protected:
    TInformation window;
};

TEST_F(InformationTest, StandsWhereTheFormPutsIt) {
    EXPECT_EQ(window.Caption(), "Information");
    EXPECT_EQ(window.Width(), 399);
    EXPECT_EQ(window.Height(), 279);
    // Before any ShowInformation call the box already holds one line, and it is empty.
    EXPECT_EQ(window.Affichage.LineCount(), 1);
    EXPECT_EQ(window.Affichage.Line(0), "");
    EXPECT_EQ(window.Fermer.Caption(), "FERMER");
    window.Show();
    // Once shown, the window puts the focus on FERMER, and Tab moves it on to the box.
    EXPECT_EQ(FocusedWindow(window), window.Fermer.Widget());
    Press(window, Key::Tab);
    EXPECT_EQ(FocusedWindow(window), window.Affichage.Widget());
}

TEST_F(InformationTest, WithABoldTitleOnlyTheFirstLineIsBold) {
    window.ShowInformation(Lines({"Informations sur le verbe ALLER", "", "He went to bed.", ""}),
                           true);
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(window.Affichage.LineIsBold(0));
    EXPECT_FALSE(window.Affichage.LineIsBold(2));
}

TEST_F(InformationTest, ASecondCallReplacesTheFirstAndItsBold) {
    window.ShowInformation(Lines({"Titre", "un", "deux"}), true);
    window.ShowInformation(Lines({"autre", "texte"}), false);
    EXPECT_EQ(ShownLines(window.Affichage), (std::vector<std::string>{"autre", "texte"}));
    EXPECT_FALSE(window.Affichage.LineIsBold(0));
}

TEST_F(InformationTest, AnEmptyFirstLineMakesNothingVisibleBold) {
    window.ShowInformation(Lines({"", "paragraphe"}), true);
    // With an empty first line and the flag true, the bold goes to that empty line and not to
    // "paragraphe" below it.
    EXPECT_FALSE(window.Affichage.LineIsBold(1));
}

// Sixty lines, "word 0" to "word 59", which the box shows in part only, so that it scrolls.
TStringList ManyLines(const std::string& word) {
    TStringList lines;
    for (int i = 0; i < 60; ++i) {
        lines.Add(word + " " + std::to_string(i));
    }
    return lines;
}

TEST_F(InformationTest, ANewTextShowsFromItsTop) {
    window.ShowInformation(ManyLines("ligne"), false);
    ProcessEvents();
    ScrollToEnd(window.Affichage);
    ASSERT_GT(TopShownLine(window.Affichage), 0);
    window.ShowInformation(ManyLines("autre"), true);
    ProcessEvents();
    EXPECT_EQ(TopShownLine(window.Affichage), 0);
    EXPECT_EQ(window.Affichage.Line(0), "autre 0");
    EXPECT_EQ(window.Affichage.LineCount(), 60);
}

TEST_F(InformationTest, TheBoxTakesNoTypingAndFermerHidesTheWindow) {
    window.ShowInformation(Lines({"texte"}), false);
    window.Affichage.SetFocus();
    // Typing with the focus in the box leaves its text as it was.
    Type(window, "abc");
    EXPECT_EQ(window.Affichage.Line(0), "texte");
    EXPECT_TRUE(window.Affichage.ReadOnly());
    ClickOn(window.Fermer);
    EXPECT_FALSE(window.Visible());
}

}  // namespace
