// What the runner of the browser build's tests must tell apart, one test at a time: tests that
// pass, a failing one, a crash of the page, a page that stops answering.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdlib>

TEST(RunnerFixture, Passes) {
    SUCCEED();
}

TEST(RunnerFixture, Fails) {
    ADD_FAILURE() << "a failure the runner must report";
}

TEST(RunnerFixture, Crashes) {
    std::abort();
}

// Waits for the page for ever, as a test whose window never answers does.
TEST(RunnerFixture, Hangs) {
    for (;;) {
        emscripten_sleep(100);
    }
}
