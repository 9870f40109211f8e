// Frames drawn on a form: a sunken panel and a lowered bevel; neither takes the focus, and both
// stay behind the controls that stand on them (the page's style sheet).
#include "vcl/Frame.h"

#include "vcl/Form.h"
#include "vcl/web/FormWidget.h"

TPanel::TPanel(TForm& owner, int left, int top, int width, int height)
    : TControl(owner.Widget()->Form()->MakeControl("div", "vcl-panel"), left, top, width, height) {}

TBevel::TBevel(TForm& owner, int left, int top, int width, int height)
    : TControl(owner.Widget()->Form()->MakeControl("div", "vcl-bevel"), left, top, width, height) {}
