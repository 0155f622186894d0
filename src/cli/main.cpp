/*
 * Switches standard input and output to binary before RunCalc uses them.
 */
#include <iostream>

#include "cli/calc_app.h"
#include "cli/terminal.h"

int main(int argc, char** argv) {
    UseBinaryStandardStreams();
    return RunCalc(argc, argv, std::cin, std::cout, std::cerr);
}
