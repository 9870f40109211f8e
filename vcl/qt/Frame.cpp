// Frames drawn on a form: a panel with a lowered inner bevel, and a bevel box.
#include "vcl/Frame.h"

#include "vcl/Form.h"

#include <QFrame>

namespace {

QFrame* SunkenFrame(TForm& owner, QFrame::Shape shape, Qt::FocusPolicy focus) {
    auto* frame = new QFrame(owner.Widget());
    frame->setFrameStyle(shape | QFrame::Sunken);
    frame->setFocusPolicy(focus);
    return frame;
}

}  // namespace

// A panel is a tab stop on the original platform only when it can take focus; ours cannot.
TPanel::TPanel(TForm& owner, int left, int top, int width, int height)
    : TControl(SunkenFrame(owner, QFrame::StyledPanel, Qt::NoFocus), left, top, width, height) {}

TBevel::TBevel(TForm& owner, int left, int top, int width, int height)
    : TControl(SunkenFrame(owner, QFrame::Box, Qt::NoFocus), left, top, width, height) {}
