// What the modal driver asks of the window system, on Qt: the backend's innermost modal form, and
// message boxes read through QMessageBox and the parts the backend names.
#include "tests/support/ModalWindows.h"

#include "vcl/DriverSeam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

// The backend's innermost modal form counts only while it is visible; a hidden one gives null, as
// no modal window does.
NativeWindow FrontModalWindow() {
    QWidget* modal = driverseam::InnermostModalForm();
    return modal != nullptr && modal->isVisible() ? modal : nullptr;
}

bool WindowShown(NativeWindow window) {
    return window->isVisible();
}

namespace {

// Information and Question both read as Information, as does any value outside the switch, since
// control falls through to the last return.
MessageIcon IconOf(const QMessageBox& box) {
    switch (box.icon()) {
        case QMessageBox::NoIcon:
            return MessageIcon::None;
        case QMessageBox::Warning:
            return MessageIcon::Warning;
        case QMessageBox::Critical:
            return MessageIcon::Error;
        case QMessageBox::Information:
        case QMessageBox::Question:
            break;
    }
    return MessageIcon::Information;
}

}  // namespace

// A window that is no QMessageBox, or one for which the backend names no parts, is not a message
// box and gives nullopt.
std::optional<SeenMessage> ReadMessageBox(NativeWindow window) {
    const auto* box = qobject_cast<QMessageBox*>(window);
    const std::optional<driverseam::MessageBoxParts> parts = driverseam::MessageBoxOf(window);
    if (box == nullptr || !parts) {
        return std::nullopt;
    }
    SeenMessage seen;
    seen.Caption = box->windowTitle().toStdString();
    seen.Text = box->text().toStdString();
    seen.Icon = IconOf(*box);
    // Only Qt::PlainText counts as plain; AutoText and RichText do not.
    seen.PlainText = box->textFormat() == Qt::PlainText;
    // The font is the one the backend's text part is drawn in.
    seen.Font = driverseam::DrawnFontName(parts->text);
    for (const QAbstractButton* button : box->buttons()) {
        seen.Buttons.push_back(button->text().toStdString());
    }
    return seen;
}

// Escape goes to the box as a key press; otherwise the backend's OK button is clicked, and a box
// with no such button is left open.
void DismissMessageBox(NativeWindow box, bool withEscape) {
    if (withEscape) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    const std::optional<driverseam::MessageBoxParts> parts = driverseam::MessageBoxOf(box);
    if (auto* ok = parts ? qobject_cast<QAbstractButton*>(parts->okButton) : nullptr) {
        ok->click();
    }
}

// close() goes through the window's close handling, as the title bar's close box does.
void CloseModalWindow(NativeWindow window) {
    window->close();
}
