#include <iostream>

#include "cli/calc_app.h"

int main(int argc, char** argv) {
    return RunCalc(argc, argv, std::cin, std::cout, std::cerr);
}
