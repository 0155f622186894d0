#pragma once

// Sine and cosine of an angle in degrees from 0 to 180, from basic arithmetic alone: the C
// libraries of the native and the WebAssembly builds round their own sin and cos differently
// in the last bit, and every front end must give the same doubles.
double SineOfDegrees(double degrees);
double CosineOfDegrees(double degrees);
