// Input: the unit on the first line, one coating per further line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/computability.h"
#include "text/unit_notation.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t firstBreak = input.find('\n');
    const std::string_view notation = input.substr(0, firstBreak);
    std::vector<std::string> coatings;
    for (std::size_t start = firstBreak; start != std::string_view::npos;) {
        const std::size_t end = input.find('\n', start + 1);
        coatings.emplace_back(input.substr(start + 1, end - start - 1));
        start = end;
    }

    const UnitReading reading = ReadUnitNotation(notation, coatings);
    // Whatever the notation lets through, the engine must accept.
    FUZZ_CHECK(reading.ok() != !reading.error.empty());
    if (reading.ok()) FUZZ_CHECK(IsComputable(reading.unit));
    return 0;
}
