// Ends a start-up benchmark's process once its main window has been painted and the event loop
// has run once more, and tells the measuring process when that was.
#include "bench/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

long long Nanoseconds(const timeval& time) {
    return time.tv_sec * 1'000'000'000LL + time.tv_usec * 1'000LL;
}

void ReportNow() {
    const char* fd = std::getenv("VERBES_BENCH_REPORT_FD");
    if (fd == nullptr) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const std::string line =
        std::to_string(now.tv_sec * 1'000'000'000LL + now.tv_nsec) + " " +
        std::to_string(Nanoseconds(usage.ru_utime) + Nanoseconds(usage.ru_stime)) + "\n";
    // One short write to a pipe is atomic; a failed one leaves the measuring side to time out.
    [[maybe_unused]] const ssize_t written = write(std::atoi(fd), line.data(), line.size());
}

class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher(QWidget* (*mainWindow)(), QObject* parent)
        : QObject(parent), mainWindow(mainWindow) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* main = mainWindow();
            if (main != nullptr && static_cast<QWidget*>(watched)->window() == main) {
                // The rest of the window paints in this same pass; the timer fires after it.
                QCoreApplication::instance()->removeEventFilter(this);
                QTimer::singleShot(0, [] {
                    ReportNow();
                    QCoreApplication::quit();
                });
            }
        }
        return false;
    }

private:
    QWidget* (*mainWindow)();
};

}  // namespace

void QuitAfterFirstFrame(QWidget* (*mainWindow)()) {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstFrameWatcher(mainWindow, application));
}
