// The main menu, and the program's start-up.
#pragma once

#include "catalogue/Catalogue.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/StringList.h"

#include <memory>

class TBoard : public TForm {
public:
    TBoard();

    TButton Cours;
    TButton Manuel;
    TButton Info;
    TButton Quizz;
    TButton Quitter;

    static TStringList ManualText();
    static TStringList AboutText();

private:
    void CoursClick();
    void ManuelClick();
    void InfoClick();
    void QuizzClick();
    void QuitterClick();
};

extern TBoard* Board;

/// The five windows, created in their fixed order, each once; the globals point at them while
/// this lives. The course table's construction loads `catalogue`, so it must outlive the windows.
class ProgramWindows {
public:
    explicit ProgramWindows(const Catalogue& catalogue);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

private:
    struct Windows;
    std::unique_ptr<Windows> windows;
};

/// The program's entry: title, windows, event loop; returns when the main menu closes. The
/// catalogue is read inside, so that a failure there is shown like any other at start-up.
int RunProgram(int argc, char** argv, const Catalogue& (*readCatalogue)());
