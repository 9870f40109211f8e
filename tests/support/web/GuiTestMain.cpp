// The main of every window test in the page: the application, initialised and titled as on the
// desktop, then GoogleTest, whose status goes to the runner (tests/web/run-tests.mjs) once the
// tests have run, however often they waited for the page on the way.
#include "vcl/Application.h"

#include <emscripten.h>
#include <gtest/gtest.h>

namespace {

// clang-format off
EM_JS(void, ReportStatus, (int status), {
    verbesTestsDone(status);
});
// clang-format on

}  // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle("Verbes irréguliers anglais");
    testing::InitGoogleTest(&argc, argv);
    ReportStatus(RUN_ALL_TESTS());
    return 0;
}
