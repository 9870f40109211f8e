// The main of every graphical test: a QApplication on the offscreen platform, then GoogleTest.
#include "vcl/Application.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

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
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    standardHandler = qInstallMessageHandler(QuietOffscreenMessages);
    QApplication qtApplication(argc, argv);
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle("Verbes irréguliers anglais");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
