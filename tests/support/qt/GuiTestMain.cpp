// The main of every window test on Qt: a QApplication on the offscreen platform, then GoogleTest.
#include "vcl/Application.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler standardHandler = nullptr;

/// The offscreen platform cannot raise windows, and says so each time; nothing else is dropped.
void QuietOffscreenMessages(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    // The one place that makes the graphical tests headless, however they are started: by ctest,
    // by the sanitized run, by hand from a desktop, or to list them while building. A test may
    // give the offscreen platform options of its own (a small screen).
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    standardHandler = qInstallMessageHandler(QuietOffscreenMessages);
    QApplication qtApplication(argc, argv);
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle("Verbes irréguliers anglais");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
