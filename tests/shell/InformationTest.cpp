// The information window: content replaced on each call, the bold title, read-only box.
#include "shell/Info.h"

#include "tests/support/ShownLines.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TStringList Lines(std::initializer_list<const char*> texts) {
    TStringList lines;
    for (const char* text : texts) {
        lines.Add(text);
    }
    return lines;
}

class InformationTest : public testing::Test {
protected:
    TInformation window;
};

TEST_F(InformationTest, StandsWhereTheFormPutsIt) {
    EXPECT_EQ(window.Caption(), "Information");
    EXPECT_EQ(window.Width(), 399);
    EXPECT_EQ(window.Height(), 279);
    EXPECT_EQ(window.Affichage.LineCount(), 1);
    EXPECT_EQ(window.Affichage.Line(0), "");
    EXPECT_EQ(window.Fermer.Caption(), "FERMER");
    EXPECT_EQ(NextTabStop(window.Fermer.Widget()), window.Affichage.Widget());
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
    EXPECT_FALSE(window.Affichage.LineIsBold(1));
}

TStringList ManyLines(const std::string& word) {
    TStringList lines;
    for (int i = 0; i < 60; ++i) {
        lines.Add(word + " " + std::to_string(i));
    }
    return lines;
}

TEST_F(InformationTest, ANewTextShowsFromItsTop) {
    window.ShowInformation(ManyLines("ligne"), false);
    QApplication::processEvents();
    QScrollBar* scroll = static_cast<QTextEdit*>(window.Affichage.Widget())->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    ASSERT_GT(scroll->value(), 0);
    window.ShowInformation(ManyLines("autre"), true);
    QApplication::processEvents();
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_EQ(window.Affichage.Line(0), "autre 0");
    EXPECT_EQ(window.Affichage.LineCount(), 60);
}

TEST_F(InformationTest, TheBoxTakesNoTypingAndFermerHidesTheWindow) {
    window.ShowInformation(Lines({"texte"}), false);
    auto* box = static_cast<QTextEdit*>(window.Affichage.Widget());
    box->setFocus();
    QTest::keyClicks(box, "abc");
    EXPECT_EQ(window.Affichage.Line(0), "texte");
    EXPECT_TRUE(window.Affichage.ReadOnly());
    ClickOn(window.Fermer.Widget());
    EXPECT_FALSE(window.Visible());
}

}  // namespace
