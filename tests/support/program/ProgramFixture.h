// A test fixture that builds the program's five windows, as start-up does, over a catalogue.
#pragma once

#include "catalogue/Catalogue.h"
#include "shell/Verbes.h"

#include <gtest/gtest.h>

#include <memory>

class ProgramFixture : public testing::Test {
protected:
    /// The windows over `catalogue`, which must outlive them.
    void StartProgram(const Catalogue& catalogue = ShippedCatalogue()) {
        windows = std::make_unique<ProgramWindows>(catalogue);
    }
    void SetUp() override { StartProgram(); }
    void TearDown() override { windows.reset(); }

    std::unique_ptr<ProgramWindows> windows;
};
