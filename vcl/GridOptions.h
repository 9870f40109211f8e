// What a string grid is made with: its size, its fixed row and column, its row height, editing.
#pragma once

struct TGridOptions {
    int ColCount = 5;
    int RowCount = 5;
    int FixedRows = 1;  ///< 0 or 1: the title row stays in place while the rows scroll
    int FixedCols = 1;
    int DefaultRowHeight = 24;
    bool Editing = false;  ///< cells outside the fixed row and column take typing; Tab moves on
    bool VerticalScrollBar = false;
};
