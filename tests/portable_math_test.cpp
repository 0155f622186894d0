/*
 * Checks the portable logarithms, exponential, power and sines and cosines of degrees down to the
 * last bit. Tables give expected doubles for hard arguments and for special values, and further
 * tests compare with results that plain arithmetic gives, with the C library, and between
 * neighbouring doubles. Small wrappers give the functions one signature, so that a table row can
 * hold its function and one test body serves them all. The random arguments come from generators
 * with fixed seeds, made afresh in each test, so no test depends on another.
 */
#include "gas/portable_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <random>

#include "case_name.h"

namespace {

using case_listing::operator<<;

using Function = double (*)(double, double);

// The unused second parameter gives the one-argument functions the same signature as Pow, so that
// all fit the Function pointer in the tables.
double Log(double x, double) {
    return PortableLog(x);
}
double Log10(double x, double) {
    return PortableLog10(x);
}
double Exp(double x, double) {
    return PortableExp(x);
}
// The one wrapper that uses both arguments: base first, then power.
double Pow(double x, double y) {
    return PortablePow(x, y);
}
// Takes degrees, not radians, so angles such as 45 or 120 are exact inputs.
double Sine(double degrees, double) {
    return SineOfDegrees(degrees);
}
double Cosine(double degrees, double) {
    return CosineOfDegrees(degrees);
}

// Units in the last place between two finite doubles of the same sign.
std::int64_t UlpsApart(double a, double b) {
    // Read as integers, the bits of doubles of one sign are in order of magnitude and neighbours
    // differ by 1, even across a power of two. So 1.0 and the next double above it are 1 apart.
    const auto ia = std::bit_cast<std::int64_t>(a);
    const auto ib = std::bit_cast<std::int64_t>(b);
    // Subtracts the smaller from the larger, so the order of the arguments does not matter and the
    // result is never negative.
    return ia > ib ? ia - ib : ib - ia;
}

// Results rounded correctly from 300-bit arithmetic (mpmath): the first six of each function are
// arguments of the laws' kind that glibc rounds the other way; then the ends of the range. The
// sines and cosines of degrees, at angles the former series rounded the other way.
struct RoundedCase {
    const char* name;
    Function function;
    double x;
    // Read only by Pow; the rows of the other functions put 0.0 here.
    double y;
    double expected;
};

class CorrectlyRounded : public testing::TestWithParam<RoundedCase> {};

TEST_P(CorrectlyRounded, GivesTheNearestDouble) {
    const RoundedCase& c = GetParam();
    // EXPECT_EQ asks for the very double, where EXPECT_DOUBLE_EQ would let a few units in the last
    // place pass. The call in the message runs only on failure and prints in hexadecimal, so that
    // a difference in the last bit can be seen.
    EXPECT_EQ(c.function(c.x, c.y), c.expected) << std::hexfloat << c.function(c.x, c.y);
}

// Hexadecimal literals state each double exactly, with no decimal conversion in between. Some rows
// can be followed by hand: just above 1, x is 1 + 2^-52 and its logarithm 2^-52 - 2^-105. The
// subnormal power is 0.5 to the 1074.5, about 0.7 of the smallest subnormal, and so rounds up to
// it. Near 1 with a huge power, the logarithm is multiplied by about 3e12, so the smallest error
// in it would show in the result.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectlyRounded,
    testing::Values(
        RoundedCase{"log_glibc_off_1", Log, 0x1.aecfd29a78beap+0, 0.0, 0x1.0a7e2d73a855p-1},
        RoundedCase{"log_glibc_off_2", Log, 0x1.1f694086f9263p+0, 0.0, 0x1.da0e4c82206fdp-4},
        RoundedCase{"log_glibc_off_3", Log, 0x1.1a39e3ccee2efp-1, 0.0, -0x1.30f4942c58ccp-1},
        RoundedCase{"log_glibc_off_4", Log, 0x1.d09e7a3093d1cp-1, 0.0, -0x1.8dbfdbae5d8fep-4},
        RoundedCase{"log_glibc_off_5", Log, 0x1.43b212c4092b8p+0, 0.0, 0x1.e083a8bfde87ep-3},
        RoundedCase{"log_glibc_off_6", Log, 0x1.c59cd49edd448p-1, 0.0, -0x1.eff2af925f97fp-4},
        RoundedCase{"log_just_above_1", Log, 0x1.0000000000001p+0, 0.0, 0x1.fffffffffffffp-53},
        RoundedCase{"log_just_below_1", Log, 0x1.fffffffffffffp-1, 0.0, -0x1p-53},
        RoundedCase{"log_smallest_subnormal", Log, 0x0.0000000000001p-1022, 0.0,
                    -0x1.74385446d71c3p+9},
        RoundedCase{"log_largest_double", Log, 0x1.fffffffffffffp+1023, 0.0, 0x1.62e42fefa39efp+9},
        RoundedCase{"log_at_the_fold", Log, 0x1.6a09e667f3bcdp+0, 0.0, 0x1.62e42fefa39fp-2},
        RoundedCase{"log_row_edge", Log, 0x1.01p+0, 0.0, 0x1.ff00aa2b10bcp-9},
        RoundedCase{"log10_glibc_off_1", Log10, 0x1.7499d136174c4p+6, 0.0, 0x1.f81c6ec43d836p+0},
        RoundedCase{"log10_glibc_off_2", Log10, 0x1.57c0e41f91537p+18, 0.0, 0x1.62faa08668e61p+2},
        RoundedCase{"log10_glibc_off_3", Log10, 0x1.912e85ebda794p+15, 0.0, 0x1.2d79ab64fc862p+2},
        RoundedCase{"log10_glibc_off_4", Log10, 0x1.c88b2232f3f43p+0, 0.0, 0x1.0145a1efe56e8p-2},
        RoundedCase{"log10_glibc_off_5", Log10, 0x1.0fda56b4c4669p-3, 0.0, -0x1.c1059ed22a10dp-1},
        RoundedCase{"log10_glibc_off_6", Log10, 0x1.6a6865accc80cp+2, 0.0, 0x1.818b84a5bc2bdp-1},
        RoundedCase{"log10_tiny", Log10, 0x1.56e1fc2f8f359p-997, 0.0, -0x1.2cp+8},
        RoundedCase{"log10_three", Log10, 0x1.8p+1, 0.0, 0x1.e8927964fd5fdp-2},
        RoundedCase{"log10_just_below_1", Log10, 0x1.fffffffffffffp-1, 0.0, -0x1.bcb7b1526e50fp-55},
        RoundedCase{"log10_two_to_1023", Log10, 0x1p+1023, 0.0, 0x1.33f424bcb522p+8},
        RoundedCase{"exp_glibc_off_1", Exp, -0x1.886adefc8f24ep+4, 0.0, 0x1.8870b66c44b6cp-36},
        RoundedCase{"exp_glibc_off_2", Exp, 0x1.049baea6e86cap+4, 0.0, 0x1.69b1dbbdb6715p+23},
        RoundedCase{"exp_glibc_off_3", Exp, -0x1.9e66a06ebbf8ep+2, 0.0, 0x1.9416cfad55b5dp-10},
        RoundedCase{"exp_glibc_off_4", Exp, -0x1.8cf3c87ad588fp+2, 0.0, 0x1.095e8f72ad7c2p-9},
        RoundedCase{"exp_glibc_off_5", Exp, 0x1.a1b8d0be4f2bcp+4, 0.0, 0x1.95fff416faeaap+37},
        RoundedCase{"exp_glibc_off_6", Exp, 0x1.d19ce8d2cf47ep+2, 0.0, 0x1.6902be0fadf4bp+10},
        RoundedCase{"exp_smallest_subnormal", Exp, -0x1.748cccccccccdp+9, 0.0,
                    0x0.0000000000001p-1022},
        RoundedCase{"exp_near_overflow", Exp, 0x1.62e3d70a3d70ap+9, 0.0, 0x1.fe9ce5c4c52b4p+1023},
        RoundedCase{"exp_tiny", Exp, 0x1p-60, 0.0, 0x1p+0},
        RoundedCase{"exp_minus_one_step", Exp, -0x1.62e42fefa39efp-8, 0.0, 0x1.fd3c22b8f71f1p-1},
        RoundedCase{"exp_far_tinier", Exp, 0x1.56e1fc2f8f359p-997, 0.0, 0x1p+0},
        RoundedCase{"exp_subnormal", Exp, -0x1.624p+9, 0.0, 0x0.e6cf6d08897acp-1022},
        RoundedCase{"pow_glibc_off_1", Pow, 0x1.3c08a79225daep-3, 0x1.3a056b1ae2c78p+1,
                    0x1.4e7a8330b708bp-7},
        RoundedCase{"pow_glibc_off_2", Pow, 0x1.9e82290544eacp+13, -0x1.4f827cb58de86p+0,
                    0x1.093fb9e56c7bp-18},
        RoundedCase{"pow_glibc_off_3", Pow, 0x1.07e2d672cfd9p+33, 0x1.fd3cf06db79dp+0,
                    0x1.a8eac07423777p+65},
        RoundedCase{"pow_glibc_off_4", Pow, 0x1.25422bf11ff9fp-1, 0x1.cf90ab16dbdb8p+0,
                    0x1.754b419d9cb11p-2},
        RoundedCase{"pow_glibc_off_5", Pow, 0x1.8a37b62d83ed5p+18, -0x1.42bef7d2c7528p+1,
                    0x1.07cfcf64175aap-47},
        RoundedCase{"pow_glibc_off_6", Pow, 0x1.407e6c1412139p+19, -0x1.383d21495d7bep+1,
                    0x1.d113dbb9c0a1ep-48},
        RoundedCase{"pow_rayleigh_cube_root", Pow, 0x1.2a05f2p+33, 0x1.5555555555555p-2,
                    0x1.0d4de8fb11dabp+11},
        RoundedCase{"pow_rayleigh_0_314", Pow, 0x1.e848p+24, 0x1.4189374bc6a7fp-2,
                    0x1.c69e54edf3d47p+7},
        RoundedCase{"pow_subnormal_result", Pow, 0x1p-1, 0x1.0cap+10, 0x0.0000000000001p-1022},
        RoundedCase{"pow_near_1_huge_power", Pow, 0x1.0000000001p+0, 0x1.5d3ef798p+41,
                    0x1.e9e8bf6a257cep+3},
        RoundedCase{"pow_negative_integer_power", Pow, 0x1.ep+2, -0x1.6ap+8,
                    0x0.0000000342fbep-1022},
        RoundedCase{"pow_tiny_base", Pow, 0x1.56e1fc2f8f359p-997, 0x1.ff7ced916872bp-1,
                    0x1.56120d8963f66p-996},
        RoundedCase{"sine_20", Sine, 0x1.4p+4, 0.0, 0x1.5e3a8748a0bf5p-2},
        RoundedCase{"cosine_20", Cosine, 0x1.4p+4, 0.0, 0x1.e11f642522d1cp-1},
        RoundedCase{"sine_30_1", Sine, 0x1.e19999999999ap+4, 0.0, 0x1.00c603ed62ac6p-1},
        RoundedCase{"sine_45", Sine, 0x1.68p+5, 0.0, 0x1.6a09e667f3bcdp-1},
        RoundedCase{"cosine_45", Cosine, 0x1.68p+5, 0.0, 0x1.6a09e667f3bcdp-1},
        RoundedCase{"sine_75", Sine, 0x1.2cp+6, 0.0, 0x1.ee8dd4748bf15p-1},
        RoundedCase{"cosine_75", Cosine, 0x1.2cp+6, 0.0, 0x1.0907dc193069p-2},
        RoundedCase{"sine_107_82", Sine, 0x1.af47ae147ae14p+6, 0.0, 0x1.e76f827f913fcp-1},
        RoundedCase{"cosine_107_82", Cosine, 0x1.af47ae147ae14p+6, 0.0, -0x1.395f4f6b7c84bp-2},
        RoundedCase{"cosine_120", Cosine, 0x1.ep+6, 0.0, -0x1p-1},
        RoundedCase{"cosine_133_3", Cosine, 0x1.0a9999999999ap+7, 0.0, -0x1.5f239549a3ab7p-1},
        RoundedCase{"sine_179_9", Sine, 0x1.67ccccccccccdp+7, 0.0, 0x1.c98701025e956p-10}),
    testing::PrintToStringParamName());

// Serves as an argument, as an expected value and, further down, as the direction of
// std::nextafter.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The special values of C's pow, log, log10 and exp; NaN and the sign of zero compared too.
struct SpecialCase {
    const char* name;
    Function function;
    double x;
    double y;
    // NaN here means that any NaN is accepted, whatever its sign or payload.
    double expected;
};

class SpecialValue : public testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialValue, AsInC) {
    const SpecialCase& c = GetParam();
    const double got = c.function(c.x, c.y);
    // NaN is unequal to itself, so EXPECT_EQ could never pass for it and it needs its own branch.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(got)) << got;
    } else {
        EXPECT_EQ(got, c.expected);
        // -0.0 == 0.0 holds, so the comparison above cannot tell the zeros apart; the sign bit
        // does.
        EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << got;
    }
}

// A negative base has a real power only for whole exponents, and whether these are odd decides the
// sign: -2 to the 3 is -8, -2 to the -2 is 0.25. 2^60 is even, so -0.5 to that power ends in +0.
// Two rows sit just past the range of exp: the largest double has a logarithm of about 709.78, and
// below about -745.13 the result rounds to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialValue,
    testing::Values(SpecialCase{"pow_any_to_0", Pow, kNaN, 0.0, 1.0},
                    SpecialCase{"pow_1_to_nan", Pow, 1.0, kNaN, 1.0},
                    SpecialCase{"pow_nan_base", Pow, kNaN, 2.0, kNaN},
                    SpecialCase{"pow_nan_power", Pow, 2.0, kNaN, kNaN},
                    SpecialCase{"pow_negative_to_fraction", Pow, -2.0, 0.5, kNaN},
                    SpecialCase{"pow_negative_to_odd", Pow, -2.0, 3.0, -8.0},
                    SpecialCase{"pow_negative_to_even", Pow, -2.0, -2.0, 0.25},
                    SpecialCase{"pow_negative_to_huge_even", Pow, -0.5, 0x1p60, 0.0},
                    SpecialCase{"pow_minus_1_to_inf", Pow, -1.0, -kInf, 1.0},
                    SpecialCase{"pow_minus_zero_to_odd", Pow, -0.0, 3.0, -0.0},
                    SpecialCase{"pow_minus_zero_to_negative_odd", Pow, -0.0, -1.0, -kInf},
                    SpecialCase{"pow_minus_zero_to_even", Pow, -0.0, 2.0, 0.0},
                    SpecialCase{"pow_zero_to_negative", Pow, 0.0, -0.5, kInf},
                    SpecialCase{"pow_zero_to_positive", Pow, 0.0, 0.5, 0.0},
                    SpecialCase{"pow_small_to_inf", Pow, 0.5, kInf, 0.0},
                    SpecialCase{"pow_small_to_minus_inf", Pow, -0.5, -kInf, kInf},
                    SpecialCase{"pow_large_to_inf", Pow, 2.0, kInf, kInf},
                    SpecialCase{"pow_large_to_minus_inf", Pow, 2.0, -kInf, 0.0},
                    SpecialCase{"pow_inf_to_negative", Pow, kInf, -0.5, 0.0},
                    SpecialCase{"pow_minus_inf_to_odd", Pow, -kInf, 3.0, -kInf},
                    SpecialCase{"pow_minus_inf_to_negative_odd", Pow, -kInf, -3.0, -0.0},
                    SpecialCase{"pow_minus_inf_to_fraction", Pow, -kInf, 0.5, kInf},
                    SpecialCase{"pow_overflow", Pow, 10.0, 400.0, kInf},
                    SpecialCase{"pow_negative_overflow", Pow, -10.0, 401.0, -kInf},
                    SpecialCase{"pow_underflow", Pow, 10.0, -400.0, 0.0},
                    SpecialCase{"pow_huge_power_of_near_1", Pow, 1.0 + 0x1p-52, 0x1p1000, kInf},
                    SpecialCase{"log_zero", Log, 0.0, 0.0, -kInf},
                    SpecialCase{"log_minus_zero", Log, -0.0, 0.0, -kInf},
                    SpecialCase{"log_negative", Log, -1.0, 0.0, kNaN},
                    SpecialCase{"log_inf", Log, kInf, 0.0, kInf},
                    SpecialCase{"log_nan", Log, kNaN, 0.0, kNaN},
                    SpecialCase{"log_one", Log, 1.0, 0.0, 0.0},
                    SpecialCase{"log10_zero", Log10, 0.0, 0.0, -kInf},
                    SpecialCase{"log10_negative", Log10, -1e-300, 0.0, kNaN},
                    SpecialCase{"log10_one", Log10, 1.0, 0.0, 0.0},
                    SpecialCase{"exp_zero", Exp, -0.0, 0.0, 1.0},
                    SpecialCase{"exp_inf", Exp, kInf, 0.0, kInf},
                    SpecialCase{"exp_minus_inf", Exp, -kInf, 0.0, 0.0},
                    SpecialCase{"exp_nan", Exp, kNaN, 0.0, kNaN},
                    SpecialCase{"exp_overflow", Exp, 709.8, 0.0, kInf},
                    SpecialCase{"exp_underflow", Exp, -745.2, 0.0, 0.0}),
    testing::PrintToStringParamName());

// Wherever the exact result is a double, that double.
TEST(PortableMath, ExactWhereTheResultIsADouble) {
    double power = 1.0;
    // Powers of ten are exact doubles up to 10^22, because 5^22 is below 2^53. The running product
    // is therefore exact in every pass, and both directions can be compared with ==.
    for (int k = 0; k <= 22; ++k, power *= 10.0) {
        EXPECT_EQ(PortablePow(10.0, k), power) << k;
        EXPECT_EQ(PortableLog10(power), k) << k;
    }
    // From the smallest subnormal, 2^-1074, to the largest power of two that is finite. std::ldexp
    // sets the exponent directly, so the expected value involves no rounding.
    for (int k = -1074; k <= 1023; ++k) EXPECT_EQ(PortablePow(2.0, k), std::ldexp(1.0, k)) << k;
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> exponent(-30.0, 30.0);
    for (int i = 0; i < 10000; ++i) {
        // Spreads x from about 1e-13 to 1e13, so that its square and its reciprocal stay far from
        // overflow and from the subnormals.
        const double x = std::exp(exponent(random));
        ASSERT_EQ(PortablePow(x, 1.0), x) << x;
        // x * x, 1.0 / x and the square root are each a single IEEE operation, rounded correctly.
        // Equality therefore asks the power to be rounded correctly too, even where the exact
        // result is no double.
        ASSERT_EQ(PortablePow(x, 2.0), x * x) << x;
        ASSERT_EQ(PortablePow(x, -1.0), 1.0 / x) << x;
        ASSERT_EQ(PortablePow(x, 0.5), std::sqrt(x)) << x;
    }
}

// Against glibc, itself rounded correctly in all but a few cases, on arguments of the laws'
// kind: bases from 1e-3 to 1e13 (temperatures, ratios, Rayleigh numbers), the laws' exponents
// and others from -3 to 3, exponentials from -40 to 40.
TEST(PortableMath, WithinOneUlpOfTheCLibrary) {
    constexpr double kLawExponents[] = {1.0 / 3, 0.25,  0.2,   0.1,    1.6,       20.6,  7.0,
                                        1.0 / 7, 0.314, 0.283, 0.4134, 2.2984755, 0.272, 0.5};
    constexpr int kArguments = 200000;
    std::mt19937_64 random(15);
    // Drawn evenly in the logarithm, so that each decade from 1e-3 to 1e13 gets about the same
    // share; drawn evenly in x, nearly all bases would lie near the top.
    std::uniform_real_distribution<double> logOfBase(std::log(1e-3), std::log(1e13));
    std::uniform_real_distribution<double> anyExponent(-3.0, 3.0);
    std::uniform_real_distribution<double> exponential(-40.0, 40.0);
    // Indexed by function as in `names` below: 0 is pow, 1 is log and 2 is exp.
    int differing[3] = {};
    std::int64_t most[3] = {};
    // Tallies one comparison: how many results differ at all, and the largest distance seen.
    const auto count = [&](int which, double got, double library) {
        const std::int64_t ulps = UlpsApart(got, library);
        differing[which] += ulps != 0;
        if (ulps > most[which]) most[which] = ulps;
    };
    for (int i = 0; i < kArguments; ++i) {
        const double x = std::exp(logOfBase(random));
        // Even passes go through the listed exponents in turn: i = 0 takes 1/3, i = 2 takes 0.25,
        // and after 14 of them i = 28 is back at 1/3. Odd passes draw one at random. Even 1e13 to
        // the 20.6, about 1e268, is finite, as UlpsApart needs.
        const double y =
            i % 2 == 0 ? kLawExponents[i / 2 % std::size(kLawExponents)] : anyExponent(random);
        count(0, PortablePow(x, y), std::pow(x, y));
        count(1, PortableLog(x), std::log(x));
        const double z = exponential(random);
        count(2, PortableExp(z), std::exp(z));
    }
    const char* names[] = {"pow", "log", "exp"};
    for (int which = 0; which < 3; ++which) {
        EXPECT_LE(most[which], 1) << names[which];
        // Fewer than 400 of the 200000 results may differ, so a loss of accuracy that stays within
        // one unit but becomes frequent is caught too.
        EXPECT_LT(differing[which], kArguments / 500) << names[which];
        // Printed on success as well, so the actual counts can be followed, not only whether the
        // limits hold.
        std::printf("%s: %d of %d differ from the C library, by at most %lld ulp\n", names[which],
                    differing[which], kArguments, static_cast<long long>(most[which]));
    }
}

// Across the table's rows and the steps of the reduction, on every double of a stretch around
// each edge: never a step back.
TEST(PortableMath, MonotonicAcrossTheTableEdges) {
    // Walks 64 neighbouring doubles upwards from `start` and returns false at the first drop.
    // Equal results pass, because a function flatter than the spacing of its results gives several
    // arguments the same double.
    const auto rising = [](double start, auto function) {
        double x = start;
        double last = function(x);
        for (int i = 0; i < 64; ++i) {
            x = std::nextafter(x, kInf);
            const double next = function(x);
            if (next < last) return false;
            last = next;
        }
        return true;
    };
    // Row 256 gives 2 * scale, the start of the next power of two, so the seam between the last
    // row and the first is included.
    for (int row = 0; row <= 256; ++row) {
        // The same rows at very different exponents: 2^-1030 is below the smallest normal double,
        // 2^-1022, so those arguments are subnormal.
        for (const double scale : {0x1p-1030, 0x1p-300, 0.5, 1.0, 0x1p40, 0x1p1000}) {
            const double edge = (1.0 + row / 256.0) * scale;
            const double start = std::nextafter(edge, 0.0) - 32 * (edge * 0x1p-52);
            ASSERT_TRUE(rising(start, PortableLog)) << edge;
            ASSERT_TRUE(rising(start, [](double x) { return PortablePow(x, 0.25); })) << edge;
            // A negative power falls as x grows, so it is negated to suit `rising`.
            ASSERT_TRUE(rising(start, [](double x) { return -PortablePow(x, -0.2); })) << edge;
        }
    }
    for (const double edge : {45.0, 90.0, 135.0}) {
        // The start is 45 doubles below the edges 45 and 90, and 34 below 135, so the 64 steps
        // pass over each of them.
        const double start = edge - 32 * 0x1p-52 * edge;
        // The cosine falls all the way from 0 to 180 degrees, hence the minus sign.
        ASSERT_TRUE(rising(start, [](double d) { return -CosineOfDegrees(d); })) << edge;
        const double direction = edge < 90.0 ? 1.0 : -1.0;  // the sine turns at 90°
        // Around 90 degrees the sine rises and then falls, so neither direction holds for the
        // whole stretch and only the cosine is checked there.
        if (edge != 90.0) {
            ASSERT_TRUE(rising(start, [&](double d) { return direction * SineOfDegrees(d); }));
        }
    }
    // The edges lie halfway between multiples of ln 2 / 128, where the nearest multiple changes,
    // for arguments from about -27 to 27. The stride of 7 shares no factor with 128, so the 1429
    // edges still meet every remainder of the step modulo 128.
    for (int step = -5000; step <= 5000; step += 7) {
        const double edge = (step + 0.5) * (std::log(2.0) / 128);
        // The edge may be negative; the absolute value keeps the start below it in either case.
        const double start = edge - 32 * 0x1p-52 * std::fabs(edge);
        ASSERT_TRUE(rising(start, PortableExp)) << edge;
    }
}

}  // namespace
