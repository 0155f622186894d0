#include "cli/terminal.h"

#ifdef _WIN32
#include <io.h>
#include <stdio.h>
bool StandardErrorIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}
#else
#include <unistd.h>
bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) != 0;
}
#endif
