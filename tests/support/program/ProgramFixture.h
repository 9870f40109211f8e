// A test fixture that builds the program's five windows, as start-up does, over a catalogue, and
// shows the main menu.
#pragma once

#include "catalogue/Catalogue.h"
#include "shell/Verbes.h"

#include <gtest/gtest.h>

#include <memory>

class ProgramFixture : public testing::Test {
protected:
    /// The windows over `catalogue`, which must outlive them, with the main menu shown as the
    /// program's loop shows it when it starts: a user clicks only what is on the screen.
    void StartProgram(const Catalogue& catalogue = ShippedCatalogue()) {
        windows = std::make_unique<ProgramWindows>(catalogue);
        Board->Show();
    }
    void SetUp() override { StartProgram(); }
    void TearDown() override { windows.reset(); }

    std::unique_ptr<ProgramWindows> windows;
};
