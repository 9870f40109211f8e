// A grid of text cells in the page: the backend's GridView under it, and its events.
#include "vcl/StringGrid.h"

#include "vcl/ApplicationHooks.h"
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
    GridView* grid = GridView::Of(Widget());
    // Placed now: its rows are laid out in its height.
    grid->SetRowCount(gridOptions.RowCount);
    grid->OnWheel = [this](int delta) { Wheel(delta); };
    grid->OnDoubleClick = [this] {
        if (OnDblClick) {
            RunHandler(OnDblClick);
        }
    };
    grid->TakesEnter = [this] { return static_cast<bool>(OnEnterKey); };
    grid->OnEnterKey = [this] { RunHandler(OnEnterKey); };
    if (options.Editing) {
        grid->AddEditors(options.FixedRows);
    }
}

void TStringGrid::SetHint(const Text& hint, bool showHint) {
    // The cells show the hint in their own tooltips.
    TControl::SetHint(hint, false);
    SetAccessibleDescription(showHint ? hint : Text());
    GridView::Of(Widget())->SetHint(hint, showHint);
}
