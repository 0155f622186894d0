// Input: the unit on the first line, one coating per further line; then the whole input as
// one notation line.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calc/computability.h"
#include "fuzz_check.h"
#include "text/notation/notation_line.h"
#include "text/notation/unit_notation.h"

namespace {

// Compares all kMaxPanes entries, not just the first PaneCount, so a value left in an unused pane
// also counts as a difference. The arrays are compared as bytes, so floating-point values must
// match to the bit.
bool SameLaminates(const GlazingUnit& a, const GlazingUnit& b) {
    for (int p = 0; p < kMaxPanes; ++p) {
        const Laminate& x = a.PaneLaminate[p];
        const Laminate& y = b.PaneLaminate[p];
        if (x.InterlayerCount != y.InterlayerCount ||
            std::memcmp(x.GlassPlyThickness, y.GlassPlyThickness, sizeof x.GlassPlyThickness) !=
                0 ||
            std::memcmp(x.InterlayerType, y.InterlayerType, sizeof x.InterlayerType) != 0 ||
            std::memcmp(x.InterlayerThickness, y.InterlayerThickness,
                        sizeof x.InterlayerThickness) != 0) {
            return false;
        }
    }
    return true;
}

// The round trip through text must restore these fields exactly, unused array entries included; a
// tolerance would hide digits lost in writing. Tilt and IndoorFilmMode are not compared.
bool SameUnit(const GlazingUnit& a, const GlazingUnit& b) {
    return a.PaneCount == b.PaneCount && SameLaminates(a, b) &&
           std::memcmp(a.FurtherGasType, b.FurtherGasType, sizeof a.FurtherGasType) == 0 &&
           std::memcmp(a.FurtherGasFraction, b.FurtherGasFraction, sizeof a.FurtherGasFraction) ==
               0 &&
           std::memcmp(a.InterlayerConductivity, b.InterlayerConductivity,
                       sizeof a.InterlayerConductivity) == 0 &&
           std::memcmp(a.GlassThickness, b.GlassThickness, sizeof a.GlassThickness) == 0 &&
           std::memcmp(a.GapWidth, b.GapWidth, sizeof a.GapWidth) == 0 &&
           std::memcmp(a.GasType, b.GasType, sizeof a.GasType) == 0 &&
           std::memcmp(a.GasFraction, b.GasFraction, sizeof a.GasFraction) == 0 &&
           std::memcmp(a.SurfaceEmissivity, b.SurfaceEmissivity, sizeof a.SurfaceEmissivity) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Without a line break this is npos: substr then takes the whole input as the notation, and
    // the loop below does not run, so there are no coatings.
    const std::size_t firstBreak = input.find('\n');
    const std::string_view notation = input.substr(0, firstBreak);
    std::vector<std::string> coatings;
    // start is the break before a coating, end the one after it. With 6/12A/6 on the first line
    // and 2=0.04 on the second, start is 7 and end is npos, and substr cuts the oversized length
    // back to the end of the text. A break at the very end adds an empty coating.
    for (std::size_t start = firstBreak; start != std::string_view::npos;) {
        const std::size_t end = input.find('\n', start + 1);
        coatings.emplace_back(input.substr(start + 1, end - start - 1));
        start = end;
    }

    const UnitReading reading = ReadUnitNotation(notation, coatings);
    // Whatever the notation lets through, the engine must accept.
    FUZZ_CHECK(reading.ok() != !reading.error.empty());
    if (reading.ok()) {
        FUZZ_CHECK(IsComputable(reading.unit));
        // Written back as one notation line, it reads as the very same unit.
        const UnitReading again =
            ReadNotationLine(NotationLineText(WriteUnitNotation(reading.unit)));
        FUZZ_CHECK(again.ok() && SameUnit(again.unit, reading.unit));
    }

    // The whole input as one notation line, as the web page passes it.
    const UnitReading line = ReadNotationLine(input);
    // Holds when exactly one is true: the line is accepted, or there is an error text. A refusal
    // without a reason fails here.
    FUZZ_CHECK(line.ok() != !line.error.empty());
    if (line.ok()) FUZZ_CHECK(IsComputable(line.unit));
    return 0;
}
