// The string grid on a form of its own, as the grid's tests on every backend and on Qt share it.
#pragma once

#include "tests/support/EventLoop.h"
#include "vcl/Form.h"
#include "vcl/StringGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline TGridOptions TitledGrid(bool editing = false) {
    return {.ColCount = 3,
            .RowCount = 4,
            .FixedRows = 1,
            .FixedCols = editing ? 1 : 0,
            .DefaultRowHeight = 16,
            .Editing = editing};
}

/// A titled grid of three columns and four rows on a form not shown yet.
class StringGridTest : public testing::Test {
protected:
    std::vector<std::string> Row(int row) const {
        std::vector<std::string> cells;
        for (int col = 0; col < grid.ColCount(); ++col) {
            cells.push_back(grid.Cell(col, row));
        }
        return cells;
    }

    void ShowForm() {
        form.Show();
        ProcessEvents();
    }

    TForm form{320, 160, "Grille"};
    TStringGrid grid{form, 8, 8, 300, 100, TitledGrid()};
};

/// The same grid taking typing, shown; its cells are described by the hint, and its column 1 is
/// named "infinitif".
class EditingGridTest : public testing::Test {
protected:
    void SetUp() override {
        grid.SetHint("Entrer le verbe", true);
        grid.SetColAccessibleName(1, "infinitif");
        form.Show();
        ProcessEvents();
    }

    TForm form{320, 160, "Grille"};
    TStringGrid grid{form, 8, 8, 300, 100, TitledGrid(true)};
};
