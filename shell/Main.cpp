// The program's entry point.
#include "catalogue/Catalogue.h"
#include "shell/Verbes.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv, ShippedCatalogue);
}
