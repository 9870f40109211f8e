// A window described by its form: caption, stated size, centred position, shown or modal, and its
// role for assistive technology.
#pragma once

#include "text/Text.h"
#include "vcl/NativeWindow.h"

#include <functional>
#include <initializer_list>
#include <vector>

class TControl;

class TForm {
public:
    /// `width` and `height` are the window's stated outer size; the client area is that size less
    /// the frame that the original platform drew around it.
    TForm(int width, int height, const Text& caption);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    static constexpr int FrameWidth = 8;
    static constexpr int FrameHeight = 30;

    Text Caption() const;
    void SetCaption(const Text& caption);

    int Width() const;
    int Height() const;
    void SetWidth(int width);

    /// Shows the form, or brings it to the front when already shown; centred on its first showing.
    void Show();
    /// Shows the form and runs a modal loop until it is closed or hidden.
    void ShowModal();
    /// Hides the form; closing the main form ends the program.
    void Close();
    bool Visible() const;

    /// Tells assistive technology that the form is a dialog, not a window; it looks the same.
    void SetDialogRole();

    /// The controls in the order Tab visits them; each time the form opens, its focus starts on
    /// the first of them that takes it.
    void SetTabOrder(std::initializer_list<const TControl*> controls);
    /// The button that Escape presses: its window's FERMER, a dialog's cancel. Taken as a control,
    /// so that the form needs nothing of the buttons that stand on it; any other control is none.
    void SetCancelButton(const TControl& button);
    /// The button that Enter presses when the focus is on no button and no default button shows
    /// (a dialog's OK whose Default flag says instead whether the user confirmed).
    void SetEnterButton(const TControl& button);

    /// The window itself, the parent of the form's controls.
    NativeWindow Widget() const;

private:
    /// The backend's window behind the form.
    friend class vclbackend::FormWidget;
    void PlaceCentred();
    void FocusFirstTabStop();

    vclbackend::FormWidget* widget;
    std::vector<NativeWindow> tabOrder;
    NativeWindow cancelButton = nullptr;  ///< a push button, or none
    NativeWindow enterButton = nullptr;
    bool placed = false;
    bool inModalLoop = false;
};
