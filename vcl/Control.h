// What every control of a form shares: its place, its visibility, its font and its tab stop.
#pragma once

#include "text/Text.h"

class QWidget;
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

    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    /// Bold and pixel height of the control's font (the form's font otherwise).
    void SetFont(bool bold, int pixelHeight);
    /// Whether Tab stops on the control; a click still focuses it.
    void SetTabStop(bool tabStop);
    /// Puts the keyboard focus on the control (for a grid, on its current cell).
    virtual void SetFocus();
    void SetHint(const Text& hint, bool showHint);

    QWidget* Widget() const { return widget; }
    /// The widgets Tab visits inside the control, first and last (the control itself by default).
    virtual QWidget* FirstTabWidget() const { return widget; }
    virtual QWidget* LastTabWidget() const { return widget; }

protected:
    /// Takes `widget`, already a child of the form, and places it.
    TControl(QWidget* widget, int left, int top, int width, int height);

private:
    QWidget* widget;
    bool visible = true;
};
