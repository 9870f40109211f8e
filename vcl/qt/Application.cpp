// The application object on Qt: its toolkit application, title, desktop id and event loop.
#include "vcl/Application.h"

#include "vcl/Form.h"
#include "vcl/qt/FormFont.h"
#include "vcl/qt/ProgramIcon.h"
#include "vcl/qt/QtText.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

struct TApplication::Backend {
    std::unique_ptr<QApplication> ownApplication;
    std::unique_ptr<QTranslator> qtTexts;
};

TApplication::Backend* TApplication::StartBackend(int& argc, char** argv) {
    auto* backend = new Backend;
    if (QApplication::instance() == nullptr) {
        backend->ownApplication = std::make_unique<QApplication>(argc, argv);
    }
    return backend;
}

void TApplication::BackendDeleter::operator()(Backend* backend) const {
    delete backend;
}

void TApplication::Initialize() {
    // Only the main form's closing ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    // Message boxes and hints are windows of their own, which take the application's font, not
    // the forms': so that they read like the forms, the forms' font is the application's too.
    // It also spares start-up a font: Qt lays out a new text box in the default font first.
    QApplication::setFont(qtbackend::FormFont());
    QApplication::setWindowIcon(ProgramIcon());
    // The texts Qt makes itself (a text box's context menu: "Copier", "Tout sélectionner"...) in
    // French like the rest, whatever the desktop's language; Debian ships them apart from Qt.
    backend->qtTexts = std::make_unique<QTranslator>();
    if (backend->qtTexts->load(QStringLiteral("qtbase_fr"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(backend->qtTexts.get());
    }
}

void TApplication::SetTitle(const Text& newTitle) {
    title = newTitle;
    QApplication::setApplicationName(ToQString(title));
}

void TApplication::SetDesktopId(const Text& desktopId) {
    QGuiApplication::setDesktopFileName(ToQString(desktopId));
}

// The main form shows as the loop starts (Run).
void TApplication::MainFormNamed() {}

int TApplication::Run() {
    if (mainForm != nullptr) {
        mainForm->Show();
    }
    return QApplication::exec();
}

void TApplication::Terminate() {
    QApplication::exit(0);
}
