/*
 * Answers questions about the standard streams through the C library and the system, with separate
 * Windows and POSIX versions.
 */
#include "cli/terminal.h"

#include <cstdio>
#include <iostream>

bool StandardInputFailed(const std::istream& in) {
    // Comparing addresses keeps another stream, such as a test's, from being judged by stdin's
    // error flag.
    return &in == &std::cin && std::ferror(stdin) != 0;
}

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
bool StandardErrorIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}
void UseBinaryStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
#else
#include <unistd.h>
bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) != 0;
}
void UseBinaryStandardStreams() {}  // POSIX streams carry bytes unchanged
#endif
