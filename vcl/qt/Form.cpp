// A window described by its form: caption, stated size, centred position, shown or modal, and its
// role for assistive technology.
#include "vcl/Form.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/Control.h"
#include "vcl/FormRules.h"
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
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

namespace qtbackend {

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
            auto* cancel = qobject_cast<QPushButton*>(form.cancelButton);
            pressed = Usable(cancel) ? cancel : nullptr;
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            pressed = EnterButton();
        }
        if (pressed != nullptr) {
            pressed->click();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    // A window active again (its message box or another window closed) tells assistive technology
    // once more where its focus is, after the window itself: Qt tells it only when the focus moves,
    // and a screen reader then says the window's name alone.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            QTimer::singleShot(0, this, [this] {
                if (isActiveWindow() && focusWidget() != nullptr) {
                    QAccessibleEvent focus(focusWidget(), QAccessible::Focus);
                    QAccessible::updateAccessibility(&focus);
                }
            });
        }
        return QWidget::event(event);
    }

    // A modal form minimised would leave the program's other windows blocked with nothing on
    // the screen to say why: whatever minimises it, it comes back at once.
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && isModal() && isMinimized()) {
            setWindowState(windowState() & ~Qt::WindowMinimized);
        }
    }

    // Tab walks the form's tab order as the rule says: Qt's own walk passes over the radio
    // buttons of a group but the one last focused, since it takes their Tab focus away.
    bool focusNextPrevChild(bool next) override {
        const std::vector<QWidget*>& order = form.tabOrder;
        if (order.empty()) {
            return QWidget::focusNextPrevChild(next);
        }
        const auto to = formrules::NextTabStop(order.size(), TabIndex(focusWidget()), next,
                                               [&](std::size_t i) { return IsTabStop(order[i]); });
        if (to) {
            order[*to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        return true;
    }

    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        if (onHidden) {
            onHidden();
        }
    }

public:
    bool IsTabStop(const QWidget* control) const {
        return formrules::IsTabStop(
            {.marked = (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus,
             .radioButton = qobject_cast<const QRadioButton*>(control) != nullptr,
             .usable = control->isEnabled() && control->isVisibleTo(this)});
    }

private:
    /// The place of the tab order that `inside` is, or stands within (a grid's cell editor).
    std::optional<std::size_t> TabIndex(const QWidget* inside) const {
        const std::vector<QWidget*>& order = form.tabOrder;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (inside != nullptr && (order[i] == inside || order[i]->isAncestorOf(inside))) {
                return i;
            }
        }
        return std::nullopt;
    }

    static bool Usable(const QPushButton* button) {
        return button != nullptr && button->isVisible() && button->isEnabled();
    }

    QPushButton* EnterButton() const {
        return formrules::EnterButton(
            qobject_cast<QPushButton*>(focusWidget()), findChildren<QPushButton*>(),
            qobject_cast<QPushButton*>(form.enterButton), [](const QPushButton* button) {
                return formrules::ButtonLook{
                    .pushButton = true, .usable = Usable(button), .isDefault = button->isDefault()};
            });
    }

    TForm& form;
};

}  // namespace qtbackend

using qtbackend::FormWidget;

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
    widget->setFont(qtbackend::FormFont());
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
    const QRect area = screen->availableGeometry();
    const formrules::ScreenPoint origin = formrules::CentredOrigin(
        {area.x(), area.y(), area.width(), area.height()}, Width(), Height());
    widget->move(origin.x, origin.y);
}

void TForm::FocusFirstTabStop() {
    if (widget->isVisible()) {
        return;
    }
    const auto first = formrules::FirstTabStop(
        tabOrder.size(), [this](std::size_t i) { return widget->IsTabStop(tabOrder[i]); });
    if (first) {
        tabOrder[*first]->setFocus(Qt::ActiveWindowFocusReason);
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
    tabOrder = formrules::FlattenTabOrder<QWidget*>(controls);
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
