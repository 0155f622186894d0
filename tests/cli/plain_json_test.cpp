/*
 * Holds PlainJsonDocument against nlohmann::json as the reference. Texts of the plain kind must
 * read to the same values in the same member order; other texts must give a null pointer, whether
 * nlohmann accepts them or not. The last tests use one document several times over, and build
 * values by hand through Build, Open, Add and Close, which must end in what reading the same text
 * gives and refuse the strings and repeated keys that Read refuses.
 */
#include "text/batch/plain_json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

// An array of that many values.
std::string Ones(std::size_t count) {
    // The first value is written before the loop, so each further one brings its own comma:
    // Ones(3) is [1,1,1]. A count of 0 would still give [1].
    std::string text = "[1";
    for (std::size_t i = 1; i < count; ++i) text += ",1";
    return text + "]";
}

// The plain value holds what nlohmann's holds: doubles to the bit (the sign of a zero too) and
// each object's members in nlohmann's order.
void ExpectSameValue(const PlainJsonValue& plain, const json& expected) {
    // The kinds are settled first, because the accessors below are called according to them. An
    // ASSERT leaves only this call, so after a mismatch deep in a tree the outer calls go on with
    // their remaining members.
    ASSERT_EQ(plain.is_number(), expected.is_number()) << expected.dump();
    ASSERT_EQ(plain.is_string(), expected.is_string()) << expected.dump();
    ASSERT_EQ(plain.is_array(), expected.is_array()) << expected.dump();
    ASSERT_EQ(plain.is_object(), expected.is_object()) << expected.dump();
    if (plain.is_number()) {
        // nlohmann may hold the number as an integer, and get converts it, so 6 is compared as
        // 6.0. Comparing bits tells -0.0 from 0.0, which == would not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(plain.number()),
                  std::bit_cast<std::uint64_t>(expected.get<double>()))
            << plain.number() << " against " << expected.dump();
    } else if (plain.is_string()) {
        EXPECT_EQ(plain.text(), expected.get<std::string>());
    } else if (plain.is_array()) {
        ASSERT_EQ(plain.size(), expected.size());
        for (std::size_t i = 0; i < plain.size(); ++i) ExpectSameValue(plain[i], expected[i]);
    } else {
        ASSERT_EQ(plain.size(), expected.size());
        // Both objects are walked in step, so a difference in order shows up as a key mismatch.
        // The equal sizes asserted above keep item from running past the end.
        auto item = expected.items().begin();
        for (const PlainJsonMember& member : plain.items()) {
            EXPECT_EQ(member.key(), item.key());
            ExpectSameValue(member.value(), item.value());
            // Compares addresses: Find must return the member's own value, not an equal one
            // elsewhere.
            EXPECT_EQ(plain.Find(member.key()), &member.value());
            ++item;
        }
    }
}

class PlainText : public testing::TestWithParam<std::string> {};

TEST_P(PlainText, HoldsWhatNlohmannReads) {
    PlainJsonDocument document;
    const PlainJsonValue* value = document.Read(GetParam());
    ASSERT_NE(value, nullptr);
    // json::parse throws on malformed text, so each text given to this suite must be valid JSON.
    ExpectSameValue(*value, json::parse(GetParam()));
}

// The longest numbers here have 15 digits, which stay below 2^53, and 1e22 is the largest power of
// ten a double holds exactly. One multiplication or division of two exact values rounds once and
// so gives the nearest double, as for 999999999999999e22. Sixteen digits and 1e23 are among the
// texts left to nlohmann below.
INSTANTIATE_TEST_SUITE_P(Numbers, PlainText,
                         // An integer is converted from an integer, so "-0" is 0; any other number
                         // is the nearest double, "-0.0" keeping its sign.
                         testing::Values("6", "-0", "-0.0", "0.0", "0e5", "-0e-5", "0.837", "-12",
                                         "100", "8.37E-1", "837e-3", "0.0837e+1", "4.5e1", "0.1",
                                         "0.3", "99.9999999999999", "123456789012345",
                                         "-123456789012345", "999999999999999e22", "1e22", "1e-22",
                                         "1.5e-7", "0.0000000000000000000001",
                                         "0.000000000000000000000000000", "12.000", "1E0", "1e-0",
                                         "1e00000"));

// The second text comes out as "", Emissivity, emissivity, gap, gaps, panes: the empty key first,
// and a prefix before the longer key. The last one sits exactly at the limit, which counts the
// elements but not the outer array.
INSTANTIATE_TEST_SUITE_P(
    Structure, PlainText,
    testing::Values(R"({"panes":[6,6],"gaps":[{"width":12,"gas":"air","fraction":100}],)"
                    R"("emissivity":[0.837,0.04,0.837,0.837]})",
                    // Members in nlohmann's order, not the text's: byte by byte, capitals first.
                    R"({"panes":1,"gaps":2,"Emissivity":3,"":4,"emissivity":5,"gap":6})",
                    R"([[1,[2,[]]],{"b":[3,{"d":4,"c":5}],"a":{}},"x",[],""])",
                    " \t\r\n{ \"a\" : [ 1 , 2 ] ,\"b\":\"6+1.52PVB+6\"}\r\n ", "[]", "{}", "\"\"",
                    "\" !#$%&'()*+,-./09:;<=>?@AZ[]^_`az{|}~\"", Ones(kMaxPlainJsonValues)));

struct OtherText {
    const char* name;
    // A std::string rather than a pointer, because the nul case has a zero byte inside its five
    // bytes and would otherwise end there.
    std::string text;
    bool json;  // whether it is JSON at all, only not of the plain kind
};

void PrintTo(const OtherText& c, std::ostream* os) {
    *os << c.name;
}

class OtherThanPlain : public testing::TestWithParam<OtherText> {};

TEST_P(OtherThanPlain, IsLeftToNlohmann) {
    PlainJsonDocument document;
    EXPECT_EQ(document.Read(GetParam().text), nullptr);
    // accept reports validity without throwing. This keeps the table honest about which refused
    // texts nlohmann can still read and which are errors for both.
    EXPECT_EQ(json::accept(GetParam().text), GetParam().json);
}

// Digits are counted as written, so 0.8370000000000000 is refused although it equals 0.837. Of the
// extreme exponents, 1e400 overflows and nlohmann rejects it too, while 1e-99999 merely sinks to
// zero and is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, OtherThanPlain,
    testing::Values(
        OtherText{"leading_zero", "06", false}, OtherText{"negative_leading_zero", "-01", false},
        OtherText{"bare_point", "1.", false}, OtherText{"point_first", ".5", false},
        OtherText{"plus_sign", "+1", false}, OtherText{"bare_exponent", "1e", false},
        OtherText{"signed_bare_exponent", "1e+", false}, OtherText{"minus_alone", "-", false},
        OtherText{"hexadecimal", "0x10", false}, OtherText{"nan", "NaN", false},
        OtherText{"infinity", "-Infinity", false}, OtherText{"trailing_comma", "[1,]", false},
        OtherText{"trailing_comma_in_object", R"({"a":1,})", false},
        OtherText{"missing_colon", R"({"a" 1})", false},
        OtherText{"key_not_a_string", "{a:1}", false}, OtherText{"unclosed", R"({"a":1)", false},
        OtherText{"missing_comma", "[1 2]", false}, OtherText{"unclosed_string", "\"abc", false},
        OtherText{"trailing_garbage", "{} x", false}, OtherText{"two_values", "{}{}", false},
        OtherText{"empty", "", false}, OtherText{"blank", " \t", false},
        OtherText{"form_feed", "\f1", false}, OtherText{"single_quotes", "'a'", false},
        OtherText{"control_character", "\"a\tb\"", false},
        OtherText{"nul", std::string("[1,\0]", 5), false}, OtherText{"true", "true", true},
        OtherText{"null", "[null]", true}, OtherText{"escape", R"("\u0061ir")", true},
        OtherText{"escaped_quote", R"("a\"b")", true}, OtherText{"utf8", "\"\xc3\xa9\"", true},
        OtherText{"delete", "\"\x7f\"", true}, OtherText{"byte_order_mark", "\xef\xbb\xbf{}", true},
        OtherText{"sixteen_digits", "1234567890123456", true},
        OtherText{"fifteen_digits_and_a_zero", "0.8370000000000000", true},
        OtherText{"power_above_exact", "1e23", true}, OtherText{"power_below_exact", "1e-23", true},
        OtherText{"beyond_a_double", "1e400", false}, OtherText{"long_exponent", "1e-99999", true},
        OtherText{"repeated_key", R"({"a":1,"b":2,"a":1})", true},
        OtherText{"repeated_key_inside", R"([{"gas":"air","gas":"air"}])", true},
        OtherText{"too_many_values", Ones(kMaxPlainJsonValues + 1), true},
        OtherText{"deep", std::string(200, '[') + std::string(200, ']'), true}),
    [](const testing::TestParamInfo<OtherText>& info) { return info.param.name; });

// The first read uses up the whole limit and the second fails at a repeated key after storing part
// of its text. The third succeeds only if neither leaves a count or members behind.
TEST(PlainJsonDocument, EachReadStartsAfresh) {
    PlainJsonDocument document;
    ASSERT_NE(document.Read(Ones(kMaxPlainJsonValues)), nullptr);
    ASSERT_EQ(document.Read(R"({"a":[1,2],"a":3})"), nullptr);
    const PlainJsonValue* value = document.Read(R"({"b":[1,2,3],"a":"x"})");
    ASSERT_NE(value, nullptr);
    ExpectSameValue(*value, json::parse(R"({"b":[1,2,3],"a":"x"})"));
}

// Built as the Python module builds a dict: members in the dict's order, sorted on Close.
TEST(PlainJsonDocument, BuiltHoldsWhatTheSameTextReads) {
    PlainJsonDocument document;
    PlainJsonValue& root = document.Build();
    // Open marks where a container's members begin, and Close gathers what was added since that
    // mark. Inner containers must therefore be closed before the outer one, leaving the root with
    // just panes and gas.
    const std::size_t rootFirst = document.Open();
    PlainJsonMember* panes = document.Add();
    ASSERT_TRUE(panes->SetKey("panes"));
    const std::size_t panesFirst = document.Open();
    // Array elements are added as members too, with no key set.
    document.Add()->value().SetNumber(6.0);
    ASSERT_TRUE(document.Add()->value().SetText("6+1.52PVB+6"));
    // panes is used after two more Add calls, so Add must not move members handed out earlier.
    ASSERT_TRUE(document.Close(panes->value(), PlainJsonValue::Kind::Array, panesFirst));
    PlainJsonMember* gas = document.Add();
    ASSERT_TRUE(gas->SetKey("gas"));
    const std::size_t gasFirst = document.Open();
    // Added in exactly the reverse of byte order, which is Argon, argon, xenon, so a Close that
    // did not sort would fail the comparison.
    for (const char* name : {"xenon", "argon", "Argon"}) {
        PlainJsonMember* share = document.Add();
        ASSERT_TRUE(share->SetKey(name));
        share->value().SetNumber(-0.0);
    }
    ASSERT_TRUE(document.Close(gas->value(), PlainJsonValue::Kind::Object, gasFirst));
    ASSERT_TRUE(document.Close(root, PlainJsonValue::Kind::Object, rootFirst));
    ExpectSameValue(root, json::parse(R"({"panes":[6,"6+1.52PVB+6"],)"
                                      R"("gas":{"xenon":-0.0,"argon":-0.0,"Argon":-0.0}})"));
}

TEST(PlainJsonDocument, BuildsOnlyWhatItReads) {
    PlainJsonDocument document;
    PlainJsonValue& root = document.Build();
    // Building must refuse what Read leaves to nlohmann: non-ASCII bytes, a backslash, control
    // characters, delete and a zero byte. The last view gives its length, since it would otherwise
    // stop at the zero.
    for (const std::string_view text :
         {std::string_view("\xc3\xa9"), std::string_view("a\\b"), std::string_view("a\tb"),
          std::string_view("\x7f"), std::string_view("a\0b", 3)}) {
        EXPECT_FALSE(root.SetText(text)) << text;
        EXPECT_FALSE(PlainJsonMember().SetKey(text)) << text;
    }
    const std::size_t first = document.Open();
    ASSERT_TRUE(document.Add()->SetKey("a"));
    // A repeated key passes SetKey, which sees one member only; the repeat comes to light in
    // Close, so its result has to be checked.
    ASSERT_TRUE(document.Add()->SetKey("a"));
    EXPECT_FALSE(document.Close(root, PlainJsonValue::Kind::Object, first));

    // Build starts the count again: the two members added above take nothing from the limit, and
    // neither does the root. The Add after the last permitted one returns null, which callers must
    // check before using it.
    document.Build();
    for (std::size_t i = 0; i < kMaxPlainJsonValues; ++i) ASSERT_NE(document.Add(), nullptr);
    EXPECT_EQ(document.Add(), nullptr);
}

}  // namespace
