// The real program's start-up, for the start-up benchmark only: main() as shipped, ended by the
// benchmark probe once the main menu is shown.
#include "bench/FirstFrame.h"

#include "catalogue/Catalogue.h"
#include "shell/Verbes.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

void WatchStartUp() {
    QuitAfterFirstFrame([]() -> QWidget* { return Board != nullptr ? Board->Widget() : nullptr; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchStartUp)

int main(int argc, char** argv) {
    return RunProgram(argc, argv, ShippedCatalogue);
}
