// A window described by its form: caption, stated size, centred position, shown or modal, and its
// role for assistive technology.
#include "vcl/Form.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/Control.h"
#include "vcl/qt/FormFont.h"
#include "vcl/qt/QtText.h"
#include "vcl/qt/RoleColours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm& form) : form(form) {}

    std::function<void()> onHidden;
    bool dialogRole = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        NotifyFormClosed(form);
    }

    // The desktop's keys: Enter presses the focused button, else the shown default button, else
    // the form's Enter button; Escape presses the form's cancel button.
    void keyPressEvent(QKeyEvent* event) override {
        QPushButton* pressed = nullptr;
        if (event->key() == Qt::Key_Escape) {
            pressed = Usable(qobject_cast<QPushButton*>(form.cancelButton));
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            pressed = EnterButton();
        }
        if (pressed != nullptr) {
            pressed->click();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    // A modal form minimised would leave the program's other windows blocked with nothing on
    // the screen to say why: whatever minimises it, it comes back at once.
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && isModal() && isMinimized()) {
            setWindowState(windowState() & ~Qt::WindowMinimized);
        }
    }

    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        if (onHidden) {
            onHidden();
        }
    }

private:
    static QPushButton* Usable(QPushButton* button) {
        return button != nullptr && button->isVisible() && button->isEnabled() ? button : nullptr;
    }

    QPushButton* EnterButton() const {
        if (QPushButton* focused = Usable(qobject_cast<QPushButton*>(focusWidget()))) {
            return focused;
        }
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && Usable(button) != nullptr) {
                return button;
            }
        }
        return Usable(qobject_cast<QPushButton*>(form.enterButton));
    }

    TForm& form;
};

namespace {

/// A form is a window, or a dialog, to assistive technology: Qt makes a plain widget a "filler",
/// which screen readers do not announce as a window. The role is read when asked, since the
/// interface may be made (by the caption's change) before the form says it is a dialog.
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(FormWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QAccessible::Role role() const override {
        return static_cast<const FormWidget*>(widget())->dialogRole ? QAccessible::Dialog
                                                                    : QAccessible::Window;
    }
};

QAccessibleInterface* AccessibleFormFactory(const QString& /*className*/, QObject* object) {
    auto* form = dynamic_cast<FormWidget*>(object);
    return form != nullptr ? new AccessibleForm(form) : nullptr;
}

}  // namespace

TForm::TForm(int width, int height, const Text& caption) : widget(new FormWidget(*this)) {
    // Installing it again is nothing; it must come before the caption makes the interface.
    QAccessible::installFactory(AccessibleFormFactory);
    widget->setFont(FormFont());
    // The button face colour as background, from the palette so that dark themes stay readable.
    KeepRoleColours(widget, {{QPalette::Window, QPalette::Button}});
    widget->setAutoFillBackground(true);
    widget->setFixedSize(width - FrameWidth, height - FrameHeight);
    SetCaption(caption);
}

TForm::~TForm() {
    delete widget;
}

Text TForm::Caption() const {
    return FromQString(widget->windowTitle());
}
void TForm::SetCaption(const Text& caption) {
    widget->setWindowTitle(ToQString(caption));
}

int TForm::Width() const {
    return widget->width() + FrameWidth;
}
int TForm::Height() const {
    return widget->height() + FrameHeight;
}

void TForm::SetWidth(int width) {
    widget->setFixedSize(width - FrameWidth, widget->height());
}

void TForm::PlaceCentred() {
    if (placed) {
        return;
    }
    placed = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // Centred in what the task bars leave of the screen; a window larger than that starts at its
    // top left corner, so that its title bar stays on the screen.
    const QRect area = screen->availableGeometry();
    widget->move(area.x() + std::max(0, (area.width() - Width()) / 2),
                 area.y() + std::max(0, (area.height() - Height()) / 2));
}

void TForm::FocusFirstTabStop() {
    if (widget->isVisible()) {
        return;
    }
    const auto first = std::find_if(tabOrder.begin(), tabOrder.end(), [this](QWidget* control) {
        return (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && control->isEnabled() &&
               control->isVisibleTo(widget);
    });
    if (first != tabOrder.end()) {
        (*first)->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TForm::Show() {
    PlaceCentred();
    FocusFirstTabStop();
    widget->show();
    widget->raise();
    widget->activateWindow();
}

void TForm::ShowModal() {
    if (inModalLoop) {
        return;
    }
    inModalLoop = true;
    // Its title bar offers no minimise box meanwhile.
    widget->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    PlaceCentred();
    FocusFirstTabStop();
    widget->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    widget->onHidden = [&loop] { loop.quit(); };
    widget->show();
    widget->raise();
    widget->activateWindow();
    loop.exec();
    widget->onHidden = nullptr;
    widget->setWindowModality(Qt::NonModal);
    widget->setWindowFlags(Qt::Window);
    inModalLoop = false;
}

void TForm::Close() {
    widget->close();
}

bool TForm::Visible() const {
    return widget->isVisible();
}

void TForm::SetDialogRole() {
    widget->dialogRole = true;
}

void TForm::SetTabOrder(std::initializer_list<const TControl*> controls) {
    tabOrder.clear();
    for (const TControl* control : controls) {
        const std::vector<QWidget*> widgets = control->TabWidgets();
        tabOrder.insert(tabOrder.end(), widgets.begin(), widgets.end());
    }
    // Qt moves one widget at a time behind another: a control's widgets (a grid's cells) are
    // each moved, so that they stay together.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
}

void TForm::SetCancelButton(const TControl& button) {
    cancelButton = qobject_cast<QPushButton*>(button.Widget());
}

void TForm::SetEnterButton(const TControl& button) {
    enterButton = qobject_cast<QPushButton*>(button.Widget());
}

NativeWindow TForm::Widget() const {
    return widget;
}
