#pragma once

#include <istream>
#include <ostream>

// The whole of tavrilo-calc: reads the command line, computes one unit or a batch and gives
// the exit status. Standard input and the two output streams are passed in so that tests can
// run it in process; the progress line appears only when the real standard error is a
// terminal.
int RunCalc(int argc, const char* const* argv, std::istream& in, std::ostream& out,
            std::ostream& err);
