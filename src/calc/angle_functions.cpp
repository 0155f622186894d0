#include "calc/angle_functions.h"

#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Taylor series to x^19, x^18; for |x| ≤ π/4 the first term left out is below 1e-19.
double SineSeries(double x) {
    const double x2 = x * x;
    double sum = 0.0;
    double term = x;
    for (int n = 1; n <= 19; n += 2) {
        sum += term;
        term = -term * x2 / ((n + 1) * (n + 2));
    }
    return sum;
}

double CosineSeries(double x) {
    const double x2 = x * x;
    double sum = 0.0;
    double term = 1.0;
    for (int n = 0; n <= 18; n += 2) {
        sum += term;
        term = -term * x2 / ((n + 1) * (n + 2));
    }
    return sum;
}

// sin of an angle folded into [0, 90] degrees.
double SineOfQuadrant(double degrees) {
    if (degrees <= 45.0) return SineSeries(degrees * kRadiansPerDegree);
    return CosineSeries((90.0 - degrees) * kRadiansPerDegree);
}

}  // namespace

double SineOfDegrees(double degrees) {
    return SineOfQuadrant(degrees > 90.0 ? 180.0 - degrees : degrees);
}

double CosineOfDegrees(double degrees) {
    if (degrees > 90.0) return -SineOfQuadrant(degrees - 90.0);
    return SineOfQuadrant(90.0 - degrees);
}
