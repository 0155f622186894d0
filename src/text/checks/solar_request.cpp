#include "text/checks/solar_request.h"

#include <cmath>

#include "model/vocabulary.h"
#include "text/numbers/shortest_number.h"

namespace {

// Sums of decimal fractions may pass 1 by a rounding; they are named to nine decimals.
constexpr double kSumSlack = 1e-9;
constexpr double kSumDecimals = 1e9;

std::string SumText(double total) {
    return ShortestNumberText(std::round(total * kSumDecimals) / kSumDecimals);
}

std::string Bilingual(const std::string& english, const std::string& chinese) {
    return english + " (" + chinese + ")";
}

std::string Number(double value) {
    return ShortestNumberText(value);
}

std::string PaneOpticsError(const NumberedPaneOptics& given) {
    const std::string pane = std::to_string(given.pane + 1);
    const std::string english = "pane " + pane + "'s optical data: ";
    const std::string chinese = "第 " + pane + " 片玻璃的光学数据：";
    const PaneOptics& o = given.optics;
    const double values[6] = {o.solarTransmittance, o.solarReflectance, o.solarReflectanceBack,
                              o.lightTransmittance, o.lightReflectance, o.lightReflectanceBack};
    for (int i = 0; i < 6; ++i) {
        if (IsUsableOpticalFraction(values[i])) continue;
        const std::string key(kPaneOpticsKeys[i]);
        return Bilingual(english + key + " must be 0 to 1, got " + Number(values[i]),
                         chinese + key + " 应在 0 到 1 之间，实为 " + Number(values[i]));
    }
    struct Pair {
        double transmittance;
        double reflectance;
        const char* tauKey;
        const char* rhoKey;
    };
    const Pair sums[4] = {
        {o.solarTransmittance, o.solarReflectance, "tau_e", "rho_e"},
        {o.solarTransmittance, o.solarReflectanceBack, "tau_e", "rho_e_back"},
        {o.lightTransmittance, o.lightReflectance, "tau_v", "rho_v"},
        {o.lightTransmittance, o.lightReflectanceBack, "tau_v", "rho_v_back"},
    };
    for (const Pair& sum : sums) {
        const double total = sum.transmittance + sum.reflectance;
        if (total <= 1.0 + kSumSlack) continue;
        const std::string what = std::string(sum.tauKey) + " + " + sum.rhoKey;
        return Bilingual(english + what + " must be at most 1, got " + SumText(total),
                         chinese + what + " 不应大于 1，实为 " + SumText(total));
    }
    return {};
}

std::string UnitOpticsError(const std::vector<double>& figures, std::size_t panes) {
    const std::size_t absorptances = figures.empty() ? 0 : figures.size() - 1;
    if (absorptances != panes) {
        return Bilingual(
            "unit optics: give tau_e and one absorptance per pane (" + std::to_string(panes) +
                "), got " + std::to_string(absorptances) + " absorptances",
            "中空玻璃光学数据：应给出 tau_e 和每片玻璃一个吸收率（共 " + std::to_string(panes) +
                " 个），实为 " + std::to_string(absorptances) + " 个");
    }
    double total = 0.0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        total += figures[i];
        if (IsUsableOpticalFraction(figures[i])) continue;
        const std::string english =
            i == 0 ? std::string("tau_e") : "the absorptance of pane " + std::to_string(i);
        const std::string chinese =
            i == 0 ? std::string("tau_e") : "第 " + std::to_string(i) + " 片玻璃的吸收率";
        return Bilingual(
            "unit optics: " + english + " must be 0 to 1, got " + Number(figures[i]),
            "中空玻璃光学数据：" + chinese + " 应在 0 到 1 之间，实为 " + Number(figures[i]));
    }
    if (total > 1.0 + kSumSlack) {
        return Bilingual("unit optics: tau_e and the absorptances must add up to at most 1, got " +
                             SumText(total),
                         "中空玻璃光学数据：tau_e 与吸收率之和不应大于 1，实为 " + SumText(total));
    }
    return {};
}

}  // namespace

std::string SolarRequestError(const SolarRequest& request, std::size_t panes, bool hasWindow) {
    if (request.paneOpticsListLength && *request.paneOpticsListLength != panes) {
        const std::string count = std::to_string(*request.paneOpticsListLength);
        return Bilingual("optics must have one entry per pane (" + std::to_string(panes) +
                             "), null for the built-in data, got " + count,
                         "optics 应为每片玻璃给出一项（共 " + std::to_string(panes) +
                             " 项，null 表示内置数据），实为 " + count + " 项");
    }
    std::vector<bool> given(panes, false);
    for (const NumberedPaneOptics& numbered : request.paneOptics) {
        const std::string pane = std::to_string(numbered.pane + 1);
        if (numbered.pane < 0 || static_cast<std::size_t>(numbered.pane) >= panes) {
            return Bilingual("optical data for pane " + pane + ", but the unit has " +
                                 std::to_string(panes) + " panes",
                             "给出了第 " + pane + " 片玻璃的光学数据，但中空玻璃只有 " +
                                 std::to_string(panes) + " 片");
        }
        if (given[numbered.pane]) {
            return Bilingual("pane " + pane + "'s optical data are given twice",
                             "第 " + pane + " 片玻璃的光学数据给出了两次");
        }
        given[numbered.pane] = true;
        std::string error = PaneOpticsError(numbered);
        if (!error.empty()) return error;
    }
    if (request.unitOptics) {
        std::string error = UnitOpticsError(*request.unitOptics, panes);
        if (!error.empty()) return error;
    }
    if (request.frameAbsorptance) {
        if (!hasWindow) {
            return Bilingual("the frame's solar absorptance needs a window",
                             "窗框的太阳能吸收率需要给出整窗");
        }
        if (!IsUsableOpticalFraction(*request.frameAbsorptance)) {
            return Bilingual(
                "the frame's solar absorptance must be 0 to 1, got " +
                    Number(*request.frameAbsorptance),
                "窗框的太阳能吸收率应在 0 到 1 之间，实为 " + Number(*request.frameAbsorptance));
        }
    }
    return {};
}

void ApplySolarRequest(const SolarRequest& request, GlazingUnit& unit) {
    for (const NumberedPaneOptics& numbered : request.paneOptics) {
        unit.PaneOpticalData[numbered.pane] = numbered.optics;
    }
    if (request.unitOptics) {
        const std::vector<double>& figures = *request.unitOptics;
        UnitSolarFigures maker;
        maker.solarTransmittance = figures[0];
        for (std::size_t p = 1; p < figures.size(); ++p) maker.absorptance[p - 1] = figures[p];
        unit.MakerSolarFigures = maker;
    }
    if (request.frameAbsorptance && unit.Window) {
        unit.Window->frameSolarAbsorptance = request.frameAbsorptance;
    }
    unit.SolarWanted = request.wanted || !request.paneOptics.empty() || request.unitOptics ||
                       request.frameAbsorptance;
}
