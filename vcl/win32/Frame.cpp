// Frames drawn on a form: a panel with a lowered inner bevel, and a bevel box.
#include "vcl/Frame.h"

#include "vcl/win32/Accessible.h"
#include "vcl/win32/ChildWindow.h"

#include <oleacc.h>

// Neither takes the focus; both stay behind the controls that stand on them, panes that group
// them rather than texts.
TPanel::TPanel(TForm& owner, int left, int top, int width, int height)
    : TControl(CreateChildWindow(owner, {left, top, width, height}, L"STATIC", 0, WS_EX_STATICEDGE),
               left, top, width, height) {
    KeepAtBack(Widget());
    SetAccessibleRole(Widget(), ROLE_SYSTEM_PANE);
}

TBevel::TBevel(TForm& owner, int left, int top, int width, int height)
    : TControl(CreateChildWindow(owner, {left, top, width, height}, L"STATIC", SS_ETCHEDFRAME, 0),
               left, top, width, height) {
    KeepAtBack(Widget());
    SetAccessibleRole(Widget(), ROLE_SYSTEM_PANE);
}
