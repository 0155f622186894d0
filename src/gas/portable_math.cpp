/*
 * Computes natural and decimal logarithms, the exponential, powers, and the sine and cosine of
 * angles in degrees from additions, multiplications, bit operations and constant tables, without
 * calling the platform's math functions. The public functions first settle zeros, infinities, NaN
 * and signs, because the kernels behind them assume arguments already in range. A power runs
 * through LogPair, an exact product with the exponent and then ExpOfPair, so the logarithm stays a
 * pair of doubles all the way; the trigonometric functions fold the angle, turn it into a pair of
 * radians and sum a series. There is no mutable state, so the calls do not depend on one another
 * or on their order.
 */
#include "gas/portable_math.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

// Every step is an IEEE operation rounded to nearest, in double-length pairs (a value and the
// error of its rounding) where the last bits matter. The core is compiled without fused
// multiply-adds, which would round these steps differently on each platform.

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Stands for the sum hi + lo, kept unevaluated so that the bits beyond a double are not lost.
// After TwoSum, FastTwoSum and TwoProduct, hi is the rounded result and lo its error. LogPair and
// PositivePower pass on pairs whose lo can be larger than that, so hi alone is not a correctly
// rounded value there.
struct Pair {
    double hi;
    double lo;
};

// Gives a + b and its rounding error whichever of the two is larger, at the cost of three more
// operations than FastTwoSum. With a = 1 and b = 2^-60, s is 1 and the second part comes out as
// 2^-60, which a plain sum would drop.
Pair TwoSum(double a, double b) {
    const double s = a + b;
    // The share of b that really got into s. The next line compares both a and b with their
    // shares, and the two differences together are the error. Algebraic simplification would turn
    // them into zero, so the code must not be built with options that allow reassociation.
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Exact while |a| ≥ |b| or a is zero.
Pair FastTwoSum(double a, double b) {
    // The larger operand has to come first, because only b is compared with what reached s. If a
    // is zero, s is b and the error comes out as zero, which is why a zero first operand is
    // allowed too.
    const double s = a + b;
    return {s, b - (s - a)};
}

// Halves of 26 bits whose products are exact (Veltkamp); |a| below 2^995. Always inlined, as is
// the product below: a call costs more than they do.
[[gnu::always_inline]] inline Pair Split(double a) {
    // The factor is 2^27 + 1. Multiplying by it and subtracting again pushes the low bits of a off
    // the end, so hi keeps the upper half and a − hi is the rest without error. For a = 1 + 2^-52,
    // hi is 1 and the other half 2^-52. The magnitude limit exists because this product would
    // otherwise overflow and turn the halves into NaN.
    const double c = 134217729.0 * a;
    const double hi = c - (c - a);
    return {hi, a - hi};
}

// a·b and the error of its rounding (Dekker), a's halves given.
[[gnu::always_inline]] inline Pair TwoProductOfHalves(double a, Pair x, double b) {
    // The rounded product. The return value below subtracts it from the four partial products of
    // the halves, largest first, so that every intermediate result stays exact; another order of
    // the terms would lose bits. For a = b = 1 + 2^-52, p is 1 + 2^-51 and the second part 2^-104.
    const double p = a * b;
    const Pair y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// For factors whose halves are not at hand; ExpOfPair calls TwoProductOfHalves directly, because
// its table already holds the halves of one factor and a Split is saved.
[[gnu::always_inline]] inline Pair TwoProduct(double a, double b) {
    return TwoProductOfHalves(a, Split(a), b);
}

// ln x = e·ln 2 + ln(1/a) + ln(1 + z), z = m·a − 1, for x = 2^e·m with m from the mantissa's
// top 8 bits: m in [1, 1.414) or, halved, in [0.707, 1). Each row's centre c has 10 significant
// bits and a ≈ 1/c has 9, so that r = m − c (exact, Sterbenz), r·a (at most 43 + 9 bits) and
// c·a − 1 are exact, and so is z = (c·a − 1) + r·a: a multiple of 2^-61 below 2^-8. The rows
// next to 1 take c = a = 1, so that ln x near 1 is ln(1 + z) without cancellation. Printed by
// scripts/portable_math_tables.py, as are the constants below.
struct LogRow {
    // The middle of the row's interval, except in the first and last rows. Row 1 covers mantissas
    // from 1.00390625 to 1.0078125 and has the centre 1.005859375.
    double centre;
    double reciprocal;  // a
    // Stored, not computed, since it is the difference of two nearly equal numbers. In row 1 it is
    // 1.005859375 · 0.994140625 − 1, about −3.43e-5.
    double offset;      // c·a − 1
    Pair logOfInverse;  // ln(1/a), the first part a multiple of 2^-42 as ln 2's
};

// Mantissas from this row on are halved and the exponent raised by one to make up for it. Without
// this, x = 0.999 would be 2^-1 · 1.998, and −ln 2 and ln 1.998 would cancel almost completely.
// Folded, it has exponent 0 and m = 0.999, lands in the last row and leaves just ln(1 + z) with z
// = −0.001.
constexpr int kFoldedFromRow = 106;  // 1 + 106/256 is just below √2
// Indexed by the top eight mantissa bits, so the order of the rows is part of the algorithm. From
// row 106 on the centres are those of halved mantissas, which is why they drop below 1 there and
// the logarithms turn negative. Neighbouring rows may share a reciprocal and then also share its
// logarithm; the offset differs. The four values of a row belong together, and changing one means
// recomputing the others.
constexpr LogRow kLogRows[256] = {
    {0x1p+0, 0x1p+0, 0.0, {0.0, 0.0}},
    {0x1.018p+0, 0x1.fdp-1, -0x1.2p-15, {0x1.812121458p-8, 0x1.ad50382973f27p-46}},
    {0x1.028p+0, 0x1.fbp-1, -0x1.9p-14, {0x1.41929f968p-7, 0x1.977c755d01368p-46}},
    {0x1.038p+0, 0x1.f9p-1, -0x1.88p-13, {0x1.c317384c8p-7, -0x1.41f33fcefb9fep-44}},
    {0x1.048p+0, 0x1.f7p-1, -0x1.44p-12, {0x1.228fb1feap-6, 0x1.713e3284991fep-45}},
    {0x1.058p+0, 0x1.f5p-1, -0x1.e4p-12, {0x1.63d617869p-6, 0x1.7abf389596542p-47}},
    {0x1.068p+0, 0x1.f3p-1, -0x1.52p-11, {0x1.a55f548c6p-6, -0x1.de0709f2d03c9p-45}},
    {0x1.078p+0, 0x1.f1p-1, -0x1.c2p-11, {0x1.e72bf2814p-6, -0x1.8d75149774d47p-45}},
    {0x1.088p+0, 0x1.fp-1, 0x1.ep-11, {0x1.0415d89e78p-5, -0x1.dddc7f461c516p-44}},
    {0x1.098p+0, 0x1.eep-1, 0x1.54p-11, {0x1.252f32f8dp-5, 0x1.83e9ae021b67bp-45}},
    {0x1.0a8p+0, 0x1.ecp-1, 0x1.7p-12, {0x1.466aed42ep-5, -0x1.c167375bdfd28p-45}},
    {0x1.0b8p+0, 0x1.eap-1, 0x1.8p-16, {0x1.67c94f2d48p-5, 0x1.dac20827cca0cp-44}},
    {0x1.0c8p+0, 0x1.e8p-1, -0x1.6p-12, {0x1.894aa149f8p-5, 0x1.9a19a8be97661p-44}},
    {0x1.0d8p+0, 0x1.e6p-1, -0x1.7cp-11, {0x1.aaef2d0fbp-5, 0x1.0fc1a353bb42ep-45}},
    {0x1.0e8p+0, 0x1.e5p-1, 0x1.e2p-11, {0x1.bbcebfc69p-5, -0x1.7bf868c317c2ap-46}},
    {0x1.0f8p+0, 0x1.e3p-1, 0x1.f4p-12, {0x1.dda8adc68p-5, -0x1.1b1ac64d9e42fp-45}},
    {0x1.108p+0, 0x1.e1p-1, 0x1p-18, {0x1.ffa6911ab8p-5, 0x1.3008c98381a8fp-45}},
    {0x1.118p+0, 0x1.dfp-1, -0x1.06p-11, {0x1.10e45b3cbp-4, -0x1.7cf69284a3465p-44}},
    {0x1.128p+0, 0x1.ddp-1, -0x1.0fp-10, {0x1.2207b5c784p-4, 0x1.49d8cfc10c7bfp-44}},
    {0x1.138p+0, 0x1.dcp-1, 0x1.08p-11, {0x1.2aa04a447p-4, 0x1.7a48ba8b1cb41p-44}},
    {0x1.148p+0, 0x1.dap-1, -0x1.6p-14, {0x1.3bdf5a7d2p-4, -0x1.19bd0ad125895p-44}},
    {0x1.158p+0, 0x1.d8p-1, -0x1.7p-11, {0x1.4d3115d208p-4, -0x1.53a2582f4e1efp-48}},
    {0x1.168p+0, 0x1.d7p-1, 0x1.96p-11, {0x1.55e10050ep-4, 0x1.c1d740c53c72ep-47}},
    {0x1.178p+0, 0x1.d5p-1, 0x1.bp-14, {0x1.674f089364p-4, 0x1.a79994c9d3302p-44}},
    {0x1.188p+0, 0x1.d3p-1, -0x1.3ap-11, {0x1.78d02263d8p-4, 0x1.69b5794b69fb7p-47}},
    {0x1.198p+0, 0x1.d2p-1, 0x1.acp-11, {0x1.8197e2f41p-4, -0x1.c0fe460d20041p-44}},
    {0x1.1a8p+0, 0x1.dp-1, 0x1p-14, {0x1.9335e5d594p-4, 0x1.3115c3abd47dap-45}},
    {0x1.1b8p+0, 0x1.cep-1, -0x1.7cp-11, {0x1.a4e7640b1cp-4, -0x1.e42b6b94407c8p-47}},
    {0x1.1c8p+0, 0x1.cdp-1, 0x1.4ap-11, {0x1.adc77ee5bp-4, -0x1.573b209c31904p-44}},
    {0x1.1d8p+0, 0x1.cbp-1, -0x1.b8p-13, {0x1.bf968769fcp-4, 0x1.4218c8d824283p-45}},
    {0x1.1e8p+0, 0x1.c9p-1, -0x1.1bp-10, {0x1.d179788218p-4, 0x1.36433b5efbeedp-44}},
    {0x1.1f8p+0, 0x1.c8p-1, 0x1.cp-13, {0x1.da72763844p-4, 0x1.a89401fa71733p-46}},
    {0x1.208p+0, 0x1.c6p-1, -0x1.74p-11, {0x1.ec739830ap-4, 0x1.11fcba80cdd1p-44}},
    {0x1.218p+0, 0x1.c5p-1, 0x1.1ep-11, {0x1.f57bc7d9p-4, 0x1.76a6c9ea8b04ep-46}},
    {0x1.228p+0, 0x1.c3p-1, -0x1.c4p-12, {0x1.03cdc0a51ep-3, 0x1.81a9cf169fc5cp-44}},
    {0x1.238p+0, 0x1.c2p-1, 0x1.9cp-11, {0x1.08598b59e4p-3, -0x1.7e5dd7009902cp-45}},
    {0x1.248p+0, 0x1.cp-1, -0x1p-12, {0x1.1178e8227ep-3, 0x1.1ef78ce2d07f2p-45}},
    {0x1.258p+0, 0x1.bfp-1, 0x1.eap-11, {0x1.160c8024b2p-3, 0x1.ec2d2a9009e3dp-45}},
    {0x1.268p+0, 0x1.bdp-1, -0x1.38p-13, {0x1.1f3b925f26p-3, -0x1.5f74e9b083633p-46}},
    {0x1.278p+0, 0x1.bcp-1, 0x1.04p-10, {0x1.23d712a49cp-3, 0x1.00d238fd3df5cp-46}},
    {0x1.288p+0, 0x1.bap-1, -0x1.3p-13, {0x1.2d1610c868p-3, 0x1.39d6ccb81b4a1p-47}},
    {0x1.298p+0, 0x1.b9p-1, 0x1.f6p-11, {0x1.31b994d3a4p-3, 0x1.f098ee3a5081p-44}},
    {0x1.2a8p+0, 0x1.b7p-1, -0x1.e8p-13, {0x1.3b08b6758p-3, -0x1.aade8f29320fbp-44}},
    {0x1.2b8p+0, 0x1.b6p-1, 0x1.b4p-11, {0x1.3fb45a5992p-3, 0x1.19713c0cae559p-44}},
    {0x1.2c8p+0, 0x1.b4p-1, -0x1.bp-12, {0x1.4913d8333cp-3, -0x1.53e43558124c4p-44}},
    {0x1.2d8p+0, 0x1.b3p-1, 0x1.42p-11, {0x1.4dc7b897bcp-3, 0x1.c79b60ae1ff0fp-47}},
    {0x1.2e8p+0, 0x1.b1p-1, -0x1.66p-11, {0x1.5737cc9018p-3, 0x1.9baa7a6b887f6p-44}},
    {0x1.2f8p+0, 0x1.bp-1, 0x1.4p-12, {0x1.5bf406b544p-3, -0x1.27023eb68981cp-46}},
    {0x1.308p+0, 0x1.aep-1, -0x1.12p-10, {0x1.6574ebe8c2p-3, -0x1.98c1d34f0f462p-44}},
    {0x1.318p+0, 0x1.adp-1, -0x1.9p-14, {0x1.6a399dabbep-3, -0x1.8f934e66a15a6p-44}},
    {0x1.328p+0, 0x1.acp-1, 0x1.b8p-11, {0x1.6f0128b756p-3, 0x1.577390d31ef0fp-44}},
    {0x1.338p+0, 0x1.aap-1, -0x1.34p-11, {0x1.7898d85444p-3, 0x1.8e67be3dbaf3fp-44}},
    {0x1.348p+0, 0x1.a9p-1, 0x1.44p-12, {0x1.7d6903caf6p-3, -0x1.4c06b17c301d7p-45}},
    {0x1.358p+0, 0x1.a7p-1, -0x1.33p-10, {0x1.871213750ep-3, 0x1.328eb42f9af75p-44}},
    {0x1.368p+0, 0x1.a6p-1, -0x1.48p-12, {0x1.8beafeb39p-3, -0x1.73d54aae92cd1p-47}},
    {0x1.378p+0, 0x1.a5p-1, 0x1.16p-11, {0x1.90c6db9fccp-3, -0x1.935f57718d7cap-46}},
    {0x1.388p+0, 0x1.a3p-1, -0x1.0dp-10, {0x1.9a8778debap-3, 0x1.470fa3efec39p-44}},
    {0x1.398p+0, 0x1.a2p-1, -0x1.dp-13, {0x1.9f6c40708ap-3, -0x1.337d94bcd3f43p-44}},
    {0x1.3a8p+0, 0x1.a1p-1, 0x1.2ap-11, {0x1.a454082e6ap-3, 0x1.60a77c81f7171p-44}},
    {0x1.3b8p+0, 0x1.9fp-1, -0x1.17p-10, {0x1.ae2ca6f672p-3, 0x1.7a8d5ae54f55p-44}},
    {0x1.3c8p+0, 0x1.9ep-1, -0x1.48p-12, {0x1.b31d8575bcp-3, 0x1.c794e562a63cbp-44}},
    {0x1.3d8p+0, 0x1.9dp-1, 0x1.bcp-12, {0x1.b811730b82p-3, 0x1.e90683b9cd768p-46}},
    {0x1.3e8p+0, 0x1.9cp-1, 0x1.2cp-10, {0x1.bd087383bep-3, -0x1.d4bc4595412b6p-45}},
    {0x1.3f8p+0, 0x1.9ap-1, -0x1.34p-11, {0x1.c6ffbc6fp-3, 0x1.ee138d3a69d43p-44}},
    {0x1.408p+0, 0x1.99p-1, 0x1.9p-14, {0x1.cc000c9db4p-3, -0x1.d6d585d57aff9p-46}},
    {0x1.418p+0, 0x1.98p-1, 0x1.9p-11, {0x1.d1037f2656p-3, -0x1.84a7e75b6f6e4p-47}},
    {0x1.428p+0, 0x1.96p-1, -0x1.12p-10, {0x1.db13db0d48p-3, 0x1.2806a847527e6p-44}},
    {0x1.438p+0, 0x1.95p-1, -0x1.b4p-12, {0x1.e020cc6236p-3, -0x1.52b00adb91424p-45}},
    {0x1.448p+0, 0x1.94p-1, 0x1.ap-13, {0x1.e530effe72p-3, -0x1.fdbdbb13f7c18p-44}},
    {0x1.458p+0, 0x1.93p-1, 0x1.a2p-11, {0x1.ea4449f04ap-3, 0x1.5e91663732a36p-44}},
    {0x1.468p+0, 0x1.91p-1, -0x1.23p-10, {0x1.f474b134ep-3, -0x1.bae49f1df7b5ep-44}},
    {0x1.478p+0, 0x1.9p-1, -0x1.2p-11, {0x1.f991c6cb3cp-3, -0x1.90d04cd7cc834p-44}},
    {0x1.488p+0, 0x1.8fp-1, -0x1p-18, {0x1.feb2233eap-3, 0x1.f3418de00938bp-45}},
    {0x1.498p+0, 0x1.8ep-1, 0x1.14p-11, {0x1.01eae5626cp-2, 0x1.a43dcfade85aep-44}},
    {0x1.4a8p+0, 0x1.8dp-1, 0x1.11p-10, {0x1.047e60cde8p-2, 0x1.dbdf10d397f3cp-45}},
    {0x1.4b8p+0, 0x1.8bp-1, -0x1.03p-10, {0x1.09aa572e6cp-2, 0x1.b50a1e1734342p-44}},
    {0x1.4c8p+0, 0x1.8ap-1, -0x1.0cp-11, {0x1.0c42d67616p-2, 0x1.7188b163ceae9p-45}},
    {0x1.4d8p+0, 0x1.89p-1, -0x1.ap-15, {0x1.0edd060b78p-2, 0x1.019b52d8435f5p-47}},
    {0x1.4e8p+0, 0x1.88p-1, 0x1.ap-12, {0x1.1178e8227ep-2, 0x1.1ef78ce2d07f2p-44}},
    {0x1.4f8p+0, 0x1.87p-1, 0x1.b2p-11, {0x1.14167ef367p-2, 0x1.e0c07824daaf5p-44}},
    {0x1.508p+0, 0x1.86p-1, 0x1.46p-10, {0x1.16b5ccbadp-2, -0x1.23299042d74bfp-44}},
    {0x1.518p+0, 0x1.84p-1, -0x1.e8p-11, {0x1.1bf99635a7p-2, -0x1.1ac89575c2125p-44}},
    {0x1.528p+0, 0x1.83p-1, -0x1.22p-11, {0x1.1e9e16788ap-2, -0x1.82eaed3c8b65ep-44}},
    {0x1.538p+0, 0x1.82p-1, -0x1.9p-13, {0x1.214456d0ecp-2, -0x1.caf0428b728a3p-44}},
    {0x1.548p+0, 0x1.81p-1, 0x1.48p-13, {0x1.23ec5991ecp-2, -0x1.6dbe448a2e522p-44}},
    {0x1.558p+0, 0x1.8p-1, 0x1p-11, {0x1.269621134ep-2, -0x1.1b61f10522625p-44}},
    {0x1.568p+0, 0x1.7fp-1, 0x1.a6p-11, {0x1.2941afb187p-2, -0x1.210c2b730e28bp-44}},
    {0x1.578p+0, 0x1.7ep-1, 0x1.22p-10, {0x1.2bef07cdc9p-2, 0x1.a9cfa4a5004f4p-45}},
    {0x1.588p+0, 0x1.7cp-1, -0x1.44p-10, {0x1.314f1e1d36p-2, -0x1.8e27ad3213cb8p-45}},
    {0x1.598p+0, 0x1.7bp-1, -0x1.fep-11, {0x1.3401e12aedp-2, -0x1.17c73556e291dp-44}},
    {0x1.5a8p+0, 0x1.7ap-1, -0x1.7cp-11, {0x1.36b6776be1p-2, 0x1.16ecdb0f177c8p-46}},
    {0x1.5b8p+0, 0x1.79p-1, -0x1.02p-11, {0x1.396ce359bcp-2, -0x1.5839c5663663dp-47}},
    {0x1.5c8p+0, 0x1.78p-1, -0x1.2p-12, {0x1.3c25277333p-2, 0x1.83b54b606bd5cp-46}},
    {0x1.5d8p+0, 0x1.77p-1, -0x1.3p-14, {0x1.3edf463c17p-2, -0x1.f067c297f2c3fp-44}},
    {0x1.5e8p+0, 0x1.76p-1, 0x1.ep-14, {0x1.419b423d5fp-2, -0x1.ce379226de3ecp-44}},
    {0x1.5f8p+0, 0x1.75p-1, 0x1.2cp-12, {0x1.44591e053ap-2, -0x1.6e95892923d88p-47}},
    {0x1.608p+0, 0x1.74p-1, 0x1.dp-12, {0x1.4718dc271cp-2, 0x1.06c18fb4c14c5p-44}},
    {0x1.618p+0, 0x1.73p-1, 0x1.32p-11, {0x1.49da7f3bccp-2, 0x1.07b334daf4b9ap-44}},
    {0x1.628p+0, 0x1.72p-1, 0x1.74p-11, {0x1.4c9e09e173p-2, -0x1.e20891b0ad8a4p-45}},
    {0x1.638p+0, 0x1.71p-1, 0x1.aep-11, {0x1.4f637ebbaap-2, -0x1.fc158cb3124b9p-44}},
    {0x1.648p+0, 0x1.7p-1, 0x1.ep-11, {0x1.522ae0738ap-2, 0x1.ebe708164c759p-45}},
    {0x1.658p+0, 0x1.6fp-1, 0x1.05p-10, {0x1.54f431b7bep-2, 0x1.a8954c0910952p-46}},
    {0x1.668p+0, 0x1.6ep-1, 0x1.16p-10, {0x1.57bf753c8dp-2, 0x1.fadedee5d40efp-46}},
    {0x1.678p+0, 0x1.6dp-1, 0x1.23p-10, {0x1.5a8cadbbeep-2, -0x1.7c79b0af7ecf8p-48}},
    {0x1.688p+0, 0x1.6cp-1, 0x1.2cp-10, {0x1.5d5bddf596p-2, -0x1.a0b2a08a465dcp-47}},
    {0x1.698p+0, 0x1.6bp-1, 0x1.31p-10, {0x1.602d08af09p-2, 0x1.ebe9176df3f65p-46}},
    {0x1.6a8p-1, 0x1.6ap+0, 0x1.32p-10, {-0x1.62c82f2b9cp-2, -0x1.e54bdbd7c8a98p-44}},
    {0x1.6b8p-1, 0x1.69p+0, 0x1.2fp-10, {-0x1.5ff3070a79p-2, -0x1.e9e439f105039p-45}},
    {0x1.6c8p-1, 0x1.68p+0, 0x1.28p-10, {-0x1.5d1bdbf581p-2, 0x1.8d6bdc9c7c238p-44}},
    {0x1.6d8p-1, 0x1.67p+0, 0x1.1dp-10, {-0x1.5a42ab0f4dp-2, 0x1.e63af2df7ba69p-50}},
    {0x1.6e8p-1, 0x1.66p+0, 0x1.0ep-10, {-0x1.5767717456p-2, 0x1.64ead9524d7cap-44}},
    {0x1.6f8p-1, 0x1.65p+0, 0x1.f6p-11, {-0x1.548a2c3addp-2, -0x1.3167e63081cf7p-45}},
    {0x1.708p-1, 0x1.64p+0, 0x1.c8p-11, {-0x1.51aad872ep-2, 0x1.f4bd8db0a7cc1p-44}},
    {0x1.718p-1, 0x1.63p+0, 0x1.92p-11, {-0x1.4ec97326p-2, -0x1.34d7aaf04d104p-45}},
    {0x1.728p-1, 0x1.62p+0, 0x1.54p-11, {-0x1.4be5f95778p-2, 0x1.d7c92cd9ad824p-44}},
    {0x1.738p-1, 0x1.61p+0, 0x1.0ep-11, {-0x1.4900680401p-2, 0x1.8bccffe1a0f8cp-44}},
    {0x1.748p-1, 0x1.6p+0, 0x1.8p-12, {-0x1.4618bc21c6p-2, 0x1.3d82f484c84ccp-46}},
    {0x1.758p-1, 0x1.5fp+0, 0x1.a8p-13, {-0x1.432ef2a04fp-2, 0x1.fb129931715adp-44}},
    {0x1.768p-1, 0x1.5ep+0, 0x1.8p-16, {-0x1.404308686ap-2, -0x1.f8ef43049f7d3p-44}},
    {0x1.778p-1, 0x1.5dp+0, -0x1.68p-13, {-0x1.3d54fa5c1fp-2, -0x1.c3e1cd9a395e3p-44}},
    {0x1.788p-1, 0x1.5cp+0, -0x1.9p-12, {-0x1.3a64c55694p-2, -0x1.7a71cbcd735dp-44}},
    {0x1.798p-1, 0x1.5bp+0, -0x1.3ep-11, {-0x1.3772662bfep-2, 0x1.e9436ac53b023p-44}},
    {0x1.7a8p-1, 0x1.5ap+0, -0x1.bcp-11, {-0x1.347dd9a988p-2, 0x1.5594dd4c58092p-45}},
    {0x1.7b8p-1, 0x1.59p+0, -0x1.21p-10, {-0x1.31871c9544p-2, -0x1.84fab94cecfd9p-46}},
    {0x1.7c8p-1, 0x1.58p+0, -0x1.68p-10, {-0x1.2e8e2bae12p-2, 0x1.67b1e99b72bd8p-45}},
    {0x1.7d8p-1, 0x1.58p+0, 0x1.48p-10, {-0x1.2e8e2bae12p-2, 0x1.67b1e99b72bd8p-45}},
    {0x1.7e8p-1, 0x1.57p+0, 0x1.f6p-11, {-0x1.2b9303ab8ap-2, 0x1.6db12d6bfb0a5p-45}},
    {0x1.7f8p-1, 0x1.56p+0, 0x1.54p-11, {-0x1.2895a13de8p-2, -0x1.a8d7ad24c13fp-44}},
    {0x1.808p-1, 0x1.55p+0, 0x1.54p-12, {-0x1.2596010df7p-2, -0x1.8e7bc224ea3e3p-44}},
    {0x1.818p-1, 0x1.54p+0, -0x1p-16, {-0x1.22941fbcf8p-2, 0x1.a6976f5eb0963p-44}},
    {0x1.828p-1, 0x1.53p+0, -0x1.84p-12, {-0x1.1f8ff9e48ap-2, -0x1.7946c040cbe77p-45}},
    {0x1.838p-1, 0x1.52p+0, -0x1.84p-11, {-0x1.1c898c169ap-2, 0x1.81410e5c62affp-44}},
    {0x1.848p-1, 0x1.51p+0, -0x1.27p-10, {-0x1.1980d2dd42p-2, -0x1.b7b3a7a361c9ap-45}},
    {0x1.858p-1, 0x1.51p+0, 0x1.7bp-10, {-0x1.1980d2dd42p-2, -0x1.b7b3a7a361c9ap-45}},
    {0x1.868p-1, 0x1.5p+0, 0x1.1p-10, {-0x1.1675cababap-2, -0x1.8380e731f55c4p-44}},
    {0x1.878p-1, 0x1.4fp+0, 0x1.42p-11, {-0x1.136870293bp-2, 0x1.d3e8499d67123p-44}},
    {0x1.888p-1, 0x1.4ep+0, 0x1.7p-13, {-0x1.1058bf9ae5p-2, 0x1.4ab9d817d52cdp-44}},
    {0x1.898p-1, 0x1.4dp+0, -0x1.24p-12, {-0x1.0d46b579abp-2, -0x1.d2c81f640e1e6p-44}},
    {0x1.8a8p-1, 0x1.4cp+0, -0x1.88p-11, {-0x1.0a324e2739p-2, -0x1.c6bee7ef4030ep-47}},
    {0x1.8b8p-1, 0x1.4bp+0, -0x1.43p-10, {-0x1.071b85fcd6p-2, 0x1.bcb8ba3e01a11p-44}},
    {0x1.8c8p-1, 0x1.4bp+0, 0x1.53p-10, {-0x1.071b85fcd6p-2, 0x1.bcb8ba3e01a11p-44}},
    {0x1.8d8p-1, 0x1.4ap+0, 0x1.9cp-11, {-0x1.0402594b4dp-2, -0x1.036b89ef42d7fp-48}},
    {0x1.8e8p-1, 0x1.49p+0, 0x1.14p-12, {-0x1.00e6c45ad5p-2, -0x1.cc68d52e01203p-50}},
    {0x1.8f8p-1, 0x1.48p+0, -0x1.2p-12, {-0x1.fb9186d5e4p-3, 0x1.d572aab993c87p-47}},
    {0x1.908p-1, 0x1.47p+0, -0x1.b2p-11, {-0x1.f550a564b8p-3, 0x1.323e3a09202fep-45}},
    {0x1.918p-1, 0x1.46p+0, -0x1.6ep-10, {-0x1.ef0adcbdc6p-3, 0x1.b26b79c86af24p-45}},
    {0x1.928p-1, 0x1.46p+0, 0x1.1ep-10, {-0x1.ef0adcbdc6p-3, 0x1.b26b79c86af24p-45}},
    {0x1.938p-1, 0x1.45p+0, 0x1.06p-11, {-0x1.e8c0252aa6p-3, 0x1.6805b80e8e6ffp-45}},
    {0x1.948p-1, 0x1.44p+0, -0x1.cp-14, {-0x1.e27076e2bp-3, 0x1.a342c2af0003cp-44}},
    {0x1.958p-1, 0x1.43p+0, -0x1.7ep-11, {-0x1.dc1bca0abep-3, -0x1.8fac1a628ccc6p-44}},
    {0x1.968p-1, 0x1.42p+0, -0x1.66p-10, {-0x1.d5c216b4fcp-3, 0x1.1ba91bbca681bp-45}},
    {0x1.978p-1, 0x1.42p+0, 0x1.1ep-10, {-0x1.d5c216b4fcp-3, 0x1.1ba91bbca681bp-45}},
    {0x1.988p-1, 0x1.41p+0, 0x1.c4p-12, {-0x1.cf6354e09cp-3, -0x1.771239a07d55bp-45}},
    {0x1.998p-1, 0x1.4p+0, -0x1p-12, {-0x1.c8ff7c79aap-3, 0x1.7794f689f8434p-45}},
    {0x1.9a8p-1, 0x1.3fp+0, -0x1.eap-11, {-0x1.c2968558c2p-3, 0x1.cfd73dee38a4p-45}},
    {0x1.9b8p-1, 0x1.3fp+0, 0x1.89p-10, {-0x1.c2968558c2p-3, 0x1.cfd73dee38a4p-45}},
    {0x1.9c8p-1, 0x1.3ep+0, 0x1.9cp-11, {-0x1.bc286742d8p-3, -0x1.9ac53f39d121cp-44}},
    {0x1.9d8p-1, 0x1.3dp+0, 0x1.ep-15, {-0x1.b5b519e8fcp-3, 0x1.4b722ec011f31p-44}},
    {0x1.9e8p-1, 0x1.3cp+0, -0x1.68p-11, {-0x1.af3c94e80cp-3, 0x1.a4e633fcd9066p-52}},
    {0x1.9f8p-1, 0x1.3bp+0, -0x1.7bp-10, {-0x1.a8becfc882p-3, -0x1.e3185cf21b9cfp-44}},
    {0x1.a08p-1, 0x1.3bp+0, 0x1.f6p-11, {-0x1.a8becfc882p-3, -0x1.e3185cf21b9cfp-44}},
    {0x1.a18p-1, 0x1.3ap+0, 0x1.7p-13, {-0x1.a23bc1fe2cp-3, 0x1.539cd91dc9f0bp-44}},
    {0x1.a28p-1, 0x1.39p+0, -0x1.46p-11, {-0x1.9bb362e7ep-3, 0x1.1f2a8a1ce0ffcp-45}},
    {0x1.a38p-1, 0x1.38p+0, -0x1.78p-10, {-0x1.9525a9cf46p-3, 0x1.297137d9f158fp-44}},
    {0x1.a48p-1, 0x1.38p+0, 0x1.fp-11, {-0x1.9525a9cf46p-3, 0x1.297137d9f158fp-44}},
    {0x1.a58p-1, 0x1.37p+0, 0x1.dp-14, {-0x1.8e928de886p-3, -0x1.a8154b13d72d5p-44}},
    {0x1.a68p-1, 0x1.36p+0, -0x1.84p-11, {-0x1.87fa06520cp-3, -0x1.22120401202fcp-44}},
    {0x1.a78p-1, 0x1.35p+0, -0x1.a5p-10, {-0x1.815c0a1436p-3, 0x1.02a52f9201ce8p-44}},
    {0x1.a88p-1, 0x1.35p+0, 0x1.8ap-11, {-0x1.815c0a1436p-3, 0x1.02a52f9201ce8p-44}},
    {0x1.a98p-1, 0x1.34p+0, -0x1.2p-13, {-0x1.7ab890210ep-3, 0x1.bdb9072534a58p-45}},
    {0x1.aa8p-1, 0x1.33p+0, -0x1.11p-10, {-0x1.740f8f5404p-3, 0x1.0b66c99018aa1p-44}},
    {0x1.ab8p-1, 0x1.33p+0, 0x1.55p-10, {-0x1.740f8f5404p-3, 0x1.0b66c99018aa1p-44}},
    {0x1.ac8p-1, 0x1.32p+0, 0x1.88p-12, {-0x1.6d60fe719ep-3, 0x1.bc6e557134767p-44}},
    {0x1.ad8p-1, 0x1.31p+0, -0x1.2ap-11, {-0x1.66acd4272ap-3, -0x1.aa1bdbfc6c785p-44}},
    {0x1.ae8p-1, 0x1.3p+0, -0x1.9p-10, {-0x1.5ff3070a7ap-3, 0x1.8586f183bebf2p-44}},
    {0x1.af8p-1, 0x1.3p+0, 0x1.ap-11, {-0x1.5ff3070a7ap-3, 0x1.8586f183bebf2p-44}},
    {0x1.b08p-1, 0x1.2fp+0, -0x1.88p-13, {-0x1.59338d9982p-3, -0x1.0ba68b7555d4ap-48}},
    {0x1.b18p-1, 0x1.2ep+0, -0x1.36p-10, {-0x1.526e5e3a1cp-3, 0x1.790ba37fc5238p-44}},
    {0x1.b28p-1, 0x1.2ep+0, 0x1.26p-10, {-0x1.526e5e3a1cp-3, 0x1.790ba37fc5238p-44}},
    {0x1.b38p-1, 0x1.2dp+0, 0x1.bp-14, {-0x1.4ba36f39a6p-3, 0x1.4354bb3f219e5p-44}},
    {0x1.b48p-1, 0x1.2cp+0, -0x1.e8p-11, {-0x1.44d2b6ccb8p-3, 0x1.70cc16135783cp-46}},
    {0x1.b58p-1, 0x1.2cp+0, 0x1.64p-10, {-0x1.44d2b6ccb8p-3, 0x1.70cc16135783cp-46}},
    {0x1.b68p-1, 0x1.2bp+0, 0x1.3cp-12, {-0x1.3dfc2b0eccp-3, -0x1.8a72a62b8c13fp-45}},
    {0x1.b78p-1, 0x1.2ap+0, -0x1.94p-11, {-0x1.371fc201e8p-3, -0x1.ee8779b2d8abcp-44}},
    {0x1.b88p-1, 0x1.2ap+0, 0x1.8ap-10, {-0x1.371fc201e8p-3, -0x1.ee8779b2d8abcp-44}},
    {0x1.b98p-1, 0x1.29p+0, 0x1.acp-12, {-0x1.303d718e48p-3, 0x1.680b5ce3ecb05p-50}},
    {0x1.ba8p-1, 0x1.28p+0, -0x1.7p-11, {-0x1.29552f82p-3, 0x1.5b967f4471dfcp-44}},
    {0x1.bb8p-1, 0x1.28p+0, 0x1.98p-10, {-0x1.29552f82p-3, 0x1.5b967f4471dfcp-44}},
    {0x1.bc8p-1, 0x1.27p+0, 0x1.bcp-12, {-0x1.2266f190a6p-3, 0x1.4d20ab840e7f6p-45}},
    {0x1.bd8p-1, 0x1.26p+0, -0x1.7cp-11, {-0x1.1b72ad52f6p-3, -0x1.e80a41811a396p-45}},
    {0x1.be8p-1, 0x1.26p+0, 0x1.8ep-10, {-0x1.1b72ad52f6p-3, -0x1.e80a41811a396p-45}},
    {0x1.bf8p-1, 0x1.25p+0, 0x1.6cp-12, {-0x1.1478584674p-3, -0x1.563451027c75p-46}},
    {0x1.c08p-1, 0x1.24p+0, -0x1.b8p-11, {-0x1.0d77e7cd08p-3, -0x1.cb2cd2ee2f482p-44}},
    {0x1.c18p-1, 0x1.24p+0, 0x1.6cp-10, {-0x1.0d77e7cd08p-3, -0x1.cb2cd2ee2f482p-44}},
    {0x1.c28p-1, 0x1.23p+0, 0x1.78p-13, {-0x1.0671512ca6p-3, 0x1.a47579cdc0a3dp-45}},
    {0x1.c38p-1, 0x1.22p+0, -0x1.12p-10, {-0x1.fec9131dcp-4, 0x1.54555d1ae6607p-44}},
    {0x1.c48p-1, 0x1.22p+0, 0x1.32p-10, {-0x1.fec9131dcp-4, 0x1.54555d1ae6607p-44}},
    {0x1.c58p-1, 0x1.21p+0, -0x1.5p-14, {-0x1.f0a30c0118p-4, 0x1.d599e83368e91p-44}},
    {0x1.c68p-1, 0x1.2p+0, -0x1.6p-10, {-0x1.e27076e2bp-4, 0x1.a342c2af0003cp-45}},
    {0x1.c78p-1, 0x1.2p+0, 0x1.cp-11, {-0x1.e27076e2bp-4, 0x1.a342c2af0003cp-45}},
    {0x1.c88p-1, 0x1.1fp+0, -0x1.c4p-12, {-0x1.d4313d66ccp-4, 0x1.9454379135713p-45}},
    {0x1.c98p-1, 0x1.1ep+0, -0x1.c6p-10, {-0x1.c5e548f5bcp-4, -0x1.d0c57585fbe06p-46}},
    {0x1.ca8p-1, 0x1.1ep+0, 0x1.d8p-12, {-0x1.c5e548f5bcp-4, -0x1.d0c57585fbe06p-46}},
    {0x1.cb8p-1, 0x1.1dp+0, -0x1.cap-11, {-0x1.b78c82bb1p-4, 0x1.25ef7bc3987e7p-44}},
    {0x1.cc8p-1, 0x1.1dp+0, 0x1.55p-10, {-0x1.b78c82bb1p-4, 0x1.25ef7bc3987e7p-44}},
    {0x1.cd8p-1, 0x1.1cp+0, -0x1.8p-15, {-0x1.a926d3a4acp-4, -0x1.563650bd22a9cp-44}},
    {0x1.ce8p-1, 0x1.1bp+0, -0x1.71p-10, {-0x1.9ab4246204p-4, 0x1.8a64826787061p-45}},
    {0x1.cf8p-1, 0x1.1bp+0, 0x1.8ap-11, {-0x1.9ab4246204p-4, 0x1.8a64826787061p-45}},
    {0x1.d08p-1, 0x1.1ap+0, -0x1.4cp-11, {-0x1.8c345d6318p-4, -0x1.b20f5acb42a66p-44}},
    {0x1.d18p-1, 0x1.1ap+0, 0x1.8ep-10, {-0x1.8c345d6318p-4, -0x1.b20f5acb42a66p-44}},
    {0x1.d28p-1, 0x1.19p+0, 0x1.dp-14, {-0x1.7da766d7bp-4, -0x1.2cc844480c89bp-44}},
    {0x1.d38p-1, 0x1.18p+0, -0x1.58p-10, {-0x1.6f0d28ae58p-4, 0x1.4b4641b664613p-44}},
    {0x1.d48p-1, 0x1.18p+0, 0x1.bp-11, {-0x1.6f0d28ae58p-4, 0x1.4b4641b664613p-44}},
    {0x1.d58p-1, 0x1.17p+0, -0x1.46p-11, {-0x1.60658a9374p-4, -0x1.0c3b1dee9c4f8p-44}},
    {0x1.d68p-1, 0x1.17p+0, 0x1.8bp-10, {-0x1.60658a9374p-4, -0x1.0c3b1dee9c4f8p-44}},
    {0x1.d78p-1, 0x1.16p+0, 0x1.4p-15, {-0x1.51b073f06p-4, -0x1.83f69278e686ap-44}},
    {0x1.d88p-1, 0x1.15p+0, -0x1.7bp-10, {-0x1.42edcbea64p-4, -0x1.bc0eeea7c9acdp-46}},
    {0x1.d98p-1, 0x1.15p+0, 0x1.5ep-11, {-0x1.42edcbea64p-4, -0x1.bc0eeea7c9acdp-46}},
    {0x1.da8p-1, 0x1.14p+0, -0x1.b8p-11, {-0x1.341d7961bcp-4, -0x1.1d0929983761p-44}},
    {0x1.db8p-1, 0x1.14p+0, 0x1.4cp-10, {-0x1.341d7961bcp-4, -0x1.1d0929983761p-44}},
    {0x1.dc8p-1, 0x1.13p+0, -0x1.14p-12, {-0x1.253f62f0ap-4, -0x1.416f8fb69a701p-44}},
    {0x1.dd8p-1, 0x1.12p+0, -0x1.dap-10, {-0x1.16536eea38p-4, 0x1.47c5e768fa309p-46}},
    {0x1.de8p-1, 0x1.12p+0, 0x1.28p-12, {-0x1.16536eea38p-4, 0x1.47c5e768fa309p-46}},
    {0x1.df8p-1, 0x1.11p+0, -0x1.51p-10, {-0x1.075983599p-4, 0x1.b8ecfe4b59987p-44}},
    {0x1.e08p-1, 0x1.11p+0, 0x1.a2p-11, {-0x1.075983599p-4, 0x1.b8ecfe4b59987p-44}},
    {0x1.e18p-1, 0x1.1p+0, -0x1.ap-11, {-0x1.f0a30c0118p-5, 0x1.d599e83368e91p-45}},
    {0x1.e28p-1, 0x1.1p+0, 0x1.5p-10, {-0x1.f0a30c0118p-5, 0x1.d599e83368e91p-45}},
    {0x1.e38p-1, 0x1.0fp+0, -0x1.5cp-12, {-0x1.d276b8adbp-5, -0x1.6a423c78a64bp-46}},
    {0x1.e48p-1, 0x1.0fp+0, 0x1.c7p-10, {-0x1.d276b8adbp-5, -0x1.6a423c78a64bp-46}},
    {0x1.e58p-1, 0x1.0ep+0, 0x1.ap-14, {-0x1.b42dd71198p-5, 0x1.c827ae5d6704cp-46}},
    {0x1.e68p-1, 0x1.0dp+0, -0x1.97p-10, {-0x1.95c830ec9p-5, 0x1.c148297c5feb8p-45}},
    {0x1.e78p-1, 0x1.0dp+0, 0x1.06p-11, {-0x1.95c830ec9p-5, 0x1.c148297c5feb8p-45}},
    {0x1.e88p-1, 0x1.0cp+0, -0x1.34p-10, {-0x1.77458f633p-5, 0x1.181dce586af09p-44}},
    {0x1.e98p-1, 0x1.0cp+0, 0x1.c8p-11, {-0x1.77458f633p-5, 0x1.181dce586af09p-44}},
    {0x1.ea8p-1, 0x1.0bp+0, -0x1.b2p-11, {-0x1.58a5bafc9p-5, 0x1.b2b739570ad39p-45}},
    {0x1.eb8p-1, 0x1.0bp+0, 0x1.3dp-10, {-0x1.58a5bafc9p-5, 0x1.b2b739570ad39p-45}},
    {0x1.ec8p-1, 0x1.0ap+0, -0x1.0cp-11, {-0x1.39e87b9fe8p-5, -0x1.eafd480ad9015p-44}},
    {0x1.ed8p-1, 0x1.0ap+0, 0x1.8ep-10, {-0x1.39e87b9fe8p-5, -0x1.eafd480ad9015p-44}},
    {0x1.ee8p-1, 0x1.09p+0, -0x1.d8p-13, {-0x1.1b0d98924p-5, 0x1.3401e9ae889bbp-44}},
    {0x1.ef8p-1, 0x1.09p+0, 0x1.d7p-10, {-0x1.1b0d98924p-5, 0x1.3401e9ae889bbp-44}},
    {0x1.f08p-1, 0x1.08p+0, 0x1p-15, {-0x1.f829b0e78p-6, -0x1.980267c7e09e4p-45}},
    {0x1.f18p-1, 0x1.07p+0, -0x1.cbp-10, {-0x1.b9fc027bp-6, 0x1.b9a010ae6922ap-44}},
    {0x1.f28p-1, 0x1.07p+0, 0x1.0cp-12, {-0x1.b9fc027bp-6, 0x1.b9a010ae6922ap-44}},
    {0x1.f38p-1, 0x1.06p+0, -0x1.96p-10, {-0x1.7b91b07d6p-6, 0x1.3b955b602ace4p-44}},
    {0x1.f48p-1, 0x1.06p+0, 0x1.d8p-12, {-0x1.7b91b07d6p-6, 0x1.3b955b602ace4p-44}},
    {0x1.f58p-1, 0x1.05p+0, -0x1.69p-10, {-0x1.3cea44347p-6, 0x1.6a2c432d6a40bp-44}},
    {0x1.f68p-1, 0x1.05p+0, 0x1.42p-11, {-0x1.3cea44347p-6, 0x1.6a2c432d6a40bp-44}},
    {0x1.f78p-1, 0x1.04p+0, -0x1.44p-10, {-0x1.fc0a8b0fcp-7, -0x1.f1e7cf6d3a69cp-50}},
    {0x1.f88p-1, 0x1.04p+0, 0x1.88p-11, {-0x1.fc0a8b0fcp-7, -0x1.f1e7cf6d3a69cp-50}},
    {0x1.f98p-1, 0x1.03p+0, -0x1.27p-10, {-0x1.7dc475f82p-7, 0x1.eb1245b5da1f5p-44}},
    {0x1.fa8p-1, 0x1.03p+0, 0x1.bep-11, {-0x1.7dc475f82p-7, 0x1.eb1245b5da1f5p-44}},
    {0x1.fb8p-1, 0x1.02p+0, -0x1.12p-10, {-0x1.fe02a6b1p-8, -0x1.9e23f0dda40e4p-46}},
    {0x1.fc8p-1, 0x1.02p+0, 0x1.e4p-11, {-0x1.fe02a6b1p-8, -0x1.9e23f0dda40e4p-46}},
    {0x1.fd8p-1, 0x1.01p+0, -0x1.05p-10, {-0x1.ff00aa2bp-9, -0x1.0bc04a086b56ap-45}},
    {0x1.fe8p-1, 0x1.01p+0, 0x1.fap-11, {-0x1.ff00aa2bp-9, -0x1.0bc04a086b56ap-45}},
    {0x1p+0, 0x1p+0, 0.0, {0.0, 0.0}},
};

// ln 2 in two parts, the first of 42 bits so that e·hi is exact for every exponent.
// π/180.
constexpr Pair kRadiansPerDegree = {0x1.1df46a2529d39p-6, 0x1.5c1d8becdd291p-62};
// The first part is a multiple of 2^-42, the same grid as the table's logarithms, and exponents
// reach −1074, which takes 11 bits. So 42 + 11 bits just fit the 53 of a double, and LogPair can
// add e·hi and a table value without rounding. More bits in the first part would break that.
constexpr Pair kLn2 = {0x1.62e42fefa38p-1, 0x1.ef35793c7673p-45};
// A pair because the rounding error of 1/ln 10 as a single double would pass in full into every
// decimal logarithm.
constexpr Pair kInverseLn10 = {0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57};

// ln x as a pair, for x positive and finite; within about 2^-70 of ln x relative to its size.
Pair LogPair(double x) {
    // Makes up for the scaling of subnormals when the exponent is read, and stays 0 for normal
    // numbers.
    int exponentBias = 0;
    // Subnormals have no implicit leading bit, so their exponent field and top mantissa bits would
    // not give a usable row. Multiplying by a power of two is exact here. The smallest, 2^-1074,
    // becomes 2^-1020 with exponent field 3, and 3 − 1023 − 54 is −1074 again.
    if (x < 0x1p-1022) {  // subnormal: scaled into the normal range first
        x *= 0x1p54;
        exponentBias = -54;
    }
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    // The eight bits just below the exponent field. For x = 1.5 they are 10000000, so the row is
    // 128, which is in the folded part.
    const int row = static_cast<int>((bits >> 44) & 0xff);
    const int folded = row >= kFoldedFromRow ? 1 : 0;
    // The shift leaves just the exponent field because x is positive and its sign bit therefore 0.
    // A negative x would add 2048 here.
    const int exponent = static_cast<int>(bits >> 52) - 1023 + folded + exponentBias;
    // Keeps the mantissa and sets the exponent field to 1023 for m in [1, 2), or to 1022 for half
    // of that. For x = 1.5 this gives m = 0.75, with e = 1.
    const double m = std::bit_cast<double>((bits & 0x000fffffffffffffULL) |
                                           static_cast<std::uint64_t>(1023 - folded) << 52);
    const LogRow& t = kLogRows[row];
    // For x = 1.5 the row has a = 1.33203125, so z = 0.75·a − 1 = −2^-10. The result is then ln 2
    // − ln 1.33203125 + ln(1 − 2^-10), or 0.693147 − 0.286705 − 0.000977 = 0.405465. The centre is
    // subtracted first because m·a by itself would not fit a double.
    const double z = t.offset + (m - t.centre) * t.reciprocal;

    // ln(1 + z) = z − z²/2 + z³/3 − …; terms from z⁹ on fall below 2^-75 of z. The cubic and
    // higher terms in Estrin's order, the parts that do not wait for z added first.
    const Pair square = TwoProduct(z, z);
    // Just the rounded square, enough for the cubic and higher terms. Its error, square.lo,
    // matters for the z²/2 term and is put back in low.
    const double z2 = square.hi;
    // A plain double is enough from the cubic term on: with |z| below 2^-8 it is less than 2^-17
    // of z, so its rounding error is of the order of 2^-70 of z.
    const double series = z * z2 *
                          ((1.0 / 3 - z * (1.0 / 4)) + z2 * (1.0 / 5 - z * (1.0 / 6)) +
                           z2 * z2 * (1.0 / 7 - z * (1.0 / 8)));
    const double e = exponent;
    const double lead = e * kLn2.hi + t.logOfInverse.hi;  // exact: multiples of 2^-42 below 2^11
    // Meets FastTwoSum's condition, since z²/2 is smaller than |z|, and z = 0 is the permitted
    // zero case.
    const Pair near = FastTwoSum(z, -0.5 * z2);
    // TwoSum needs no order of size between the two. For x just above 1, lead is 0 and near.hi
    // carries the whole result; for large exponents it is the other way round.
    const Pair sum = TwoSum(lead, near.hi);
    // Gathers everything too small for sum.hi: the second parts of ln 2 and of the table value,
    // the rounding errors of the square and of both sums, and the series. Dropping one of them
    // would cost the extra bits that PositivePower relies on. For x = 1 all of them are zero, so
    // ln 1 is exactly 0.
    const double low =
        e * kLn2.lo + t.logOfInverse.lo - 0.5 * square.lo + near.lo + sum.lo + series;
    // Not normalised: low can exceed half a unit in the last place of sum.hi, so a caller wanting
    // one double has to add the two parts.
    return {sum.hi, low};
}

// 2^(j/128) as a pair, and the halves of its first part.
struct ExpRow {
    // The second part holds the bits of 2^(j/128) beyond a double; ExpOfPair multiplies it by 1 +
    // h + rest and adds it among the small terms.
    Pair value;
    // Add up to value.hi exactly. The first half is rounded to nearest, so the second is negative
    // in many rows, row 2 for instance. An entry changed in one of the two columns must be changed
    // in the other, or the product t·h is wrong.
    Pair halves;
};

// Row j is chosen by the low seven bits of k and covers one factor of two; whole powers of two
// come from the exponent. Row 0 is 1 and row 64 is √2.
constexpr ExpRow kExpRows[128] = {
    {{0x1p+0, 0.0}, {0x1p+0, 0.0}},
    {{0x1.0163da9fb3335p+0, 0x1.b61299ab8cdb7p-54}, {0x1.0163da8p+0, 0x1.fb3335p-28}},
    {{0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56}, {0x1.02c9a4p+0, -0x1.887f9fp-28}},
    {{0x1.04315e86e7f85p+0, -0x1.0a31c1977c96ep-54}, {0x1.04315e8p+0, 0x1.b9fe14p-30}},
    {{0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55}, {0x1.059b0dp+0, 0x1.8ac2bap-27}},
    {{0x1.0706b29ddf6dep+0, -0x1.c91dfe2b13c27p-55}, {0x1.0706b28p+0, 0x1.ddf6dep-28}},
    {{0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57}, {0x1.0874518p+0, 0x1.d66f2p-30}},
    {{0x1.09e3ecac6f383p+0, 0x1.1487818316136p-54}, {0x1.09e3ec8p+0, 0x1.6379c18p-27}},
    {{0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54}, {0x1.0b5587p+0, -0x1.833b788p-27}},
    {{0x1.0cc922b7247f7p+0, 0x1.01edc16e24f71p-54}, {0x1.0cc9228p+0, 0x1.b923fb8p-27}},
    {{0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59}, {0x1.0e3ec3p+0, 0x1.69e8d1p-27}},
    {{0x1.0fb66affed31bp+0, -0x1.b9bedc44ebd7bp-57}, {0x1.0fb66bp+0, -0x1.2ce5p-36}},
    {{0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54}, {0x1.11301dp+0, 0x1.25b51p-32}},
    {{0x1.12abdc06c31ccp+0, -0x1.1b514b36ca5c7p-58}, {0x1.12abdcp+0, 0x1.b0c73p-30}},
    {{0x1.1429aaea92dep+0, -0x1.32fbf9af1369ep-54}, {0x1.1429abp+0, -0x1.56d22p-28}},
    {{0x1.15a98c8a58e51p+0, 0x1.2406ab9eeab0ap-55}, {0x1.15a98c8p+0, 0x1.4b1ca2p-29}},
    {{0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55}, {0x1.172b84p+0, -0x1.c157428p-27}},
    {{0x1.18af9388c8deap+0, -0x1.11023d1970f6cp-54}, {0x1.18af938p+0, 0x1.191bd4p-29}},
    {{0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55}, {0x1.1a35be8p+0, 0x1.b7e5ba8p-27}},
    {{0x1.1bbe084045cd4p+0, -0x1.95386352ef607p-54}, {0x1.1bbe088p+0, -0x1.fdd196p-27}},
    {{0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54}, {0x1.1d4873p+0, 0x1.68b9aap-28}},
    {{0x1.1ed5022fcd91dp+0, -0x1.1df98027bb78cp-54}, {0x1.1ed502p+0, 0x1.7e6c8e8p-27}},
    {{0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55}, {0x1.2063b88p+0, 0x1.8a3358p-30}},
    {{0x1.21f49917ddc96p+0, 0x1.2a97e9494a5eep-55}, {0x1.21f499p+0, 0x1.7ddc96p-28}},
    {{0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54}, {0x1.2387a7p+0, -0x1.8a9dc8p-28}},
    {{0x1.251ce4fb2a63fp+0, 0x1.ac155bef4f4a4p-55}, {0x1.251ce5p+0, -0x1.356704p-30}},
    {{0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55}, {0x1.26b4568p+0, -0x1.0ec1918p-27}},
    {{0x1.284dfe1f56381p+0, -0x1.a4c3a8c3f0d7ep-54}, {0x1.284dfep+0, 0x1.f56381p-28}},
    {{0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55}, {0x1.29e9df8p+0, -0x1.70108f8p-27}},
    {{0x1.2b87fd0dad99p+0, -0x1.10adcd6381aa4p-59}, {0x1.2b87fdp+0, 0x1.b5b32p-29}},
    {{0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54}, {0x1.2d285a8p+0, -0x1.1bfcf5p-28}},
    {{0x1.2ecafa93e2f56p+0, 0x1.1ca0f45d52383p-56}, {0x1.2ecafa8p+0, 0x1.3e2f56p-28}},
    {{0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55}, {0x1.306fe08p+0, 0x1.18db8a8p-27}},
    {{0x1.32170fc4cd831p+0, 0x1.a9ce78e18047cp-55}, {0x1.32171p+0, -0x1.d993e78p-27}},
    {{0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54}, {0x1.33c08bp+0, 0x1.320b7f8p-27}},
    {{0x1.356c55f929ff1p+0, -0x1.b5cee5c4e4628p-55}, {0x1.356c56p+0, -0x1.b5803cp-30}},
    {{0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54}, {0x1.371a738p+0, -0x1.8aac6ap-29}},
    {{0x1.38cae6d05d866p+0, -0x1.e958d3c9904bdp-54}, {0x1.38cae7p+0, -0x1.7d13cdp-27}},
    {{0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56}, {0x1.3a7db38p+0, -0x1.8d30048p-27}},
    {{0x1.3c32dc313a8e5p+0, -0x1.efff8375d29c3p-54}, {0x1.3c32dcp+0, 0x1.89d4728p-27}},
    {{0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55}, {0x1.3dea65p+0, -0x1.f6e5efp-27}},
    {{0x1.3fa4504ac801cp+0, -0x1.7d023f956f9f3p-54}, {0x1.3fa4508p+0, -0x1.a9bff2p-27}},
    {{0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58}, {0x1.4160a2p+0, 0x1.f72e2ap-28}},
    {{0x1.431f5d950a897p+0, -0x1.1c7dde35f7999p-55}, {0x1.431f5d8p+0, 0x1.50a897p-28}},
    {{0x1.44e086061892dp+0, 0x1.89b7a04ef80dp-59}, {0x1.44e086p+0, 0x1.8624b4p-30}},
    {{0x1.46a41ed1d0057p+0, 0x1.c944bd1648a76p-54}, {0x1.46a41fp+0, -0x1.717fd48p-27}},
    {{0x1.486a2b5c13cdp+0, 0x1.3c1a3b69062fp-56}, {0x1.486a2b8p+0, -0x1.1f6198p-27}},
    {{0x1.4a32af0d7d3dep+0, 0x1.9cb62f3d1be56p-54}, {0x1.4a32afp+0, 0x1.afa7bcp-29}},
    {{0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56}, {0x1.4bfdad8p+0, -0x1.64eaec8p-27}},
    {{0x1.4dcb299fddd0dp+0, 0x1.8ecdbbc6a7833p-54}, {0x1.4dcb298p+0, 0x1.fddd0dp-28}},
    {{0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54}, {0x1.4f9b278p+0, -0x1.62d359p-28}},
    {{0x1.516daa2cf6642p+0, -0x1.f768569bd93efp-55}, {0x1.516daap+0, 0x1.67b321p-27}},
    {{0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55}, {0x1.5342b58p+0, -0x1.62b07ep-28}},
    {{0x1.551a4ca5d920fp+0, -0x1.d689cefede59bp-55}, {0x1.551a4c8p+0, 0x1.2ec9078p-27}},
    {{0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54}, {0x1.56f4738p+0, -0x1.4ad826p-28}},
    {{0x1.58d12d497c7fdp+0, 0x1.295e15b9a1de8p-55}, {0x1.58d12d8p+0, -0x1.b41c018p-27}},
    {{0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54}, {0x1.5ab07ep+0, -0x1.5bd5eb8p-27}},
    {{0x1.5c9268a5946b7p+0, 0x1.c4b1b816986a2p-60}, {0x1.5c92688p+0, 0x1.2ca35b8p-27}},
    {{0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54}, {0x1.5e76f18p+0, -0x1.296f5cp-27}},
    {{0x1.605e1b976dc09p+0, -0x1.3e2429b56de47p-54}, {0x1.605e1b8p+0, 0x1.76dc09p-28}},
    {{0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54}, {0x1.6247ebp+0, 0x1.d2ac28p-31}},
    {{0x1.6434634ccc32p+0, -0x1.c483c759d8933p-55}, {0x1.6434638p+0, -0x1.999e7p-27}},
    {{0x1.6623882552225p+0, -0x1.bb60987591c34p-54}, {0x1.662388p+0, 0x1.2a91128p-27}},
    {{0x1.68155d44ca973p+0, 0x1.038ae44f73e65p-57}, {0x1.68155d8p+0, -0x1.d9ab468p-27}},
    {{0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54}, {0x1.6a09e68p+0, -0x1.80c433p-28}},
    {{0x1.6c012750bdabfp+0, -0x1.2895667ff0b0dp-56}, {0x1.6c01278p+0, -0x1.7a12a08p-27}},
    {{0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57}, {0x1.6dfb24p+0, -0x1.cd72e88p-27}},
    {{0x1.6ff7df9519484p+0, -0x1.83c0f25860ef6p-55}, {0x1.6ff7df8p+0, 0x1.519484p-28}},
    {{0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55}, {0x1.71f75e8p+0, 0x1.d8bee8p-29}},
    {{0x1.73f9a48a58174p+0, -0x1.0a8d96c65d53cp-54}, {0x1.73f9a48p+0, 0x1.4b02e8p-29}},
    {{0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54}, {0x1.75feb58p+0, -0x1.bd9837p-28}},
    {{0x1.780694fde5d3fp+0, 0x1.866b80a02162dp-54}, {0x1.780695p+0, -0x1.0d1608p-31}},
    {{0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55}, {0x1.7a1147p+0, 0x1.f580c38p-27}},
    {{0x1.7c1ed0130c132p+0, 0x1.f124cd1164dd6p-54}, {0x1.7c1edp+0, 0x1.30c132p-28}},
    {{0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56}, {0x1.7e2f338p+0, -0x1.30b19ep-28}},
    {{0x1.80427543e1a12p+0, -0x1.27c86626d972bp-54}, {0x1.8042758p+0, -0x1.e0f2f7p-27}},
    {{0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54}, {0x1.8258998p+0, 0x1.4cce13p-28}},
    {{0x1.8471a4623c7adp+0, -0x1.8d684a341cdfbp-55}, {0x1.8471a48p+0, -0x1.dc3853p-28}},
    {{0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54}, {0x1.868d998p+0, 0x1.a249768p-27}},
    {{0x1.88ac7d98a6699p+0, 0x1.994c2f37cb53ap-54}, {0x1.88ac7d8p+0, 0x1.8a6699p-28}},
    {{0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54}, {0x1.8ace54p+0, 0x1.15506d8p-27}},
    {{0x1.8cf3216b5448cp+0, -0x1.0d55e32e9e3aap-56}, {0x1.8cf3218p+0, -0x1.4abb74p-28}},
    {{0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55}, {0x1.8f1ae98p+0, 0x1.157736p-28}},
    {{0x1.9145b0b91ffc6p+0, -0x1.dd6792e582524p-54}, {0x1.9145b08p+0, 0x1.c8ffe3p-27}},
    {{0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57}, {0x1.93737bp+0, 0x1.9b8bcap-29}},
    {{0x1.95a44cbc8520fp+0, -0x1.64b7c96a5f039p-56}, {0x1.95a44c8p+0, 0x1.e429078p-27}},
    {{0x1.97d829fde4e5p+0, -0x1.d185b7c1b85d1p-54}, {0x1.97d82ap+0, -0x1.0d8d8p-31}},
    {{0x1.9a0f170ca07bap+0, -0x1.173bd91cee632p-54}, {0x1.9a0f17p+0, 0x1.940f74p-29}},
    {{0x1.9c49182a3f09p+0, 0x1.c7c46b071f2bep-56}, {0x1.9c4918p+0, 0x1.51f848p-27}},
    {{0x1.9e86319e32323p+0, 0x1.824ca78e64c6ep-56}, {0x1.9e86318p+0, 0x1.e32323p-28}},
    {{0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54}, {0x1.a0c6678p+0, 0x1.aef2b28p-27}},
    {{0x1.a309bec4a2d33p+0, 0x1.6305c7ddc36abp-54}, {0x1.a309bfp+0, -0x1.dae9668p-27}},
    {{0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54}, {0x1.a5503bp+0, 0x1.1f12ae8p-27}},
    {{0x1.a799e1330b358p+0, 0x1.bcb7ecac563c7p-54}, {0x1.a799e1p+0, 0x1.9859acp-27}},
    {{0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54}, {0x1.a9e6b58p+0, -0x1.4301208p-27}},
    {{0x1.ac36bbfd3f37ap+0, -0x1.f9234cae76cdp-55}, {0x1.ac36bcp+0, -0x1.60643p-31}},
    {{0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54}, {0x1.ae89f98p+0, 0x1.5ad3adp-28}},
    {{0x1.b0e07298db666p+0, -0x1.bdef54c80e425p-54}, {0x1.b0e0728p+0, 0x1.8db666p-28}},
    {{0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57}, {0x1.b33a2b8p+0, 0x1.3c57ecp-30}},
    {{0x1.b59728de5593ap+0, -0x1.c71dfbbba6de3p-54}, {0x1.b59729p+0, -0x1.0d5363p-27}},
    {{0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56}, {0x1.b7f76fp+0, 0x1.7daf238p-27}},
    {{0x1.ba5b030a1064ap+0, -0x1.efcd30e54292ep-54}, {0x1.ba5b03p+0, 0x1.420c94p-29}},
    {{0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55}, {0x1.bcc1e9p+0, 0x1.2f0748p-30}},
    {{0x1.bf2c25bd71e09p+0, -0x1.efdca3f6b9c73p-54}, {0x1.bf2c258p+0, 0x1.eb8f048p-27}},
    {{0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55}, {0x1.c199bep+0, -0x1.3d56b2p-27}},
    {{0x1.c40ab5fffd07ap+0, 0x1.b4537e083c60ap-54}, {0x1.c40ab6p+0, -0x1.7c3p-39}},
    {{0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54}, {0x1.c67f13p+0, -0x1.a82eb5p-28}},
    {{0x1.c8f6d9406e7b5p+0, 0x1.1acbc48805c44p-56}, {0x1.c8f6d98p+0, -0x1.fc8c258p-27}},
    {{0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56}, {0x1.cb720ep+0, -0x1.8837cb8p-27}},
    {{0x1.cdf0b555dc3fap+0, -0x1.dd83b53829d72p-55}, {0x1.cdf0b58p+0, -0x1.511e03p-27}},
    {{0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54}, {0x1.d072d48p+0, 0x1.03c4bep-27}},
    {{0x1.d2f87080d89f2p+0, -0x1.d487b719d8578p-54}, {0x1.d2f8708p+0, 0x1.b13e4p-33}},
    {{0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55}, {0x1.d5818ep+0, -0x1.822dbc8p-27}},
    {{0x1.d80e316c98398p+0, -0x1.11ec18beddfe8p-54}, {0x1.d80e318p+0, -0x1.367c68p-28}},
    {{0x1.da9e603db3285p+0, 0x1.c2300696db532p-54}, {0x1.da9e6p+0, 0x1.ed99428p-27}},
    {{0x1.dd321f301b46p+0, 0x1.2da5778f018c3p-54}, {0x1.dd321fp+0, 0x1.80da3p-27}},
    {{0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54}, {0x1.dfc973p+0, 0x1.bdcdaf8p-27}},
    {{0x1.e264614f5a129p+0, -0x1.7b627817a1496p-54}, {0x1.e264618p+0, -0x1.852f6b8p-27}},
    {{0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55}, {0x1.e502ee8p+0, -0x1.d30028p-30}},
    {{0x1.e7a51fbc74c83p+0, 0x1.2d522ca0c8de2p-54}, {0x1.e7a51f8p+0, 0x1.e3a6418p-27}},
    {{0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54}, {0x1.ea4afap+0, 0x1.52486dp-27}},
    {{0x1.ecf482d8e67f1p+0, -0x1.c93f3b411ad8cp-54}, {0x1.ecf483p+0, -0x1.38cc078p-27}},
    {{0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6bp-54}, {0x1.efa1bfp+0, -0x1.9ea5d9p-28}},
    {{0x1.f252b376bba97p+0, 0x1.3a1a5bf0d8e43p-54}, {0x1.f252b38p+0, -0x1.288ad2p-29}},
    {{0x1.f50765b6e454p+0, 0x1.9d3e12dd8a18bp-54}, {0x1.f507658p+0, 0x1.b722ap-27}},
    {{0x1.f7bfdad9cbe14p+0, -0x1.dbb12d006350ap-54}, {0x1.f7bfdbp+0, -0x1.31a0f6p-27}},
    {{0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55}, {0x1.fa7c18p+0, 0x1.9e90d8p-28}},
    {{0x1.fd3c22b8f71f1p+0, 0x1.2eb74966579e7p-57}, {0x1.fd3c228p+0, 0x1.c7b8f88p-27}},
};

// Used to choose k and for nothing else, so its rounding does no harm: a slightly different k just
// gives a slightly different r, and the result is the same power.
constexpr double kStepsPerLn2 = 0x1.71547652b82fep+7;  // 128/ln 2
// ln 2/128 in two parts, the first of 35 bits so that k·hi is exact for every k used.
constexpr Pair kLn2PerStep = {0x1.62e42fef8p-8, 0x1.1cf79abc9e3b4p-43};
// Added and taken away again, it rounds to the nearest integer in the low mantissa bits.
constexpr double kRoundingShift = 0x1.8p52;
// About 709.78. Larger arguments must be turned away before the reduction, which would otherwise
// produce exponents that the final scaling cannot represent.
constexpr double kOverflowAbove = 0x1.62e42fefa39efp+9;    // ln of the largest double
// About −745.13. Results between here and the normal range, which starts near −708.4, come out as
// subnormals.
constexpr double kUnderflowBelow = -0x1.74910d52d3052p+9;  // below ln of half the smallest

// Writes e straight into the exponent field, so e must lie from −1022 to 1023. Already −1023 would
// give 0 and 1024 infinity, which is why ExpOfPair scales in two steps outside that range.
double TwoToThe(int e) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// e^(x.hi + x.lo) for |x.lo| within an ulp of x.hi: x = k·ln 2/128 + r, |r| ≤ ln 2/256, and
// e^x = 2^(k/128)·(1 + r + r²/2 + … + r⁶/720), whose first term left out is below 2^-71.
double ExpOfPair(Pair x) {
    // Written as a negated comparison so that NaN is caught as well: NaN fails x.hi <= limit and
    // is returned as it came, anything else gives infinity.
    if (!(x.hi <= kOverflowAbove)) return x.hi != x.hi ? x.hi : kInfinity;
    // Catches −∞ too, which must not reach the reduction.
    if (x.hi < kUnderflowBelow) return 0.0;
    // Adding the shift moves the sum to where neighbouring doubles are 1 apart, so the addition
    // itself rounds to an integer. The factor 1.5 in the shift leaves room below it for negative
    // k. For x = 1 the product is about 184.66 and k becomes 185.
    const double shifted = x.hi * kStepsPerLn2 + kRoundingShift;
    // Between 2^52 and 2^53 consecutive doubles have consecutive bit patterns, so the difference
    // of the patterns is k. The subtraction is unsigned and wraps for negative k, and the cast to
    // a signed type brings the sign back: a pattern 3 below the shift's gives −3.
    const auto k = static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(shifted) -
                                             std::bit_cast<std::uint64_t>(kRoundingShift));
    // The same k as a double. Within the two limits above |k| is below 2^18, so kd is exact, and
    // so is its product with the short first part of ln 2/128.
    const double kd = shifted - kRoundingShift;
    // The first part is exact (Sterbenz); where the second is the larger, both are below 2^-24
    // and the pair's error is far below what counts.
    const Pair r = FastTwoSum(x.hi - kd * kLn2PerStep.hi, x.lo - kd * kLn2PerStep.lo);
    // The reduced argument. For x = 1 it is 1 − 185·0.0054152 = −0.001814, well inside ±ln 2/256 =
    // ±0.0027.
    const double h = r.hi;
    const double h2 = h * h;
    // e^r − 1 − h: the linear term is left out on purpose, because it is the largest and is
    // multiplied by the table value exactly below. The grouping by h² and h⁴ lets several parts be
    // worked out at once, but it also fixes the rounding, so regrouping changes last bits.
    const double rest = r.lo + h2 * ((1.0 / 2 + h * (1.0 / 6)) + h2 * (1.0 / 24 + h * (1.0 / 120)) +
                                     h2 * h2 * (1.0 / 720));
    // Masking and the shift further down split k = 128·e + j with j from 0 to 127, for negative k
    // too: k = −1 gives row 127 and e = −1, so 2^(127/128)/2 = 2^(−1/128). For x = 1, k = 185
    // gives row 57 and e = 1, and 2 · 1.36161 · e^−0.001814 = 2.71828.
    const ExpRow& t = kExpRows[k & 127];
    const Pair lead = TwoProductOfHalves(t.value.hi, t.halves, h);  // t·(1 + h + rest), t·h exact
    // The order is right for FastTwoSum, as the table value is at least 1 and t·h below 0.006.
    const Pair sum = FastTwoSum(t.value.hi, lead.hi);
    // The small terms are added to one another first and to sum.hi last, so the one addition that
    // matters for the last bit comes at the end.
    const double value =
        sum.hi + (sum.lo + lead.lo + t.value.hi * rest + t.value.lo * (1.0 + h + rest));
    // The power of two left over after the row is taken out. The argument limits keep it between
    // −1076 and 1024.
    const int e = static_cast<int>(k >> 7);
    // The range in which TwoToThe can build the factor, so a single multiplication does for nearly
    // all arguments.
    if (e >= -1022 && e <= 1023) return value * TwoToThe(e);
    // Near overflow or in the subnormal range: two exact-range steps.
    return e > 0 ? value * TwoToThe(e - 1) * 2.0 : value * TwoToThe(e + 1000) * 0x1p-1000;
}

// An angle from 0 to 45 degrees in radians, as a pair.
Pair Radians(double degrees) {
    // The product with the leading part of π/180, along with its rounding error, which
    // CosineOfRadians and SineOfRadians use to correct their result.
    const Pair p = TwoProduct(degrees, kRadiansPerDegree.hi);
    // Adds what the second part of π/180 contributes; without it the angle would carry the
    // relative rounding error of the constant. For 0 degrees every part is zero, the zero case
    // that FastTwoSum allows.
    return FastTwoSum(p.hi, p.lo + degrees * kRadiansPerDegree.lo);
}

// The terms ±1/n! of the sine's (odd n) and the cosine's (even n) series from n = first on, every
// other one: (−1)^(n/2)/n!, worked out by the compiler, which rounds each once.
template <int first, int count>
constexpr std::array<double, count> SeriesTerms() {
    std::array<double, count> terms{};
    for (int i = 0; i < count; ++i) {
        // The exponent of x in this term: 3, 5, 7 and so on for the sine, 4, 6, 8 and so on for
        // the cosine.
        const int n = first + 2 * i;
        double factorial = 1.0;  // exact up to 22!
        for (int j = 2; j <= n; ++j) factorial *= j;
        // The integer division gives the sign: n = 3 has 3/2 = 1, odd, so −1/6; n = 4 and n = 5
        // have 2, even, so +1/24 and +1/120; n = 6 has 3, so −1/720. The factorial is still exact
        // at 20!, the largest used, so the division is the one rounding of each term.
        terms[i] = (n / 2 % 2 == 0 ? 1.0 : -1.0) / factorial;
    }
    return terms;
}

// The linear term is left out, and likewise the cosine's 1 and x²/2: they are large enough for
// their rounding to matter, and the functions below add them separately.
constexpr auto kSineTerms = SeriesTerms<3, 9>();    // x³ to x^19
constexpr auto kCosineTerms = SeriesTerms<4, 9>();  // x⁴ to x^20

// Σ terms[i]·x2^i by Horner's rule.
template <std::size_t count>
double InSquares(const std::array<double, count>& terms, double x2) {
    // Starts from the highest power. Each step multiplies what has been gathered by x2, at most
    // about 0.617, so early rounding errors shrink on the way.
    double sum = terms[count - 1];
    // The index is unsigned, so it is tested before it is lowered: with nine terms the body sees 7
    // down to 0, and the loop ends without running below zero. A condition i >= 0 would hold
    // forever.
    for (std::size_t i = count - 1; i-- > 0;) sum = sum * x2 + terms[i];
    return sum;
}

// sin x for x from 0 to π/4: x + x³·(−1/3! + x²/5! − … − x^16/19!), whose first term left out
// is below 2^-70 of x; x.lo enters as cos x·x.lo.
double SineOfRadians(Pair x) {
    // Ignores x.lo, whose effect on the higher terms is too small to count; its effect on the
    // leading term enters below.
    const double x2 = x.hi * x.hi;
    // x.hi is added last, to a correction that is at most about a tenth of it, so the final
    // addition governs the rounding. For x = 0 the result is exactly 0, which makes the sine of
    // 180 degrees and the cosine of 90 come out as zero.
    return x.hi + (x.lo * (1.0 - 0.5 * x2) + x.hi * x2 * InSquares(kSineTerms, x2));
}

// cos x for x from 0 to π/4: 1 − x²/2 + x⁴·(1/4! − x²/6! + … + x^16/20!), x²/2 as a pair.
double CosineOfRadians(Pair x) {
    // A pair because x²/2 reaches 0.308 at 45 degrees, large enough beside a result of 0.707 for
    // the rounding error of the square to show in the last bit.
    const Pair square = TwoProduct(x.hi, x.hi);
    const double x2 = square.hi;
    // Keeps what 1 − x²/2 loses to rounding; 1 is the larger operand, as FastTwoSum needs.
    const Pair lead = FastTwoSum(1.0, -0.5 * x2);
    // The part x.hi·x.lo is the cross term of (x.hi + x.lo)²/2. Like half the square's error it
    // belongs to x²/2 and is therefore subtracted. For x = 0 the result is exactly 1.
    return lead.hi +
           (lead.lo - (0.5 * square.lo + x.hi * x.lo) + x2 * x2 * InSquares(kCosineTerms, x2));
}

double Rounded(Pair p) {
    return p.hi + p.lo;
}

// Every double from 2^52 on is an integer.
bool IsInteger(double y) {
    // The size test stands first because converting a double outside the range of int64_t is
    // undefined; below 2^52 the conversion is fine, and a fraction shows as a difference after the
    // round trip. NaN and infinities pass as integers here, so PortablePow deals with them before
    // it asks.
    return !(y < 0x1p52 && y > -0x1p52) || y == static_cast<double>(static_cast<std::int64_t>(y));
}

// For an integer y: whether it is odd (only those below 2^53 can be).
bool IsOdd(double y) {
    // The bounds are tested before the cast, which would be undefined for very large values. From
    // 2^53 on doubles are at least 2 apart and so even. The mask works for negative numbers too,
    // as in two's complement −3 ends in a 1 bit.
    return y < 0x1p53 && y > -0x1p53 && (static_cast<std::int64_t>(y) & 1) != 0;
}

// x^y = e^(y·ln x) for x positive and finite, y finite.
double PositivePower(double x, double y) {
    // A single double would not do: its relative error of about 2^-53 is multiplied by the
    // exponent, and at y·ln x near 700 it would become an error of nearly 2^-43 in the result,
    // some ten bits lost. The pair's second part makes up for this.
    const Pair l = LogPair(x);
    // A rough exponent, good enough to sort out the extremes. For 2^10 it is 6.93, from which
    // ExpOfPair gets k = 1280, row 0 and the exponent 10, hence 1024.
    const double product = y * l.hi;
    // Beyond these e^product over- or underflows, and the pair below could overflow.
    if (product > 746.0) return kInfinity;
    // e^-746 is below half the smallest subnormal, so it rounds to 0. Products between this and
    // ExpOfPair's own, tighter limits are settled there.
    if (product < -746.0) return 0.0;
    // The rounding error of y·ln x is an absolute error in the exponent and so a relative one in
    // the power; the pair keeps it.
    const Pair p = TwoProduct(y, l.hi);
    return ExpOfPair({p.hi, p.lo + y * l.lo});  // left as it is: the reduction wants no more
}

}  // namespace

double PortableLog(double x) {
    // The negated test gathers zeros, negative numbers and NaN in one branch: both zeros give −∞,
    // the rest NaN. LogPair must not see them, as it reads the exponent straight from the bits.
    if (!(x > 0.0)) return x == 0.0 ? -kInfinity : kNaN;
    // LogPair would take the exponent field of infinity for an ordinary 1024 and return a finite
    // logarithm.
    if (x == kInfinity) return x;
    // The two parts are rounded to one double here and not before.
    return Rounded(LogPair(x));
}

double PortableLog10(double x) {
    // The same special cases as in PortableLog, settled before the bits are taken apart.
    if (!(x > 0.0)) return x == 0.0 ? -kInfinity : kNaN;
    if (x == kInfinity) return x;
    const Pair l = LogPair(x);
    // The product of the two leading parts with its error. The line below adds both cross
    // products; the product of the two second parts is left out as far too small to reach the last
    // bit.
    const Pair p = TwoProduct(l.hi, kInverseLn10.hi);
    return p.hi + (p.lo + l.hi * kInverseLn10.lo + l.lo * kInverseLn10.hi);
}

// The argument is taken as exact, so the second part is zero. ExpOfPair copes with the special
// values itself: ∞ gives ∞, −∞ gives 0 and NaN stays NaN, and x = 0 gives exactly 1.
double PortableExp(double x) {
    return ExpOfPair({x, 0.0});
}

double PortablePow(double x, double y) {
    // The laws' case first: a positive normal base and a finite power (x = 1 and y = 0 give 1).
    constexpr std::uint64_t kSmallestNormal = 0x0010000000000000;
    // Serves twice: as the mask for the exponent field, which is all ones for infinities and NaN,
    // and as the bit pattern of +∞, the upper end of the range test on x.
    constexpr std::uint64_t kExponentBits = 0x7ff0000000000000;
    const auto xBits = std::bit_cast<std::uint64_t>(x);
    // One unsigned comparison for the whole range of positive normal numbers. For zero and
    // positive subnormals the subtraction wraps to a huge value, negative numbers have the top bit
    // set, and +∞ and NaN start at the limit, so all of these fail it and take the slower way
    // below.
    if (xBits - kSmallestNormal < kExponentBits - kSmallestNormal &&
        (std::bit_cast<std::uint64_t>(y) & kExponentBits) != kExponentBits) {
        return PositivePower(x, y);
    }
    // Must come before the NaN test: as in the C library's pow, anything to the power 0 and 1 to
    // any power are 1, even when the other argument is NaN. A base of 1 gets this far just with an
    // infinite or NaN exponent.
    if (y == 0.0 || x == 1.0) return 1.0;
    // The sum hands on whichever argument is NaN.
    if (x != x || y != y) return x + y;
    double sign = 1.0;
    if (x < 0.0) {
        // For an infinite exponent the sign of the base plays no part, so the magnitude decides:
        // −1 gives 1, and (−0.5)^∞ gives 0 like 0.5^∞. The call goes one level deep, as −x is
        // positive.
        if (y == kInfinity || y == -kInfinity) return x == -1.0 ? 1.0 : PortablePow(-x, y);
        // A negative finite base has no real power for a fractional exponent, so (−8)^0.5 is NaN.
        if (!IsInteger(y) && x != -kInfinity) return kNaN;
        if (IsOdd(y)) sign = -1.0;
        // From here on x is a magnitude, as LogPair needs a positive argument; the sign is
        // multiplied back in at the return.
        x = -x;
    } else if (x == 0.0 && IsOdd(y)) {
        sign = xBits >> 63 ? -1.0 : 1.0;  // −0 to an odd power
    }
    if (y == kInfinity || y == -kInfinity) {
        if (x == 1.0) return 1.0;
        // The two comparisons agree when a base above 1 meets +∞ or one below 1 meets −∞, and the
        // power then grows without bound: 2^∞ and 0.5^−∞ are infinite, 2^−∞ and 0.5^∞ are 0.
        return (x > 1.0) == (y > 0.0) ? kInfinity : 0.0;
    }
    // Zero has no finite logarithm, so it is answered before PositivePower; a negative exponent
    // means dividing by zero and gives infinity.
    if (x == 0.0) return sign * (y > 0.0 ? 0.0 : kInfinity);
    // Infinity is kept from PositivePower for the same reason as in PortableLog.
    if (x == kInfinity) return sign * (y > 0.0 ? kInfinity : 0.0);
    // What is left are positive subnormals and negative finite bases made positive. (−2)^3 arrives
    // with x = 2 and sign = −1 and gives −8.
    return sign * PositivePower(x, y);
}

// Each quadrant folded onto 0 to 45 degrees by an exact subtraction (Sterbenz).
double SineOfDegrees(double degrees) {
    // The series are accurate from 0 to 45 degrees, and the folding yields such angles for
    // arguments from 0 to 180. Folding in degrees, before π comes in, is what keeps the reduction
    // free of rounding. NaN fails all three comparisons and comes out of the last line as NaN.
    if (degrees <= 45.0) return SineOfRadians(Radians(degrees));
    // sin d = cos(90 − d), so 90 degrees becomes the cosine of 0 and gives exactly 1.
    if (degrees <= 90.0) return CosineOfRadians(Radians(90.0 - degrees));
    // sin d = cos(d − 90): 120 degrees becomes the cosine of 30.
    if (degrees <= 135.0) return CosineOfRadians(Radians(degrees - 90.0));
    // sin d = sin(180 − d): 150 degrees becomes the sine of 30, and 180 the sine of 0, exactly 0
    // and not the small remainder that a rounded π would leave.
    return SineOfRadians(Radians(180.0 - degrees));
}

double CosineOfDegrees(double degrees) {
    // Takes the same four ranges as SineOfDegrees with sine and cosine exchanged, and minus signs
    // beyond 90 degrees; arguments are again expected from 0 to 180.
    if (degrees <= 45.0) return CosineOfRadians(Radians(degrees));
    // cos d = sin(90 − d). At 90 degrees this is the sine of 0, so the result is exactly 0.
    if (degrees <= 90.0) return SineOfRadians(Radians(90.0 - degrees));
    // cos d = −sin(d − 90): 120 degrees gives −sin 30°, or −0.5.
    if (degrees <= 135.0) return -SineOfRadians(Radians(degrees - 90.0));
    // cos d = −cos(180 − d), so 180 degrees gives exactly −1.
    return -CosineOfRadians(Radians(180.0 - degrees));
}
