// Usage: engine_fingerprint > before.txt        (print)
//        engine_fingerprint --compare before.txt (compare the present engine with a print)
//
// Evaluates a fixed, varied set of units as the batch does (EvaluateUnits: a fresh engine per
// unit, the six standards in the batch's order, several units' sweeps interleaved) and prints each
// result exactly (hexadecimal) with its iteration count. Compare mode reports how far each standard
// moved in units in the last place and fails when a result moves by more than two of them or any
// iteration count changes.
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
#include "varied_units.h"

namespace {

constexpr int kUnits = 10000;
constexpr std::int64_t kAllowedUlps = 2;

struct Result {
    double uValue;
    int iterations;
};

// One row per unit and standard, in the batch's order; a standard that cannot compute its unit
// gives NaN and no iterations.
std::vector<Result> Fingerprint() {
    Draw draw;
    std::vector<GlazingUnit> units;
    for (int i = 0; i < kUnits; ++i) units.push_back(VariedUnit(draw));
    std::vector<UnitResults> results(units.size());
    EvaluateUnits(units, results, ResultDetail::WithMakeUp);
    std::vector<Result> rows;
    for (const UnitResults& unit : results) {
        for (const StandardId id : kEvaluationOrder) {
            const bool refused = unit.refusal && std::ranges::count(unit.refusal->standards, id);
            rows.push_back(refused ? Result{std::nan(""), 0}
                                   : Result{unit.uValue[id], (*unit.makeUp)[id].iterations});
        }
    }
    return rows;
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
