// The class library's message boxes, each with the single button "OK".
#include "vcl/Dialogs.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/qt/FormFont.h"
#include "vcl/qt/QtText.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void ShowBox(QMessageBox::Icon icon, const Text& caption, const Text& message) {
    QMessageBox box(icon, ToQString(caption), ToQString(message), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // A message may quote what the user typed ("'<b>20' n'est pas ..."): never read as markup.
    box.setTextFormat(Qt::PlainText);
    // The forms' font, even when a platform theme gives the application a font of its own later.
    box.setFont(qtbackend::FormFont());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace

void ShowWarningBox(const Text& message) {
    ShowBox(QMessageBox::Warning, "Avertissement", message);
}

void ShowErrorBox(const Text& caption, const Text& message) {
    ShowBox(QMessageBox::Critical, caption, message);
}

void ShowCustomBox(const Text& message) {
    ShowBox(QMessageBox::NoIcon, ApplicationTitle(), message);
}
