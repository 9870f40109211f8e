// What every control of a form shares: its place, its visibility, its font, its tab stop and what
// assistive technology says of it.
#pragma once

#include "text/Text.h"
#include "vcl/NativeWindow.h"

#include <vector>

class TForm;

class TControl {
public:
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetWidth(int width);

    /// The control's own flag, not its window's, so a control of a hidden form still reads as
    /// shown.
    bool Visible() const { return visible; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    /// Bold and pixel height of the control's font (the form's font otherwise).
    void SetFont(bool bold, int pixelHeight);
    /// Whether Tab stops on the control; a click still focuses it.
    void SetTabStop(bool tabStop);
    /// Puts the keyboard focus on the control (for a grid, on its current cell).
    virtual void SetFocus();
    /// A shown hint is also what assistive technology tells of the control; one not shown tells
    /// nothing.
    virtual void SetHint(const Text& hint, bool showHint);

    /// What assistive technology (a screen reader) says of the control: its name, then its
    /// description; neither is shown.
    void SetAccessibleName(const Text& name);
    void SetAccessibleDescription(const Text& description);

    NativeWindow Widget() const { return widget; }
    /// The windows Tab visits inside the control, in order (the control itself by default).
    virtual std::vector<NativeWindow> TabWidgets() const { return {widget}; }

protected:
    /// Takes `widget`, already a child of the form, and places it.
    TControl(NativeWindow widget, int left, int top, int width, int height);

    /// Puts `replacement`, already placed, where `control`'s window was, which is destroyed: for
    /// a backend that makes a control's own window only once it is needed (Win32's rich edit).
    friend void ReplaceWidget(TControl& control, NativeWindow replacement);

private:
    NativeWindow widget;
    bool visible = true;
};
