// A grid of text cells in the page: the backend's GridView under it, and its events.
#include "vcl/StringGrid.h"

#include "vcl/Form.h"
#include "vcl/web/FormWidget.h"
#include "vcl/web/GridView.h"

using webbackend::GridView;

TStringGrid::TStringGrid(TForm& owner, int left, int top, int width, int height,
                         const TGridOptions& gridOptions)
    : TControl(owner.Widget()->Form()->Own<GridView>(&owner.Widget()->Form()->client, gridOptions),
               left, top, width, height),
      view(GridView::Of(Widget())),
      cells(&GridView::Of(Widget())->Cells()),
      options(gridOptions) {
    // Placed now: its rows are laid out in its height.
    GridView::Of(Widget())->SetRowCount(gridOptions.RowCount);
    ConnectView();
}

void TStringGrid::SetHint(const Text& hint, bool showHint) {
    // The cells show the hint in their own tooltips.
    TControl::SetHint(hint, false);
    SetAccessibleDescription(showHint ? hint : Text());
    GridView::Of(Widget())->SetHint(hint, showHint);
}
