// A grid of text cells on Win32: the grid's own window class (GridView) under it, its events,
// and its hint shown in the grid's own tooltip.
#include "vcl/StringGrid.h"

#include "vcl/win32/GridView.h"

using win32backend::GridView;

TStringGrid::TStringGrid(TForm& owner, int left, int top, int width, int height,
                         const TGridOptions& gridOptions)
    : TControl(GridView::Create(owner, gridOptions), left, top, width, height),
      view(GridView::Of(Widget())),
      cells(&GridView::Of(Widget())->Cells()),
      options(gridOptions) {
    ConnectView();
}

void TStringGrid::SetHint(const Text& hint, bool showHint) {
    // The grid shows the hint in its own tooltip, over its cells and its edit boxes alike.
    TControl::SetHint(hint, false);
    // A hint that does not show describes nothing.
    SetAccessibleDescription(showHint ? hint : Text());
    GridView::Of(Widget())->SetHint(hint, showHint);
}
