#include "text/batch/plain_json.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "text/numbers/number_parse.h"

namespace {

// Below 2^53, so that the significand is a double exactly.
constexpr int kMaxSignificantDigits = 15;

// Each of these is a double exactly, so that the significand times or divided by one is a single
// correctly rounded operation: the double nearest the number, which is what a correctly rounding
// strtod, as nlohmann calls for a number with a fraction or an exponent, gives for its text.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};
constexpr int kLargestExactPower = static_cast<int>(kExactPowersOfTen.size()) - 1;

// Only keeps the exponent's sum from overflowing; such numbers are nlohmann's.
constexpr int kMaxExponent = 9999;

// Without escapes a string's characters are the bytes between the quotes, as nlohmann decodes
// them; a text with any other character is nlohmann's.
bool IsPlainCharacter(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code <= 0x7e && c != '\\';
}

bool IsPlainText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsPlainCharacter);
}

// Into nlohmann's order, that of std::map; a key given twice is nlohmann's to settle.
bool SortedWithoutRepeats(PlainJsonMember* members, std::size_t count) {
    for (std::size_t i = 1; i < count; ++i) {
        for (std::size_t j = i; j > 0; --j) {
            const int order = members[j - 1].key().compare(members[j].key());
            if (order == 0) return false;
            if (order < 0) break;
            std::swap(members[j - 1], members[j]);
        }
    }
    return true;
}

}  // namespace

// One text into a document; every step that meets something outside the plain kind
// answers false and the whole text is left to nlohmann.
class PlainJsonParser {
public:
    PlainJsonParser(std::string_view text, PlainJsonDocument& document)
        : at_(text.data()), end_(text.data() + text.size()), document_(document) {}

    bool Document(PlainJsonValue& root) {
        SkipSpace();
        if (!Value(root)) return false;
        SkipSpace();
        return at_ == end_;
    }

private:
    bool Value(PlainJsonValue& value) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '"':
                value.kind_ = PlainJsonValue::Kind::String;
                return String(value.text_);
            case '[':
                return Container(value, PlainJsonValue::Kind::Array);
            case '{':
                return Container(value, PlainJsonValue::Kind::Object);
            default:
                value.kind_ = PlainJsonValue::Kind::Number;
                return Number(value.number_);
        }
    }

    bool Container(PlainJsonValue& value, PlainJsonValue::Kind kind) {
        const bool object = kind == PlainJsonValue::Kind::Object;
        const char close = object ? '}' : ']';
        ++at_;
        SkipSpace();
        const std::size_t first = document_.Open();
        if (!Skip(close)) {
            do {
                PlainJsonMember* child = document_.Add();
                if (child == nullptr) return false;
                SkipSpace();
                if (object) {
                    if (!String(child->key_)) return false;
                    SkipSpace();
                    if (!Skip(':')) return false;
                    SkipSpace();
                }
                if (!Value(child->value_)) return false;
                SkipSpace();
            } while (Skip(','));
            if (!Skip(close)) return false;
        }
        return document_.Close(value, kind, first);
    }

    bool String(std::string_view& text) {
        if (!Skip('"')) return false;
        const char* start = at_;
        for (; at_ != end_ && *at_ != '"'; ++at_) {
            if (!IsPlainCharacter(*at_)) return false;
        }
        if (at_ == end_) return false;
        text = std::string_view(start, static_cast<std::size_t>(at_ - start));
        ++at_;
        return true;
    }

    // JSON's grammar of numbers, converted as nlohmann converts them: a number without fraction
    // or exponent is an integer, taken to a double afterwards ("-0" becoming 0), any other goes
    // through strtod (a correctly rounding one on every platform this is built for).
    bool Number(double& number) {
        const bool negative = Skip('-');
        if (at_ == end_ || !IsDigit(*at_)) return false;
        std::uint64_t significand = 0;
        int significantDigits = 0;
        int scale = 0;  // the power of ten the significand is taken to
        const auto digit = [&] {
            const int value = *at_++ - '0';
            if (significand == 0 && value == 0) return true;
            significand = significand * 10 + static_cast<std::uint64_t>(value);
            return ++significantDigits <= kMaxSignificantDigits;
        };
        if (Skip('0')) {
            if (at_ != end_ && IsDigit(*at_)) return false;  // JSON has no leading zeros
        } else {
            while (at_ != end_ && IsDigit(*at_)) {
                if (!digit()) return false;
            }
        }
        bool integer = true;
        if (Skip('.')) {
            integer = false;
            if (at_ == end_ || !IsDigit(*at_)) return false;
            while (at_ != end_ && IsDigit(*at_)) {
                if (!digit()) return false;
                --scale;
            }
        }
        if (Skip('e') || Skip('E')) {
            integer = false;
            const bool negativeExponent = Skip('-');
            if (!negativeExponent) Skip('+');
            if (at_ == end_ || !IsDigit(*at_)) return false;
            int exponent = 0;
            while (at_ != end_ && IsDigit(*at_)) {
                exponent = exponent * 10 + (*at_++ - '0');
                if (exponent > kMaxExponent) return false;
            }
            scale += negativeExponent ? -exponent : exponent;
        }
        if (integer) {
            const auto whole = static_cast<std::int64_t>(significand);
            number = static_cast<double>(negative ? -whole : whole);
            return true;
        }
        double magnitude = 0.0;
        if (significand != 0) {
            if (scale < -kLargestExactPower || scale > kLargestExactPower) return false;
            const auto exact = static_cast<double>(significand);
            magnitude = scale < 0 ? exact / kExactPowersOfTen[static_cast<std::size_t>(-scale)]
                                  : exact * kExactPowersOfTen[static_cast<std::size_t>(scale)];
        }
        number = negative ? -magnitude : magnitude;
        return true;
    }

    // JSON's white space, as nlohmann skips it.
    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) {
            ++at_;
        }
    }

    bool Skip(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    const char* at_;
    const char* end_;
    PlainJsonDocument& document_;
};

bool PlainJsonValue::SetText(std::string_view text) {
    if (!IsPlainText(text)) return false;
    kind_ = Kind::String;
    text_ = text;
    return true;
}

bool PlainJsonMember::SetKey(std::string_view key) {
    if (!IsPlainText(key)) return false;
    key_ = key;
    return true;
}

PlainJsonDocument::PlainJsonDocument() {
    children_.reserve(kMaxPlainJsonValues);
    open_.reserve(kMaxPlainJsonValues);
}

const PlainJsonValue* PlainJsonDocument::Read(std::string_view text) {
    PlainJsonParser parser(text, *this);
    return parser.Document(Build()) ? &root_ : nullptr;
}

PlainJsonValue& PlainJsonDocument::Build() {
    children_.clear();
    open_.clear();
    root_ = PlainJsonValue();
    return root_;
}

// The members gather at the end of open_ while their container is built, then move into
// children_ side by side. Both lists were reserved for every value a document may hold, so that
// no pointer into them moves.
PlainJsonMember* PlainJsonDocument::Add() {
    if (children_.size() + open_.size() == kMaxPlainJsonValues) return nullptr;
    return &open_.emplace_back();
}

bool PlainJsonDocument::Close(PlainJsonValue& container, PlainJsonValue::Kind kind,
                              std::size_t first) {
    const std::size_t start = children_.size();
    children_.insert(children_.end(), open_.begin() + static_cast<std::ptrdiff_t>(first),
                     open_.end());
    open_.resize(first);
    container.kind_ = kind;
    container.children_ = children_.data() + start;
    container.count_ = children_.size() - start;
    return kind != PlainJsonValue::Kind::Object ||
           SortedWithoutRepeats(children_.data() + start, container.count_);
}
