// Usage: engine_fingerprint > before.txt        (print)
//        engine_fingerprint --compare before.txt (compare the present engine with a print)
//
// Evaluates a fixed, varied set of units as the batch does (a fresh engine per unit, the six
// standards in the batch's order) and prints each result exactly (hexadecimal) with its
// iteration count. Compare mode reports how far each standard moved in units in the last place
// and fails when a result moves by more than two of them or any iteration count changes.
#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/unit_evaluation.h"
#include "calc/uvalue_engine.h"

namespace {

constexpr int kUnits = 10000;
constexpr std::int64_t kAllowedUlps = 2;

// Values from the raw bits of a fixed generator, whose sequence the language defines, so that
// every build sees the same units.
class Draw {
public:
    double Uniform(double low, double high) {
        return low + (high - low) * static_cast<double>(bits_() >> 11) * 0x1p-53;
    }
    int Index(int count) { return static_cast<int>(bits_() % static_cast<unsigned>(count)); }
    template <typename T, std::size_t N>
    T Pick(const T (&choices)[N]) {
        return choices[Index(static_cast<int>(N))];
    }

private:
    std::mt19937_64 bits_{20261215};
};

GlazingUnit VariedUnit(Draw& draw) {
    static constexpr double kThicknessMm[] = {3, 4, 5, 6, 8, 10, 12, 15};
    static constexpr double kWidthMm[] = {6, 9, 12, 16, 20};
    static constexpr double kFraction[] = {100, 90, 80, 70};
    static constexpr double kCoating[] = {0.16, 0.09, 0.04, 0.02};
    GlazingUnit unit;
    LoadDefaults(unit);
    unit.PaneCount = 1 + draw.Index(kMaxPanes);
    for (int p = 0; p < unit.PaneCount; ++p) {
        unit.GlassThickness[p] = draw.Index(2) ? draw.Pick(kThicknessMm) : draw.Uniform(2, 20);
    }
    for (int k = 0; k + 1 < unit.PaneCount; ++k) {
        unit.GapWidth[k] = draw.Index(2) ? draw.Pick(kWidthMm) : draw.Uniform(3, 40);
        unit.GasType[k] = draw.Index(kGasKindCount);
        unit.GasFraction[k] = draw.Index(2) ? draw.Pick(kFraction) : draw.Uniform(0, 100);
    }
    for (int s = 0; s < 2 * unit.PaneCount; ++s) {
        const int choice = draw.Index(5);
        unit.SurfaceEmissivity[s] = choice < 3    ? kClearGlassEmissivity
                                    : choice == 3 ? draw.Pick(kCoating)
                                                  : draw.Uniform(0.01, 1.0);
    }
    return unit;
}

struct Result {
    double uValue;
    int iterations;
};

// One row per unit and standard, in the batch's order.
std::vector<Result> Fingerprint() {
    std::vector<Result> results;
    Draw draw;
    for (int i = 0; i < kUnits; ++i) {
        UValueEngine engine;
        engine.Unit = VariedUnit(draw);
        for (const StandardId id : kEvaluationOrder) {
            engine.Calculate(id);
            const int iterations =
                IsDetailedStandard(id) ? engine.LastIteration.Sweeps : engine.LastIteration.Passes;
            results.push_back({engine.Unit.UValue, iterations});
        }
    }
    return results;
}

std::int64_t UlpDistance(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : INT64_MAX;
    const auto ordered = [](double x) {
        const auto bits = std::bit_cast<std::int64_t>(x);
        return bits < 0 ? INT64_MIN - bits : bits;
    };
    const std::int64_t difference = ordered(a) - ordered(b);
    return difference < 0 ? -difference : difference;
}

int Print() {
    for (const Result& result : Fingerprint()) {
        std::printf("%a %d\n", result.uValue, result.iterations);
    }
    return 0;
}

int Compare(const char* path) {
    std::ifstream file(path);
    std::vector<Result> before;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string value;
        Result result{};
        fields >> value >> result.iterations;
        result.uValue = std::strtod(value.c_str(), nullptr);
        before.push_back(result);
    }
    const std::vector<Result> now = Fingerprint();
    if (before.size() != now.size()) {
        std::cerr << path << " holds " << before.size() << " results, expected " << now.size()
                  << "\n";
        return 2;
    }
    std::int64_t maxUlps[kStandardCount] = {};
    int changed[kStandardCount] = {};
    int iterationChanges = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const int id = kEvaluationOrder[i % kStandardCount];
        const std::int64_t ulps = UlpDistance(before[i].uValue, now[i].uValue);
        maxUlps[id] = std::max(maxUlps[id], ulps);
        changed[id] += ulps != 0;
        iterationChanges += before[i].iterations != now[i].iterations;
    }
    bool within = iterationChanges == 0;
    for (int id = 0; id < kStandardCount; ++id) {
        std::printf("%-11s %5d of %d results changed, at most %" PRId64 " ulp\n",
                    kStandardNames[id], changed[id], kUnits, maxUlps[id]);
        within = within && maxUlps[id] <= kAllowedUlps;
    }
    std::printf("iteration counts changed: %d\n", iterationChanges);
    return within ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--compare") return Compare(argv[2]);
    if (argc == 1) return Print();
    std::cerr << "usage: engine_fingerprint [--compare FILE]\n";
    return 2;
}
