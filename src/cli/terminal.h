#pragma once

#include <istream>

// Whether standard error is an interactive terminal rather than a pipe or a file.
bool StandardErrorIsTerminal();

// Makes standard input, output and error carry bytes unchanged, so that the output and the
// messages are the same byte for byte on every system: Windows would otherwise write CR LF for
// every line feed and end the input at the first Ctrl-Z. Call it before anything is read or
// written.
void UseBinaryStandardStreams();

// Whether `in` is the standard input and reading it met an error rather than its end (a folder
// or a closed descriptor given as standard input): its stream tells the two apart no more than
// the C library's getc does, whose error flag does.
bool StandardInputFailed(const std::istream& in);
