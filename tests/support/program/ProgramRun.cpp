// The program run as main() runs it, with the test's actions once its main menu is up.
#include "tests/support/program/ProgramRun.h"

#include "shell/Verbes.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ModalDriver.h"

int RunProgramWith(const Catalogue& (*readCatalogue)(), const std::function<void()>& whileRunning) {
    bool called = false;
    const Ticker poll([&] {
        if (!called && Board != nullptr && Board->Visible() && !ModalWindowOpen()) {
            called = true;
            whileRunning();
        }
    });
    int argc = 1;
    char name[] = "verbes-irreguliers";
    char* argv[] = {name, nullptr};
    return RunProgram(argc, argv, readCatalogue);
}
