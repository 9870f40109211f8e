// The program run as main() runs it, with the test's actions once its main menu is up.
#pragma once

#include "catalogue/Catalogue.h"

#include <functional>

/// Runs the program over the catalogue `readCatalogue` gives, calling `whileRunning` from the event
/// loop once the main menu shows with no modal window open; returns the program's exit code.
int RunProgramWith(const Catalogue& (*readCatalogue)(), const std::function<void()>& whileRunning);
