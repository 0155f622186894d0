// Input: one typed number, read with a full stop and with a decimal comma. An accepted text is
// a finite number, and its display text reads back to it within the shown decimals.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz_check.h"
#include "text/numbers/number_format.h"
#include "text/numbers/number_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view separator : {".", ","}) {
        const std::optional<double> value = TryParseNumber(text, separator);
        if (!value) continue;
        FUZZ_CHECK(std::isfinite(*value));
        const std::optional<double> back = TryParseNumber(
            FormatNumber(*value, NumberPattern::ThreeDecimals, separator), separator);
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(std::fabs(*back - *value) <= 0.0005 + std::fabs(*value) * 1e-15);
    }
    return 0;
}
