#pragma once

// The logarithm, exponential and power of the engine's laws, written here from IEEE additions,
// multiplications and bit fields alone. The C libraries of the Linux, Windows and WebAssembly
// builds round their own log, exp and pow differently in the last bits, and every platform must
// give the same bytes for the same unit. Each is rounded correctly but in rare cases very close
// to a half, and never by more than one unit in the last place; special values as in C.
double PortableLog(double x);
double PortableLog10(double x);
double PortableExp(double x);
double PortablePow(double x, double y);
