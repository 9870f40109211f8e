// Frames drawn on a form: a panel with a lowered inner bevel, and a bevel box.
#include "vcl/Frame.h"

#include "vcl/Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace {

/// A frame drawn on a form, which assistive technology takes for a plain pane: Qt gives a frame
/// the border role, which screen readers read as an unnamed "frame", as they read a window.
class DrawnFrame : public QFrame {
public:
    using QFrame::QFrame;
};

QAccessibleInterface* AccessibleDrawnFrameFactory(const QString& /*className*/, QObject* object) {
    auto* frame = dynamic_cast<DrawnFrame*>(object);
    return frame != nullptr ? new QAccessibleWidget(frame, QAccessible::Pane) : nullptr;
}

QFrame* SunkenFrame(TForm& owner, QFrame::Shape shape, Qt::FocusPolicy focus) {
    // Installing it again is nothing.
    QAccessible::installFactory(AccessibleDrawnFrameFactory);
    auto* frame = new DrawnFrame(owner.Widget());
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
