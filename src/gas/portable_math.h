#pragma once

// The logarithm, exponential, power, sine and cosine of the engine's laws, written here from IEEE
// additions, multiplications and bit fields alone. The C libraries of the Linux, Windows and
// WebAssembly builds round their own log, exp, pow, sin and cos differently in the last bits,
// and every platform must give the same bytes for the same unit. The first four are rounded
// correctly but in rare cases very close to a half, never by more than one unit in the last
// place, with C's special values; the sine and cosine never by more than one unit either.
double PortableLog(double x);
double PortableLog10(double x);
double PortableExp(double x);
double PortablePow(double x, double y);
// Of an angle in degrees from 0 to 180.
double SineOfDegrees(double degrees);
double CosineOfDegrees(double degrees);
