// The real program's start-up on Windows, for the start-up benchmark only: main() as shipped,
// ended by the benchmark probe once the main menu is shown.
#include "bench/win32/FirstFrame.h"

#include "catalogue/Catalogue.h"
#include "shell/Verbes.h"

int main(int argc, char** argv) {
    QuitAfterFirstFrame([]() -> HWND { return Board != nullptr ? Board->Widget() : nullptr; });
    return RunProgram(argc, argv, ShippedCatalogue);
}
