// What the modal driver asks of the window system, on Qt: the active modal widget, and message
// boxes read through QMessageBox.
#include "tests/support/ModalWindows.h"

#include "tests/support/qt/FontName.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

NativeWindow FrontModalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->isVisible() ? modal : nullptr;
}

bool WindowShown(NativeWindow window) {
    return window->isVisible();
}

namespace {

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

std::optional<SeenMessage> ReadMessageBox(NativeWindow window) {
    const auto* box = qobject_cast<QMessageBox*>(window);
    if (box == nullptr) {
        return std::nullopt;
    }
    SeenMessage seen;
    seen.Caption = box->windowTitle().toStdString();
    seen.Text = box->text().toStdString();
    seen.Icon = IconOf(*box);
    seen.PlainText = box->textFormat() == Qt::PlainText;
    const auto* label = box->findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
    seen.Font = FontName(label != nullptr ? static_cast<const QWidget*>(label) : box);
    for (const QAbstractButton* button : box->buttons()) {
        seen.Buttons.push_back(button->text().toStdString());
    }
    return seen;
}

void DismissMessageBox(NativeWindow box, bool withEscape) {
    if (withEscape) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    // The boxes of the class library have one button, "OK".
    const QList<QAbstractButton*> buttons = qobject_cast<QMessageBox*>(box)->buttons();
    if (!buttons.empty()) {
        buttons.back()->click();
    }
}

void CloseModalWindow(NativeWindow window) {
    window->close();
}
