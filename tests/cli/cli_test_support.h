#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_app.h"
#include "model/glazing_unit.h"

// The decimal-comma locale that the test build compiles and exposes through LOCPATH; a test
// that needs it fails rather than skips when it is missing.
inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

// The default unit as a batch line.
inline const std::string kDefaultUnitLine =
    R"({"panes":[6,6],"gaps":[{"width":12,"gas":"air","fraction":100}],)"
    R"("emissivity":[0.837,0.04,0.837,0.837]})";

// The default unit's output line, every U-value as the shortest text of its double.
inline const std::string kDefaultUnitJson =
    R"({"GB/T 22476":1.617335177586724,"ISO 10292":1.617335177586724,)"
    R"("EN 673":1.6137025416235469,"JGJ/T 151":1.6543296145435822,)"
    R"("ISO 15099":1.6260183612328873,"NFRC 100":1.6632266037013317,)"
    R"("clipboard":"1.654\n1.614\n1.626\n1.663","labels":["K = 1.65","U = 1.61","U = 1.63","U = 1.66"]})";

inline const std::string kDefaultUnitTable =
    "Standard      U, W/(m2 K)\n"
    "GB/T 22476    1.6173\n"
    "ISO 10292     1.6173\n"
    "EN 673        1.6137\n"
    "JGJ/T 151     1.6543\n"
    "ISO 15099     1.6260\n"
    "NFRC 100      1.6632\n"
    "\n"
    "JGJ/T 151:    K = 1.65\n"
    "EN 673:       U = 1.61\n"
    "ISO15099:     U = 1.63\n"
    "NFRC 100:     U = 1.66\n"
    "\n"
    "Clipboard:\n"
    "1.654\n1.614\n1.626\n1.663\n";

inline GlazingUnit DefaultUnit() {
    GlazingUnit unit;
    LoadDefaults(unit);
    return unit;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// One in-process run of tavrilo-calc.
struct CalcRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline CalcRun RunWith(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), "tavrilo-calc");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    CalcRun run;
    run.status = RunCalc(static_cast<int>(argv.size()), argv.data(), in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The records of a CSV text after RFC 4180; quoted fields may hold commas and line feeds. A last
// record without its line feed counts too.
inline std::vector<std::vector<std::string>> CsvRecords(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            fields.back().push_back('"');
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else if (c == '\n' && !quoted) {
            records.push_back(std::move(fields));
            fields.assign(1, std::string());
        } else {
            fields.back().push_back(c);
        }
    }
    if (fields.size() > 1 || !fields.front().empty()) records.push_back(std::move(fields));
    return records;
}
