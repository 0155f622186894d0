// Input: any text. What the plain reader reads nlohmann reads too, to the same values (doubles
// to the bit, members in the same order), and gives the same unit or the same refusal whether
// ReadJsonUnit takes it as plain or not. Any other text that ReadJsonUnit reads gives the unit of
// nlohmann's document of it (which may be refused where the text is not, since nlohmann keeps
// the last of a key given twice and stops at a NUL, and names values as Python writes them).
#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "fuzz_check.h"
#include "text/batch/json_unit_line.h"
#include "text/batch/plain_json.h"

namespace {

bool SameValue(const PlainJsonValue& plain, const nlohmann::json& value) {
    if (plain.is_number()) {
        return value.is_number() && std::bit_cast<std::uint64_t>(plain.number()) ==
                                        std::bit_cast<std::uint64_t>(value.get<double>());
    }
    if (plain.is_string()) return value.is_string() && plain.text() == value.get<std::string>();
    if (plain.is_array() != value.is_array() || plain.is_object() != value.is_object() ||
        plain.size() != value.size()) {
        return false;
    }
    if (plain.is_array()) {
        for (std::size_t i = 0; i < plain.size(); ++i) {
            if (!SameValue(plain[i], value[i])) return false;
        }
        return true;
    }
    auto item = value.items().begin();
    for (const PlainJsonMember& member : plain.items()) {
        if (member.key() != item.key() || !SameValue(member.value(), item.value())) return false;
        ++item;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlainJsonDocument document;
    const PlainJsonValue* plain = document.Read(text);
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (plain != nullptr) FUZZ_CHECK(!parsed.is_discarded() && SameValue(*plain, parsed));
    if (!parsed.is_discarded()) {
        const UnitReading fromText = ReadJsonUnit(text);
        const UnitReading fromDocument = ReadParsedJsonUnit(parsed);
        if (plain != nullptr) FUZZ_CHECK(fromText.error == fromDocument.error);
        if (plain != nullptr || fromText.ok()) {
            FUZZ_CHECK(fromDocument.ok() == fromText.ok());
            FUZZ_CHECK(WriteJsonUnit(fromText.unit) == WriteJsonUnit(fromDocument.unit));
        }
    }
    return 0;
}
