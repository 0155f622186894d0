#pragma once

// Whether standard error is an interactive terminal rather than a pipe or a file.
bool StandardErrorIsTerminal();
