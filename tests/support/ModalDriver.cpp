// Acting on modal windows from a timer, as a user would, while the code under test waits in them.
#include "tests/support/ModalDriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

/// Forgets the handled window once it hides, so the same dialog opened again is acted on again.
class HideWatcher : public QObject {
public:
    // Owned by the driver's timer, so it goes (and stops filtering) when the driver does.
    HideWatcher(QWidget* watched, QWidget*& handled, QObject* owner)
        : QObject(owner), handled(handled) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == handled) {
            handled = nullptr;
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget*& handled;
};

}  // namespace

ModalDriver::ModalDriver() : timer(new QTimer) {
    QObject::connect(timer, &QTimer::timeout, [this] { Poll(); });
    timer->start(5);
}

ModalDriver::~ModalDriver() {
    delete timer;
}

void ModalDriver::Then(std::function<void(QWidget*)> action) {
    actions.push_back(std::move(action));
}

void ModalDriver::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == handled || !modal->isVisible()) {
        return;
    }
    handled = modal;
    new HideWatcher(modal, handled, timer);
    if (!actions.empty()) {
        auto action = std::move(actions.front());
        actions.pop_front();
        action(modal);
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        SeenMessage seen;
        seen.Caption = box->windowTitle().toStdString();
        seen.Text = box->text().toStdString();
        seen.HasIcon = box->icon() != QMessageBox::NoIcon;
        seen.WarningIcon = box->icon() == QMessageBox::Warning;
        seen.PlainText = box->textFormat() == Qt::PlainText;
        seen.Alert =
            QAccessible::queryAccessibleInterface(box)->role() == QAccessible::AlertMessage;
        const auto* label = box->findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
        seen.Font = DrawnFont(label != nullptr ? static_cast<const QWidget*>(label) : box);
        QAbstractButton* ok = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            seen.Buttons.push_back(button->text().toStdString());
            ok = button;
        }
        Messages.push_back(seen);
        if (ok != nullptr) {
            ok->click();
        }
        return;
    }
    ++UnexpectedWindows;
    modal->close();
}

std::string DrawnFont(const QWidget* widget) {
    const QFontInfo font(widget->font());
    return font.family().toStdString() + " " + std::to_string(font.pixelSize()) + "px";
}
