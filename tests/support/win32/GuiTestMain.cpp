// The main of every window test on Win32: the application object, then GoogleTest. The windows
// are real ones, on the display wine runs on.
#include "vcl/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle("Verbes irréguliers anglais");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
