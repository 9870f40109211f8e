// The start-up reference: the smallest Qt Widgets program showing a 413 x 166 window with five
// buttons, ended by the benchmark probe once the window is shown.
#include "bench/FirstFrame.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

namespace {

QWidget* window = nullptr;

void WatchStartUp() {
    QuitAfterFirstFrame([] { return window; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchStartUp)

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget main;
    main.setFixedSize(413, 166);
    const struct {
        const char* caption;
        int left, top, width, height;
    } buttons[] = {{"COURS", 16, 12, 89, 73},
                   {"MANUEL", 112, 12, 185, 33},
                   {"INFO", 112, 52, 185, 33},
                   {"QUIZZ", 304, 12, 89, 73},
                   {"QUITTER", 16, 92, 377, 33}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), &main);
        button->setGeometry(b.left, b.top, b.width, b.height);
    }
    window = &main;
    main.show();
    return application.exec();
}
