#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/vocabulary.h"
#include "unit_builder.h"

// The figures the tests pin, with their inputs, from tests/worked/worked_figures.json: the one
// list that tests/worked/detailed_sweep.py works out again from the laws (ctest worked_figures).
namespace worked_figures {

inline const nlohmann::json& Figures() {
    static const nlohmann::json figures = [] {
        std::ifstream file(TAVRILO_WORKED_FIGURES);
        if (!file) throw std::runtime_error("cannot open " TAVRILO_WORKED_FIGURES);
        return nlohmann::json::parse(file);
    }();
    return figures;
}

inline StandardId StandardNamed(const std::string& name) {
    for (int id = 0; id < kStandardCount; ++id) {
        if (name == kStandardNames[id]) return static_cast<StandardId>(id);
    }
    throw std::runtime_error("no standard " + name);
}

inline GasKind GasNamed(const std::string& name) {
    for (const GasWords& words : kGasWords) {
        if (name == words.name) return words.kind;
    }
    throw std::runtime_error("no gas " + name);
}

inline UnitLayout LayoutOf(const nlohmann::json& unit) {
    const nlohmann::json& gap = unit.at("gap");
    return {unit.at("panes").get<std::vector<double>>(),
            {gap.at("width").get<double>(), GasNamed(gap.at("gas").get<std::string>()),
             gap.at("fraction").get<double>()},
            unit.at("coated").get<std::vector<int>>()};
}

// The rows of one table, each made a case by `of`.
template <typename Case, typename Of>
std::vector<Case> Table(const char* table, Of of) {
    std::vector<Case> cases;
    for (const nlohmann::json& row : Figures().at(table)) cases.push_back(of(row));
    return cases;
}

}  // namespace worked_figures
