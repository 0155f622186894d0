#include "gas/portable_math.h"

#include <bit>
#include <cstdint>
#include <limits>

// Every step is an IEEE operation rounded to nearest, in double-length pairs (a value and the
// error of its rounding) where the last bits matter. The core is compiled without fused
// multiply-adds, which would round these steps differently on each platform.

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Pair {
    double hi;
    double lo;
};

Pair TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Exact while |a| ≥ |b| or a is zero.
Pair FastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// Halves of 26 bits whose products are exact (Veltkamp); |a| below 2^995.
Pair Split(double a) {
    const double c = 134217729.0 * a;
    const double hi = c - (c - a);
    return {hi, a - hi};
}

// a·b and the error of its rounding (Dekker).
Pair TwoProduct(double a, double b) {
    const double p = a * b;
    const Pair x = Split(a);
    const Pair y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// ln x = e·ln 2 + ln(1/a) + ln(1 + z), z = m·a − 1, for x = 2^e·m with m from the mantissa's
// top 8 bits: m in [1, 1.414) or, halved, in [0.707, 1). Each row's centre c and a ≈ 1/c have
// 10 significant bits, so that r = m − c (exact, Sterbenz), r·a (43 + 10 bits) and c·a − 1 are
// exact and z = (c·a − 1) + r·a is known as a pair. The rows next to 1 take c = a = 1, so that
// ln x near 1 is ln(1 + z) without cancellation; |z| < 2^-8. Printed by
// scripts/portable_math_tables.py, as are the constants below.
struct LogRow {
    double centre;
    double reciprocal;  // a
    double offset;      // c·a − 1
    Pair logOfInverse;  // ln(1/a)
};

constexpr int kFoldedFromRow = 106;  // 1 + 106/256 is just below √2
constexpr LogRow kLogRows[256] = {
    {0x1p+0, 0x1p+0, 0.0, {0.0, 0.0}},
    {0x1.018p+0, 0x1.fdp-1, -0x1.2p-15, {0x1.8121214586b54p-8, 0x1.c14b9f9377a1dp-65}},
    {0x1.028p+0, 0x1.fbp-1, -0x1.9p-14, {0x1.41929f96832fp-7, -0x1.c5517f64bc223p-61}},
    {0x1.038p+0, 0x1.f9p-1, -0x1.88p-13, {0x1.c317384c75f06p-7, 0x1.806208c04c22p-61}},
    {0x1.048p+0, 0x1.f7p-1, -0x1.44p-12, {0x1.228fb1fea2e28p-6, -0x1.cd7b66e01c26dp-61}},
    {0x1.058p+0, 0x1.f5p-1, -0x1.e4p-12, {0x1.63d6178690bd6p-6, -0x1.8ed4d357c9c97p-64}},
    {0x1.068p+0, 0x1.f38p-1, 0x1.76p-12, {0x1.94f6b99a24475p-6, 0x1.ef96cf7f51618p-60}},
    {0x1.078p+0, 0x1.f18p-1, 0x1.34p-13, {0x1.d6b2725979802p-6, 0x1.2bcb91f1e6b27p-62}},
    {0x1.088p+0, 0x1.ef8p-1, -0x1.88p-14, {0x1.0c58fa19dfaaap-5, -0x1.d158b17912f05p-59}},
    {0x1.098p+0, 0x1.ed8p-1, -0x1.7ep-12, {0x1.2d7ae5c3c5baep-5, -0x1.ca2ced33683f7p-59}},
    {0x1.0a8p+0, 0x1.ecp-1, 0x1.7p-12, {0x1.466aed42de3eap-5, -0x1.cdd6f7f4a137ep-59}},
    {0x1.0b8p+0, 0x1.eap-1, 0x1.8p-16, {0x1.67c94f2d4bb58p-5, 0x1.0413e6505e603p-59}},
    {0x1.0c8p+0, 0x1.e8p-1, -0x1.6p-12, {0x1.894aa149fb343p-5, 0x1.a8be97660a23dp-60}},
    {0x1.0d8p+0, 0x1.e68p-1, 0x1.3ep-12, {0x1.a282b8a936171p-5, -0x1.6603bf238a4eap-59}},
    {0x1.0e8p+0, 0x1.e48p-1, -0x1.d8p-14, {0x1.c441e06f72a9ep-5, 0x1.f49850d154acap-60}},
    {0x1.0f8p+0, 0x1.e3p-1, 0x1.f4p-12, {0x1.dda8adc67ee4ep-5, 0x1.4e6c986f44c55p-59}},
    {0x1.108p+0, 0x1.e1p-1, 0x1p-18, {0x1.ffa6911ab9301p-5, -0x1.cd9f1f95c2eedp-59}},
    {0x1.118p+0, 0x1.dfp-1, -0x1.06p-11, {0x1.10e45b3cae831p-4, -0x1.a4a128d192686p-58}},
    {0x1.128p+0, 0x1.dd8p-1, 0x1.cp-17, {0x1.1dbd2643d190bp-4, 0x1.26cbbe249fc08p-59}},
    {0x1.138p+0, 0x1.dcp-1, 0x1.08p-11, {0x1.2aa04a44717a5p-4, -0x1.d15d38d2fa3f7p-58}},
    {0x1.148p+0, 0x1.dap-1, -0x1.6p-14, {0x1.3bdf5a7d1ee64p-4, 0x1.7a976d3b5b45fp-59}},
    {0x1.158p+0, 0x1.d88p-1, 0x1.76p-12, {0x1.48dae4bc31018p-4, 0x1.6c8230802fa96p-58}},
    {0x1.168p+0, 0x1.d68p-1, -0x1.2ep-12, {0x1.5a3abb01ade25p-4, 0x1.d279abe85fab6p-58}},
    {0x1.178p+0, 0x1.d5p-1, 0x1.bp-14, {0x1.674f089365a7ap-4, -0x1.9acd8b33f8fdcp-58}},
    {0x1.188p+0, 0x1.d38p-1, 0x1.eep-12, {0x1.746e100226ed9p-4, 0x1.748f0ef16ce8dp-59}},
    {0x1.198p+0, 0x1.d18p-1, -0x1.0ep-12, {0x1.85fd927506a48p-4, -0x1.819970c1c76cdp-60}},
    {0x1.1a8p+0, 0x1.dp-1, 0x1p-14, {0x1.9335e5d594989p-4, -0x1.478a85704ccb7p-58}},
    {0x1.1b8p+0, 0x1.ce8p-1, 0x1.76p-12, {0x1.a0792e9277cacp-4, 0x1.8c9b2957205c6p-58}},
    {0x1.1c8p+0, 0x1.cc8p-1, -0x1.dep-12, {0x1.b23965a52ffp-4, 0x1.3622bd91f0d86p-58}},
    {0x1.1d8p+0, 0x1.cbp-1, -0x1.b8p-13, {0x1.bf968769fca11p-4, -0x1.cdc9f6f5f38c7p-59}},
    {0x1.1e8p+0, 0x1.c98p-1, 0x1.cp-17, {0x1.ccfedbfee13a8p-4, 0x1.197f3892ad2bap-59}},
    {0x1.1f8p+0, 0x1.c8p-1, 0x1.cp-13, {0x1.da727638446a2p-4, 0x1.401fa71733019p-58}},
    {0x1.208p+0, 0x1.c68p-1, 0x1.9ap-12, {0x1.e7f1691a32d3ep-4, 0x1.d321c420330f3p-59}},
    {0x1.218p+0, 0x1.c5p-1, 0x1.1ep-11, {0x1.f57bc7d9005dbp-4, -0x1.9361574fb24e2p-58}},
    {0x1.228p+0, 0x1.c3p-1, -0x1.c4p-12, {0x1.03cdc0a51ec0dp-3, 0x1.39e2d3f8b7d1p-57}},
    {0x1.238p+0, 0x1.c18p-1, -0x1.56p-12, {0x1.0aa06912675d5p-3, 0x1.cc51f9bdae72dp-57}},
    {0x1.248p+0, 0x1.cp-1, -0x1p-12, {0x1.1178e8227e47cp-3, -0x1.0e63a5f01c691p-58}},
    {0x1.258p+0, 0x1.be8p-1, -0x1.84p-13, {0x1.185747dbecf34p-3, -0x1.777484c96e5d5p-57}},
    {0x1.268p+0, 0x1.bdp-1, -0x1.38p-13, {0x1.1f3b925f25d41p-3, 0x1.62c9ef939ac5dp-59}},
    {0x1.278p+0, 0x1.bb8p-1, -0x1.1cp-13, {0x1.2625d1e6ddf57p-3, -0x1.2c5e13c7b03d6p-57}},
    {0x1.288p+0, 0x1.bap-1, -0x1.3p-13, {0x1.2d1610c86813ap-3, -0x1.499a3f25af95fp-58}},
    {0x1.298p+0, 0x1.b88p-1, -0x1.74p-13, {0x1.340c59741142ep-3, 0x1.18413163ccbdp-59}},
    {0x1.2a8p+0, 0x1.b7p-1, -0x1.e8p-13, {0x1.3b08b6757f2a9p-3, 0x1.70d6cdf05266cp-60}},
    {0x1.2b8p+0, 0x1.b58p-1, -0x1.46p-12, {0x1.420b32740fdd4p-3, -0x1.41642d0442295p-57}},
    {0x1.2c8p+0, 0x1.b4p-1, -0x1.bp-12, {0x1.4913d8333b561p-3, -0x1.0d5604930f135p-58}},
    {0x1.2d8p+0, 0x1.b28p-1, -0x1.19p-11, {0x1.5022b292f6a45p-3, 0x1.7fcda896de0e9p-62}},
    {0x1.2e8p+0, 0x1.b18p-1, 0x1.eep-12, {0x1.54dabc26105d2p-3, -0x1.011a372f27d11p-57}},
    {0x1.2f8p+0, 0x1.bp-1, 0x1.4p-12, {0x1.5bf406b543db2p-3, -0x1.1f5b44c0df7e7p-61}},
    {0x1.308p+0, 0x1.ae8p-1, 0x1.e8p-14, {0x1.6313a37335d76p-3, 0x1.05586f0ac97d8p-57}},
    {0x1.318p+0, 0x1.adp-1, -0x1.9p-14, {0x1.6a399dabbd383p-3, 0x1.96332bd4b341fp-57}},
    {0x1.328p+0, 0x1.ab8p-1, -0x1.5ap-12, {0x1.716600c914054p-3, 0x1.b157cec383873p-57}},
    {0x1.338p+0, 0x1.aa8p-1, 0x1.33p-11, {0x1.7631d82935a86p-3, 0x1.047074183dfcbp-58}},
    {0x1.348p+0, 0x1.a9p-1, 0x1.44p-12, {0x1.7d6903caf5adp-3, -0x1.ac5f0c075b847p-59}},
    {0x1.358p+0, 0x1.a78p-1, 0x1.4p-17, {0x1.84a6b759f512fp-3, -0x1.0055bf0c11f3dp-57}},
    {0x1.368p+0, 0x1.a6p-1, -0x1.48p-12, {0x1.8beafeb38fe8cp-3, 0x1.55aa8b6997a4p-58}},
    {0x1.378p+0, 0x1.a5p-1, 0x1.16p-11, {0x1.90c6db9fcbcd9p-3, 0x1.054473941ad99p-57}},
    {0x1.388p+0, 0x1.a38p-1, 0x1.5cp-13, {0x1.981634011aa75p-3, 0x1.bb3d208bc42a7p-57}},
    {0x1.398p+0, 0x1.a2p-1, -0x1.dp-13, {0x1.9f6c407089664p-3, 0x1.35a19605e67efp-59}},
    {0x1.3a8p+0, 0x1.a1p-1, 0x1.2ap-11, {0x1.a454082e6ab05p-3, 0x1.df207dc5c34c6p-58}},
    {0x1.3b8p+0, 0x1.9f8p-1, 0x1.24p-13, {0x1.abb55c31693adp-3, -0x1.6b2bc53360abap-58}},
    {0x1.3c8p+0, 0x1.9ep-1, -0x1.48p-12, {0x1.b31d8575bce3dp-3, -0x1.6353ab386a94dp-57}},
    {0x1.3d8p+0, 0x1.9dp-1, 0x1.bcp-12, {0x1.b811730b823d2p-3, 0x1.a0ee735d9f0ecp-60}},
    {0x1.3e8p+0, 0x1.9b8p-1, -0x1.28p-14, {0x1.bf851c067555fp-3, -0x1.c9810a959106ap-61}},
    {0x1.3f8p+0, 0x1.9ap-1, -0x1.34p-11, {0x1.c6ffbc6f00f71p-3, -0x1.8e58b2c57a4a5p-57}},
    {0x1.408p+0, 0x1.99p-1, 0x1.9p-14, {0x1.cc000c9db3c52p-3, 0x1.53d154280394fp-57}},
    {0x1.418p+0, 0x1.978p-1, -0x1.e6p-12, {0x1.d38666871f465p-3, -0x1.42ce24caf02f9p-58}},
    {0x1.428p+0, 0x1.968p-1, 0x1.84p-13, {0x1.d88e93fb2f45p-3, 0x1.affb96815e081p-57}},
    {0x1.438p+0, 0x1.95p-1, -0x1.b4p-12, {0x1.e020cc6235ab5p-3, 0x1.fea48dd7b81d1p-58}},
    {0x1.448p+0, 0x1.94p-1, 0x1.ap-13, {0x1.e530effe71012p-3, 0x1.2276041f43042p-59}},
    {0x1.458p+0, 0x1.928p-1, -0x1.d2p-12, {0x1.eccf2c8fe920ap-3, -0x1.8e8f9d590196p-58}},
    {0x1.468p+0, 0x1.918p-1, 0x1.1cp-13, {0x1.f1e75fadf9bdep-3, 0x1.d4da27c093199p-57}},
    {0x1.478p+0, 0x1.9p-1, -0x1.2p-11, {0x1.f991c6cb3b379p-3, 0x1.f665066f980a2p-57}},
    {0x1.488p+0, 0x1.8fp-1, -0x1p-18, {0x1.feb2233ea07cdp-3, 0x1.8de00938b4c4p-61}},
    {0x1.498p+0, 0x1.8ep-1, 0x1.14p-11, {0x1.01eae5626c691p-2, -0x1.18290bd2932e2p-59}},
    {0x1.4a8p+0, 0x1.8c8p-1, -0x1.ccp-13, {0x1.05c8be0d9635ap-2, 0x1.e38ef996b0c96p-58}},
    {0x1.4b8p+0, 0x1.8b8p-1, 0x1.22p-12, {0x1.085eb8f8ae797p-2, 0x1.513f45fe7a977p-56}},
    {0x1.4c8p+0, 0x1.8ap-1, -0x1.0cp-11, {0x1.0c42d676162e3p-2, 0x1.162c79d5d11eep-58}},
    {0x1.4d8p+0, 0x1.89p-1, -0x1.ap-15, {0x1.0edd060b78081p-2, -0x1.92b49ef282b09p-57}},
    {0x1.4e8p+0, 0x1.88p-1, 0x1.ap-12, {0x1.1178e8227e47cp-2, -0x1.0e63a5f01c691p-57}},
    {0x1.4f8p+0, 0x1.868p-1, -0x1.dap-12, {0x1.1565eed455fc3p-2, 0x1.4a4092a8bb5ep-58}},
    {0x1.508p+0, 0x1.858p-1, -0x1.5p-15, {0x1.180618ef18adfp-2, 0x1.003792c71a98p-56}},
    {0x1.518p+0, 0x1.848p-1, 0x1.76p-12, {0x1.1aa7fd638d33fp-2, -0x1.f569e908600b2p-57}},
    {0x1.528p+0, 0x1.83p-1, -0x1.22p-11, {0x1.1e9e1678899f4p-2, 0x1.512c3749a1e4ep-56}},
    {0x1.538p+0, 0x1.82p-1, -0x1.9p-13, {0x1.214456d0eb8d4p-2, 0x1.f7ae91aeba60ap-57}},
    {0x1.548p+0, 0x1.81p-1, 0x1.48p-13, {0x1.23ec5991eba49p-2, 0x1.bb75d1addf87p-60}},
    {0x1.558p+0, 0x1.8p-1, 0x1p-11, {0x1.269621134db92p-2, 0x1.e0efadd9db02bp-56}},
    {0x1.568p+0, 0x1.7e8p-1, -0x1.07p-11, {0x1.2a982269a3dbfp-2, 0x1.38d546bd18905p-56}},
    {0x1.578p+0, 0x1.7d8p-1, -0x1.acp-13, {0x1.2d46602adcceep-2, 0x1.7911955f3520fp-56}},
    {0x1.588p+0, 0x1.7c8p-1, 0x1.48p-14, {0x1.2ff66b04ea9d4p-2, 0x1.2dabe191d1c94p-56}},
    {0x1.598p+0, 0x1.7b8p-1, 0x1.6ap-12, {0x1.32a84565120a8p-2, -0x1.b5fb19428a75ep-57}},
    {0x1.5a8p+0, 0x1.7a8p-1, 0x1.39p-11, {0x1.355bf1bd82c8bp-2, -0x1.9b8964f0e80dcp-57}},
    {0x1.5b8p+0, 0x1.79p-1, -0x1.02p-11, {0x1.396ce359bbf54p-2, -0x1.ce2b31b31e8bp-58}},
    {0x1.5c8p+0, 0x1.78p-1, -0x1.2p-12, {0x1.3c25277333184p-2, -0x1.2ad27e50a8ec6p-56}},
    {0x1.5d8p+0, 0x1.77p-1, -0x1.3p-14, {0x1.3edf463c1683ep-2, 0x1.83d680d3c1084p-56}},
    {0x1.5e8p+0, 0x1.76p-1, 0x1.ep-14, {0x1.419b423d5e8c7p-2, 0x1.0dbb243827392p-57}},
    {0x1.5f8p+0, 0x1.75p-1, 0x1.2cp-12, {0x1.44591e0539f49p-2, -0x1.2b125247b0fa5p-56}},
    {0x1.608p+0, 0x1.74p-1, 0x1.dp-12, {0x1.4718dc271c41bp-2, 0x1.8fb4c14c56eefp-60}},
    {0x1.618p+0, 0x1.73p-1, 0x1.32p-11, {0x1.49da7f3bcc41fp-2, -0x1.9964a168ccacap-57}},
    {0x1.628p+0, 0x1.718p-1, -0x1.51p-11, {0x1.4e0086dd8bacap-2, 0x1.6d5e1bb877c2ep-56}},
    {0x1.638p+0, 0x1.708p-1, -0x1.19p-11, {0x1.50c6f1d11b97cp-2, 0x1.94817d83d3edp-56}},
    {0x1.648p+0, 0x1.6f8p-1, -0x1.d2p-12, {0x1.538f4af8f72fep-2, -0x1.fe8dd55c19315p-56}},
    {0x1.658p+0, 0x1.6e8p-1, -0x1.82p-12, {0x1.565995069514cp-2, 0x1.7f4aeb71dce6p-56}},
    {0x1.668p+0, 0x1.6d8p-1, -0x1.42p-12, {0x1.5925d2b112a59p-2, 0x1.4b0b52198dbd9p-61}},
    {0x1.678p+0, 0x1.6c8p-1, -0x1.12p-12, {0x1.5bf406b543db2p-2, -0x1.1f5b44c0df7e7p-60}},
    {0x1.688p+0, 0x1.6b8p-1, -0x1.e4p-13, {0x1.5ec433d5c35aep-2, -0x1.cbdbac5d0228ep-57}},
    {0x1.698p+0, 0x1.6a8p-1, -0x1.c4p-13, {0x1.61965cdb02c1fp-2, -0x1.5ac078911cb74p-58}},
    {0x1.6a8p-1, 0x1.698p+0, -0x1.c4p-13, {-0x1.615ddb4bec13cp-2, -0x1.f2a42f012c6e2p-56}},
    {0x1.6b8p-1, 0x1.688p+0, -0x1.e4p-13, {-0x1.5e87b20c2954ap-2, 0x1.738446382fc51p-59}},
    {0x1.6c8p-1, 0x1.678p+0, -0x1.12p-12, {-0x1.5baf846aa1b19p-2, -0x1.17078c05bf27dp-56}},
    {0x1.6d8p-1, 0x1.668p+0, -0x1.42p-12, {-0x1.58d54f86e02f2p-2, -0x1.f30a795214b66p-57}},
    {0x1.6e8p-1, 0x1.658p+0, -0x1.82p-12, {-0x1.55f9107a43ee2p-2, 0x1.91de37d2989eep-56}},
    {0x1.6f8p-1, 0x1.648p+0, -0x1.d2p-12, {-0x1.531ac457ee77ep-2, -0x1.dbec98a8071bdp-59}},
    {0x1.708p-1, 0x1.638p+0, -0x1.19p-11, {-0x1.503a682cb1cb3p-2, 0x1.91e2df36b99dep-58}},
    {0x1.718p-1, 0x1.628p+0, -0x1.51p-11, {-0x1.4d57f8fefe27fp-2, -0x1.267fd06868642p-57}},
    {0x1.728p-1, 0x1.62p+0, 0x1.54p-11, {-0x1.4be5f957778a1p-2, 0x1.259b35b04813dp-57}},
    {0x1.738p-1, 0x1.61p+0, 0x1.0ep-11, {-0x1.49006804009d1p-2, 0x1.9ffc341f177dcp-57}},
    {0x1.748p-1, 0x1.6p+0, 0x1.8p-12, {-0x1.4618bc21c5ec2p-2, -0x1.f42decdeccf1dp-56}},
    {0x1.758p-1, 0x1.5fp+0, 0x1.a8p-13, {-0x1.432ef2a04e814p-2, 0x1.29931715ac903p-56}},
    {0x1.768p-1, 0x1.5ep+0, 0x1.8p-16, {-0x1.404308686a7e4p-2, 0x1.0bcfb6082ce6dp-56}},
    {0x1.778p-1, 0x1.5dp+0, -0x1.68p-13, {-0x1.3d54fa5c1f71p-2, 0x1.e3265c6a1c98dp-56}},
    {0x1.788p-1, 0x1.5cp+0, -0x1.9p-12, {-0x1.3a64c556945eap-2, 0x1.c68651945f97cp-57}},
    {0x1.798p-1, 0x1.5bp+0, -0x1.3ep-11, {-0x1.3772662bfd85bp-2, 0x1.b5629d8117de7p-59}},
    {0x1.7a8p-1, 0x1.5a8p+0, 0x1.39p-11, {-0x1.35f865c93293ep-2, -0x1.0d8af2d5b0557p-59}},
    {0x1.7b8p-1, 0x1.598p+0, 0x1.6ap-12, {-0x1.3302c16586588p-2, -0x1.7dc2a3e08aa16p-56}},
    {0x1.7c8p-1, 0x1.588p+0, 0x1.48p-14, {-0x1.300aead06350cp-2, 0x1.52e91406a8a04p-57}},
    {0x1.7d8p-1, 0x1.578p+0, -0x1.acp-13, {-0x1.2d10dec508583p-2, -0x1.87dc220d4d94cp-58}},
    {0x1.7e8p-1, 0x1.568p+0, -0x1.07p-11, {-0x1.2a1499f762bc9p-2, -0x1.02b831548f4a6p-58}},
    {0x1.7f8p-1, 0x1.56p+0, 0x1.54p-11, {-0x1.2895a13de86a3p-2, -0x1.7ad24c13f040ep-56}},
    {0x1.808p-1, 0x1.55p+0, 0x1.54p-12, {-0x1.2596010df763ap-2, 0x1.0f76c57075e9ep-58}},
    {0x1.818p-1, 0x1.54p+0, -0x1p-16, {-0x1.22941fbcf7966p-2, 0x1.76f5eb09628afp-56}},
    {0x1.828p-1, 0x1.53p+0, -0x1.84p-12, {-0x1.1f8ff9e48a2f3p-2, 0x1.c9fdf9a0c4b07p-56}},
    {0x1.838p-1, 0x1.528p+0, 0x1.83p-11, {-0x1.1e0d0c33716bep-2, -0x1.e55361a93fe61p-57}},
    {0x1.848p-1, 0x1.518p+0, 0x1.76p-12, {-0x1.1b05791f07b49p-2, 0x1.466dc55e2d052p-56}},
    {0x1.858p-1, 0x1.508p+0, -0x1.5p-15, {-0x1.17fb98e15095dp-2, -0x1.7458b5d97ba9dp-56}},
    {0x1.868p-1, 0x1.4f8p+0, -0x1.dap-12, {-0x1.14ef67f88685ap-2, -0x1.66880da1b13e4p-58}},
    {0x1.878p-1, 0x1.4fp+0, 0x1.42p-11, {-0x1.136870293a8bp-2, -0x1.7b66298edd24ap-56}},
    {0x1.888p-1, 0x1.4ep+0, 0x1.7p-13, {-0x1.1058bf9ae4ad5p-2, -0x1.89fa0ab4cb31dp-58}},
    {0x1.898p-1, 0x1.4dp+0, -0x1.24p-12, {-0x1.0d46b579ab74bp-2, -0x1.03ec81c3cbd92p-57}},
    {0x1.8a8p-1, 0x1.4cp+0, -0x1.88p-11, {-0x1.0a324e27390e3p-2, -0x1.7dcfde8061c03p-56}},
    {0x1.8b8p-1, 0x1.4b8p+0, 0x1.22p-12, {-0x1.08a73667c57afp-2, -0x1.d40c5a328e6c6p-60}},
    {0x1.8c8p-1, 0x1.4a8p+0, -0x1.ccp-13, {-0x1.058f3c703ebc6p-2, 0x1.9af348dab5c3cp-58}},
    {0x1.8d8p-1, 0x1.498p+0, -0x1.7fp-11, {-0x1.0274dc16c232fp-2, -0x1.e89cf835c278p-57}},
    {0x1.8e8p-1, 0x1.49p+0, 0x1.14p-12, {-0x1.00e6c45ad501dp-2, 0x1.cb9568ff6feadp-57}},
    {0x1.8f8p-1, 0x1.48p+0, -0x1.2p-12, {-0x1.fb9186d5e3e2bp-3, 0x1.caaae64f21acbp-57}},
    {0x1.908p-1, 0x1.478p+0, 0x1.6fp-11, {-0x1.f871b28955045p-3, -0x1.4ad6c8812d31ap-63}},
    {0x1.918p-1, 0x1.468p+0, 0x1.1cp-13, {-0x1.f22e5e72f105dp-3, -0x1.61d7d037c1899p-57}},
    {0x1.928p-1, 0x1.458p+0, -0x1.d2p-12, {-0x1.ebe61f4dd7b0bp-3, 0x1.4cc3f7293285cp-59}},
    {0x1.938p-1, 0x1.45p+0, 0x1.06p-11, {-0x1.e8c0252aa5a6p-3, 0x1.6e03a39bfc89bp-59}},
    {0x1.948p-1, 0x1.44p+0, -0x1.cp-14, {-0x1.e27076e2af2e6p-3, 0x1.61578001e0162p-59}},
    {0x1.958p-1, 0x1.43p+0, -0x1.7ep-11, {-0x1.dc1bca0abec7dp-3, -0x1.834c51998b6fcp-57}},
    {0x1.968p-1, 0x1.428p+0, 0x1.84p-13, {-0x1.d8ef91af31d5ep-3, 0x1.7f0d931e0e2cap-60}},
    {0x1.978p-1, 0x1.418p+0, -0x1.e6p-12, {-0x1.d293581b6b3e7p-3, 0x1.c04a2aa97ac8ep-58}},
    {0x1.988p-1, 0x1.41p+0, 0x1.c4p-12, {-0x1.cf6354e09c5dcp-3, -0x1.239a07d55b695p-57}},
    {0x1.998p-1, 0x1.4p+0, -0x1p-12, {-0x1.c8ff7c79a9a22p-3, 0x1.4f689f8434012p-57}},
    {0x1.9a8p-1, 0x1.3f8p+0, 0x1.4bp-11, {-0x1.c5cba543ae425p-3, 0x1.62134bab038d8p-57}},
    {0x1.9b8p-1, 0x1.3e8p+0, -0x1.28p-14, {-0x1.bf601bb0e44e2p-3, 0x1.56b83c874aaf4p-57}},
    {0x1.9c8p-1, 0x1.3ep+0, 0x1.9cp-11, {-0x1.bc286742d8cd6p-3, -0x1.4fce744870f55p-58}},
    {0x1.9d8p-1, 0x1.3dp+0, 0x1.ep-15, {-0x1.b5b519e8fb5a4p-3, -0x1.ba27fdc19e1ap-57}},
    {0x1.9e8p-1, 0x1.3cp+0, -0x1.68p-11, {-0x1.af3c94e80bff3p-3, 0x1.398cff3641985p-58}},
    {0x1.9f8p-1, 0x1.3b8p+0, 0x1.24p-13, {-0x1.abfe5ae46124cp-3, 0x1.ea72be27390fp-57}},
    {0x1.a08p-1, 0x1.3a8p+0, -0x1.4bp-11, {-0x1.a57df28244dcdp-3, 0x1.b9af132a24e39p-59}},
    {0x1.a18p-1, 0x1.3ap+0, 0x1.7p-13, {-0x1.a23bc1fe2b563p-3, -0x1.93711b07a998cp-59}},
    {0x1.a28p-1, 0x1.39p+0, -0x1.46p-11, {-0x1.9bb362e7dfb83p-3, -0x1.575e31f003e0cp-57}},
    {0x1.a38p-1, 0x1.388p+0, 0x1.5cp-13, {-0x1.986d3228180cap-3, 0x1.2a6c8af000189p-58}},
    {0x1.a48p-1, 0x1.378p+0, -0x1.59p-11, {-0x1.91dcc8c340bdep-3, -0x1.aaf77bfd17182p-58}},
    {0x1.a58p-1, 0x1.37p+0, 0x1.dp-14, {-0x1.8e928de886d41p-3, 0x1.569d851a5677p-57}},
    {0x1.a68p-1, 0x1.36p+0, -0x1.84p-11, {-0x1.87fa06520c911p-3, 0x1.bf7fdbfa08d9ap-57}},
    {0x1.a78p-1, 0x1.358p+0, 0x1.4p-17, {-0x1.84abb75865139p-3, -0x1.5482c750b9638p-58}},
    {0x1.a88p-1, 0x1.35p+0, 0x1.8ap-11, {-0x1.815c0a14357ebp-3, 0x1.4be48073a0564p-58}},
    {0x1.a98p-1, 0x1.34p+0, -0x1.2p-13, {-0x1.7ab890210d909p-3, -0x1.be36b2d6a0608p-59}},
    {0x1.aa8p-1, 0x1.338p+0, 0x1.33p-11, {-0x1.7764c128f2127p-3, -0x1.240d1e78f44cep-57}},
    {0x1.ab8p-1, 0x1.328p+0, -0x1.5ap-12, {-0x1.70b8f97a1aa75p-3, -0x1.93daa56fbafd6p-58}},
    {0x1.ac8p-1, 0x1.32p+0, 0x1.88p-12, {-0x1.6d60fe719d21dp-3, 0x1.caae268ecd179p-57}},
    {0x1.ad8p-1, 0x1.31p+0, -0x1.2ap-11, {-0x1.66acd4272ad51p-3, 0x1.0900e4e1ea8b2p-58}},
    {0x1.ae8p-1, 0x1.308p+0, 0x1.e8p-14, {-0x1.6350a28aaa758p-3, 0x1.3f547e9c51633p-57}},
    {0x1.af8p-1, 0x1.3p+0, 0x1.ap-11, {-0x1.5ff3070a793d4p-3, 0x1.bc60efafc6f6ep-58}},
    {0x1.b08p-1, 0x1.2fp+0, -0x1.88p-13, {-0x1.59338d9982086p-3, 0x1.65d22aa8ad7cfp-58}},
    {0x1.b18p-1, 0x1.2e8p+0, 0x1.eep-12, {-0x1.55d1ad4232d6fp-3, 0x1.ac8966e060839p-58}},
    {0x1.b28p-1, 0x1.2d8p+0, -0x1.19p-11, {-0x1.4f099f4a230b2p-3, -0x1.a0a02a1b24794p-61}},
    {0x1.b38p-1, 0x1.2dp+0, 0x1.bp-14, {-0x1.4ba36f39a55e5p-3, -0x1.68981bcc36756p-57}},
    {0x1.b48p-1, 0x1.2c8p+0, 0x1.81p-11, {-0x1.483bccce6e3ddp-3, -0x1.29391fb1b4b22p-57}},
    {0x1.b58p-1, 0x1.2b8p+0, -0x1.46p-12, {-0x1.41682bf727bcp-3, 0x1.1c207e127261bp-59}},
    {0x1.b68p-1, 0x1.2bp+0, 0x1.3cp-12, {-0x1.3dfc2b0ecc62ap-3, 0x1.ab3a8e7d81017p-58}},
    {0x1.b78p-1, 0x1.2ap+0, -0x1.94p-11, {-0x1.371fc201e8f74p-3, -0x1.de6cb62af18ap-58}},
    {0x1.b88p-1, 0x1.298p+0, -0x1.74p-13, {-0x1.33af575770e4fp-3, -0x1.9945fce5491eap-57}},
    {0x1.b98p-1, 0x1.29p+0, 0x1.acp-12, {-0x1.303d718e47fd3p-3, 0x1.6b9c7d96091fap-63}},
    {0x1.ba8p-1, 0x1.28p+0, -0x1.7p-11, {-0x1.29552f81ff523p-3, -0x1.301771c407dbfp-57}},
    {0x1.bb8p-1, 0x1.278p+0, -0x1.1cp-13, {-0x1.25ded0abc6ad2p-3, 0x1.eac3a26edd19cp-58}},
    {0x1.bc8p-1, 0x1.27p+0, 0x1.bcp-12, {-0x1.2266f190a5acbp-3, -0x1.f547bf1809e88p-57}},
    {0x1.bd8p-1, 0x1.26p+0, -0x1.7cp-11, {-0x1.1b72ad52f67ap-3, -0x1.483023472cd74p-58}},
    {0x1.be8p-1, 0x1.258p+0, -0x1.84p-13, {-0x1.17f6458fca611p-3, 0x1.4bdb0dc8fdffap-63}},
    {0x1.bf8p-1, 0x1.25p+0, 0x1.6cp-12, {-0x1.14785846742acp-3, -0x1.a28813e3a7f07p-57}},
    {0x1.c08p-1, 0x1.24p+0, -0x1.b8p-11, {-0x1.0d77e7cd08e59p-3, -0x1.9a5dc5e9030acp-57}},
    {0x1.c18p-1, 0x1.238p+0, -0x1.56p-12, {-0x1.09f561ee719c3p-3, -0x1.f51d505cb0b76p-58}},
    {0x1.c28p-1, 0x1.23p+0, 0x1.78p-13, {-0x1.0671512ca596ep-3, -0x1.50c647eb86499p-58}},
    {0x1.c38p-1, 0x1.228p+0, 0x1.63p-11, {-0x1.02ebb42bf3d4bp-3, 0x1.f4b9c01cb92c6p-59}},
    {0x1.c48p-1, 0x1.218p+0, -0x1.25p-11, {-0x1.f7b79fec37ddfp-4, 0x1.87e897ed01783p-59}},
    {0x1.c58p-1, 0x1.21p+0, -0x1.5p-14, {-0x1.f0a30c01162a6p-4, -0x1.85f325c5bbacdp-58}},
    {0x1.c68p-1, 0x1.208p+0, 0x1.9ap-12, {-0x1.e98b549671467p-4, -0x1.d227143a5a998p-58}},
    {0x1.c78p-1, 0x1.2p+0, 0x1.cp-11, {-0x1.e27076e2af2e6p-4, 0x1.61578001e0162p-60}},
    {0x1.c88p-1, 0x1.1fp+0, -0x1.c4p-12, {-0x1.d4313d66cb35dp-4, -0x1.790dd951d90fap-58}},
    {0x1.c98p-1, 0x1.1e8p+0, 0x1.cp-17, {-0x1.cd0cdbf8c13e1p-4, -0x1.36d4375d0c271p-58}},
    {0x1.ca8p-1, 0x1.1ep+0, 0x1.d8p-12, {-0x1.c5e548f5bc743p-4, -0x1.5d617ef8161b1p-60}},
    {0x1.cb8p-1, 0x1.1dp+0, -0x1.cap-11, {-0x1.b78c82bb0eda1p-4, -0x1.0878cf0327e21p-61}},
    {0x1.cc8p-1, 0x1.1c8p+0, -0x1.dep-12, {-0x1.b05b49bee43fep-4, -0x1.160c7c252f298p-58}},
    {0x1.cd8p-1, 0x1.1cp+0, -0x1.8p-15, {-0x1.a926d3a4ad563p-4, -0x1.942f48aa70ea9p-58}},
    {0x1.ce8p-1, 0x1.1b8p+0, 0x1.76p-12, {-0x1.a1ef1d8061cd4p-4, -0x1.76df97bcb177fp-60}},
    {0x1.cf8p-1, 0x1.1bp+0, 0x1.8ap-11, {-0x1.9ab42462033adp-4, 0x1.2099e1c184e8ep-59}},
    {0x1.d08p-1, 0x1.1ap+0, -0x1.4cp-11, {-0x1.8c345d6319b21p-4, 0x1.4a697ab3424a9p-61}},
    {0x1.d18p-1, 0x1.198p+0, -0x1.0ep-12, {-0x1.84ef898e8282ap-4, -0x1.96dcb441b9227p-59}},
    {0x1.d28p-1, 0x1.19p+0, 0x1.dp-14, {-0x1.7da766d7b12cdp-4, 0x1.eeedfcdd94131p-58}},
    {0x1.d38p-1, 0x1.188p+0, 0x1.eep-12, {-0x1.765bf23a6be13p-4, -0x1.0ff28ef6a592fp-58}},
    {0x1.d48p-1, 0x1.18p+0, 0x1.bp-11, {-0x1.6f0d28ae56b4cp-4, 0x1.906d99184b992p-58}},
    {0x1.d58p-1, 0x1.17p+0, -0x1.46p-11, {-0x1.60658a93750c4p-4, 0x1.388458ec21b6ap-58}},
    {0x1.d68p-1, 0x1.168p+0, -0x1.2ep-12, {-0x1.590cafdf01c28p-4, -0x1.3d5c8aaea76d2p-58}},
    {0x1.d78p-1, 0x1.16p+0, 0x1.4p-15, {-0x1.51b073f06183fp-4, -0x1.a49e39a1a8be4p-58}},
    {0x1.d88p-1, 0x1.158p+0, 0x1.76p-12, {-0x1.4a50d3aa1b04p-4, -0x1.ecf768c1dd57bp-61}},
    {0x1.d98p-1, 0x1.15p+0, 0x1.5ep-11, {-0x1.42edcbea646fp-4, -0x1.ddd4f935996c9p-59}},
    {0x1.da8p-1, 0x1.14p+0, -0x1.b8p-11, {-0x1.341d7961bd1d1p-4, 0x1.b599f227becbbp-58}},
    {0x1.db8p-1, 0x1.138p+0, -0x1.1fp-11, {-0x1.2cb0283f5de1fp-4, 0x1.d359a8fde8adep-60}},
    {0x1.dc8p-1, 0x1.13p+0, -0x1.14p-12, {-0x1.253f62f0a1417p-4, 0x1.c125963fc4cfdp-62}},
    {0x1.dd8p-1, 0x1.128p+0, 0x1.cp-17, {-0x1.1dcb263db1944p-4, -0x1.3d7a7a2605718p-58}},
    {0x1.de8p-1, 0x1.12p+0, 0x1.28p-12, {-0x1.16536eea37ae1p-4, 0x1.79da3e8c22cdap-60}},
    {0x1.df8p-1, 0x1.118p+0, 0x1.1dp-11, {-0x1.0ed839b5526fep-4, -0x1.7256ea8988a68p-61}},
    {0x1.e08p-1, 0x1.11p+0, 0x1.a2p-11, {-0x1.075983598e471p-4, -0x1.80da5333c45b8p-59}},
    {0x1.e18p-1, 0x1.1p+0, -0x1.ap-11, {-0x1.f0a30c01162a6p-5, -0x1.85f325c5bbacdp-59}},
    {0x1.e28p-1, 0x1.0f8p+0, -0x1.25p-11, {-0x1.e19070c276016p-5, 0x1.19918a7a17dc1p-59}},
    {0x1.e38p-1, 0x1.0fp+0, -0x1.5cp-12, {-0x1.d276b8adb0b52p-5, -0x1.1e3c53257fd47p-61}},
    {0x1.e48p-1, 0x1.0e8p+0, -0x1.d8p-14, {-0x1.c355dd0921f2dp-5, 0x1.9b2a03e3be3a7p-60}},
    {0x1.e58p-1, 0x1.0ep+0, 0x1.ap-14, {-0x1.b42dd711971bfp-5, 0x1.eb9759c130499p-60}},
    {0x1.e68p-1, 0x1.0d8p+0, 0x1.3ep-12, {-0x1.a4fe9ffa3d235p-5, 0x1.28100a49366b4p-62}},
    {0x1.e78p-1, 0x1.0dp+0, 0x1.06p-11, {-0x1.95c830ec8e3ebp-5, -0x1.f5a0e80520bf2p-59}},
    {0x1.e88p-1, 0x1.0c8p+0, 0x1.69p-11, {-0x1.868a83083f6cfp-5, 0x1.d09a5634943dbp-61}},
    {0x1.e98p-1, 0x1.0cp+0, 0x1.c8p-11, {-0x1.77458f632dcfcp-5, -0x1.18d3ca87b9296p-59}},
    {0x1.ea8p-1, 0x1.0bp+0, -0x1.b2p-11, {-0x1.58a5bafc8e4d5p-5, 0x1.ce55c2b4e2b72p-59}},
    {0x1.eb8p-1, 0x1.0a8p+0, -0x1.5dp-11, {-0x1.494acc34d911cp-5, -0x1.e295bf491ccc5p-59}},
    {0x1.ec8p-1, 0x1.0ap+0, -0x1.0cp-11, {-0x1.39e87b9febd6p-5, 0x1.5bfa937f551bbp-59}},
    {0x1.ed8p-1, 0x1.098p+0, -0x1.7ep-12, {-0x1.2a7ec2214e873p-5, -0x1.8856e9c01e6ddp-61}},
    {0x1.ee8p-1, 0x1.09p+0, -0x1.d8p-13, {-0x1.1b0d98923d98p-5, 0x1.e9ae889bac481p-60}},
    {0x1.ef8p-1, 0x1.088p+0, -0x1.88p-14, {-0x1.0b94f7c196176p-5, -0x1.da43f761f4dc4p-59}},
    {0x1.f08p-1, 0x1.08p+0, 0x1p-15, {-0x1.f829b0e7833p-6, -0x1.33e3f04f1ef23p-60}},
    {0x1.f18p-1, 0x1.078p+0, 0x1.34p-13, {-0x1.d91a66c543cc4p-6, 0x1.d34e608cbdaabp-62}},
    {0x1.f28p-1, 0x1.07p+0, 0x1.0cp-12, {-0x1.b9fc027af9198p-6, 0x1.0ae69229dc868p-64}},
    {0x1.f38p-1, 0x1.068p+0, 0x1.76p-12, {-0x1.9ace7551cc514p-6, -0x1.3409c1df8167fp-60}},
    {0x1.f48p-1, 0x1.06p+0, 0x1.d8p-12, {-0x1.7b91b07d5b11bp-6, 0x1.5b602ace3a51p-60}},
    {0x1.f58p-1, 0x1.058p+0, 0x1.19p-11, {-0x1.5c45a51b8d389p-6, 0x1.b10b6c3ec21b4p-60}},
    {0x1.f68p-1, 0x1.05p+0, 0x1.42p-11, {-0x1.3cea44346a575p-6, 0x1.0cb5a902b3a1cp-62}},
    {0x1.f78p-1, 0x1.048p+0, 0x1.67p-11, {-0x1.1d7f7eb9eebe7p-6, 0x1.d41fe63d2dbf9p-61}},
    {0x1.f88p-1, 0x1.04p+0, 0x1.88p-11, {-0x1.fc0a8b0fc03e4p-7, 0x1.83092c59642a1p-62}},
    {0x1.f98p-1, 0x1.038p+0, 0x1.a5p-11, {-0x1.bcf712c74384cp-7, 0x1.f6842688f499ap-62}},
    {0x1.fa8p-1, 0x1.03p+0, 0x1.bep-11, {-0x1.7dc475f810a77p-7, 0x1.16d7687d3df21p-62}},
    {0x1.fb8p-1, 0x1.028p+0, 0x1.d3p-11, {-0x1.3e7295d25a7d9p-7, 0x1.ff29a11443a06p-65}},
    {0x1.fc8p-1, 0x1.02p+0, 0x1.e4p-11, {-0x1.fe02a6b106789p-8, 0x1.e44b7e3711ebfp-67}},
    {0x1.fd8p-1, 0x1.018p+0, 0x1.f1p-11, {-0x1.7ee11ebd82e94p-8, 0x1.61e96e2fc5d9p-62}},
    {0x1.fe8p-1, 0x1.01p+0, 0x1.fap-11, {-0x1.ff00aa2b10bcp-9, -0x1.2821ad5a6d353p-63}},
    {0x1p+0, 0x1p+0, 0.0, {0.0, 0.0}},
};

// ln 2 in two parts, the first of 42 bits so that e·hi is exact for every exponent.
constexpr Pair kLn2 = {0x1.62e42fefa38p-1, 0x1.ef35793c7673p-45};
constexpr Pair kInverseLn10 = {0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57};

// ln x as a pair, for x positive and finite; within about 2^-70 of ln x relative to its size.
Pair LogPair(double x) {
    int exponentBias = 0;
    if (x < 0x1p-1022) {  // subnormal: scaled into the normal range first
        x *= 0x1p54;
        exponentBias = -54;
    }
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const int row = static_cast<int>((bits >> 44) & 0xff);
    const int folded = row >= kFoldedFromRow ? 1 : 0;
    const int exponent = static_cast<int>(bits >> 52) - 1023 + folded + exponentBias;
    const double m = std::bit_cast<double>((bits & 0x000fffffffffffffULL) |
                                           static_cast<std::uint64_t>(1023 - folded) << 52);
    const LogRow& t = kLogRows[row];
    const Pair z = TwoSum(t.offset, (m - t.centre) * t.reciprocal);

    // ln(1 + z) = z − z²/2 + z³/3 − …; terms from z⁹ on fall below 2^-75 of z. The cubic and
    // higher terms in Estrin's order, the parts that do not wait for z added first.
    const double h = z.hi;
    const Pair square = TwoProduct(h, h);
    const double h2 = square.hi;
    const double series = h * h2 *
                          ((1.0 / 3 - h * (1.0 / 4)) + h2 * (1.0 / 5 - h * (1.0 / 6)) +
                           h2 * h2 * (1.0 / 7 - h * (1.0 / 8)));
    const double e = exponent;
    const Pair lead = TwoSum(e * kLn2.hi, t.logOfInverse.hi);
    const Pair near = FastTwoSum(h, -0.5 * h2);
    const Pair sum = TwoSum(lead.hi, near.hi);
    const double low = e * kLn2.lo + t.logOfInverse.lo + lead.lo + (z.lo - h * z.lo) -
                       0.5 * square.lo + near.lo + sum.lo + series;
    return {sum.hi, low};
}

// 2^(j/128) as pairs.
constexpr Pair kExpRows[128] = {
    {0x1p+0, 0.0},
    {0x1.0163da9fb3335p+0, 0x1.b61299ab8cdb7p-54},
    {0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56},
    {0x1.04315e86e7f85p+0, -0x1.0a31c1977c96ep-54},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0706b29ddf6dep+0, -0x1.c91dfe2b13c27p-55},
    {0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57},
    {0x1.09e3ecac6f383p+0, 0x1.1487818316136p-54},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.0cc922b7247f7p+0, 0x1.01edc16e24f71p-54},
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59},
    {0x1.0fb66affed31bp+0, -0x1.b9bedc44ebd7bp-57},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.12abdc06c31ccp+0, -0x1.1b514b36ca5c7p-58},
    {0x1.1429aaea92dep+0, -0x1.32fbf9af1369ep-54},
    {0x1.15a98c8a58e51p+0, 0x1.2406ab9eeab0ap-55},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.18af9388c8deap+0, -0x1.11023d1970f6cp-54},
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55},
    {0x1.1bbe084045cd4p+0, -0x1.95386352ef607p-54},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.1ed5022fcd91dp+0, -0x1.1df98027bb78cp-54},
    {0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55},
    {0x1.21f49917ddc96p+0, 0x1.2a97e9494a5eep-55},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.251ce4fb2a63fp+0, 0x1.ac155bef4f4a4p-55},
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55},
    {0x1.284dfe1f56381p+0, -0x1.a4c3a8c3f0d7ep-54},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.2b87fd0dad99p+0, -0x1.10adcd6381aa4p-59},
    {0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54},
    {0x1.2ecafa93e2f56p+0, 0x1.1ca0f45d52383p-56},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.32170fc4cd831p+0, 0x1.a9ce78e18047cp-55},
    {0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54},
    {0x1.356c55f929ff1p+0, -0x1.b5cee5c4e4628p-55},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.38cae6d05d866p+0, -0x1.e958d3c9904bdp-54},
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56},
    {0x1.3c32dc313a8e5p+0, -0x1.efff8375d29c3p-54},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.3fa4504ac801cp+0, -0x1.7d023f956f9f3p-54},
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58},
    {0x1.431f5d950a897p+0, -0x1.1c7dde35f7999p-55},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80dp-59},
    {0x1.46a41ed1d0057p+0, 0x1.c944bd1648a76p-54},
    {0x1.486a2b5c13cdp+0, 0x1.3c1a3b69062fp-56},
    {0x1.4a32af0d7d3dep+0, 0x1.9cb62f3d1be56p-54},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.4dcb299fddd0dp+0, 0x1.8ecdbbc6a7833p-54},
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54},
    {0x1.516daa2cf6642p+0, -0x1.f768569bd93efp-55},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.551a4ca5d920fp+0, -0x1.d689cefede59bp-55},
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54},
    {0x1.58d12d497c7fdp+0, 0x1.295e15b9a1de8p-55},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.5c9268a5946b7p+0, 0x1.c4b1b816986a2p-60},
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54},
    {0x1.605e1b976dc09p+0, -0x1.3e2429b56de47p-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6434634ccc32p+0, -0x1.c483c759d8933p-55},
    {0x1.6623882552225p+0, -0x1.bb60987591c34p-54},
    {0x1.68155d44ca973p+0, 0x1.038ae44f73e65p-57},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.6c012750bdabfp+0, -0x1.2895667ff0b0dp-56},
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57},
    {0x1.6ff7df9519484p+0, -0x1.83c0f25860ef6p-55},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.73f9a48a58174p+0, -0x1.0a8d96c65d53cp-54},
    {0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54},
    {0x1.780694fde5d3fp+0, 0x1.866b80a02162dp-54},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.7c1ed0130c132p+0, 0x1.f124cd1164dd6p-54},
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56},
    {0x1.80427543e1a12p+0, -0x1.27c86626d972bp-54},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.8471a4623c7adp+0, -0x1.8d684a341cdfbp-55},
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54},
    {0x1.88ac7d98a6699p+0, 0x1.994c2f37cb53ap-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.8cf3216b5448cp+0, -0x1.0d55e32e9e3aap-56},
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55},
    {0x1.9145b0b91ffc6p+0, -0x1.dd6792e582524p-54},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.95a44cbc8520fp+0, -0x1.64b7c96a5f039p-56},
    {0x1.97d829fde4e5p+0, -0x1.d185b7c1b85d1p-54},
    {0x1.9a0f170ca07bap+0, -0x1.173bd91cee632p-54},
    {0x1.9c49182a3f09p+0, 0x1.c7c46b071f2bep-56},
    {0x1.9e86319e32323p+0, 0x1.824ca78e64c6ep-56},
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54},
    {0x1.a309bec4a2d33p+0, 0x1.6305c7ddc36abp-54},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.a799e1330b358p+0, 0x1.bcb7ecac563c7p-54},
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54},
    {0x1.ac36bbfd3f37ap+0, -0x1.f9234cae76cdp-55},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b0e07298db666p+0, -0x1.bdef54c80e425p-54},
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57},
    {0x1.b59728de5593ap+0, -0x1.c71dfbbba6de3p-54},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.ba5b030a1064ap+0, -0x1.efcd30e54292ep-54},
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55},
    {0x1.bf2c25bd71e09p+0, -0x1.efdca3f6b9c73p-54},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.c40ab5fffd07ap+0, 0x1.b4537e083c60ap-54},
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54},
    {0x1.c8f6d9406e7b5p+0, 0x1.1acbc48805c44p-56},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.cdf0b555dc3fap+0, -0x1.dd83b53829d72p-55},
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54},
    {0x1.d2f87080d89f2p+0, -0x1.d487b719d8578p-54},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.d80e316c98398p+0, -0x1.11ec18beddfe8p-54},
    {0x1.da9e603db3285p+0, 0x1.c2300696db532p-54},
    {0x1.dd321f301b46p+0, 0x1.2da5778f018c3p-54},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.e264614f5a129p+0, -0x1.7b627817a1496p-54},
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55},
    {0x1.e7a51fbc74c83p+0, 0x1.2d522ca0c8de2p-54},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.ecf482d8e67f1p+0, -0x1.c93f3b411ad8cp-54},
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6bp-54},
    {0x1.f252b376bba97p+0, 0x1.3a1a5bf0d8e43p-54},
    {0x1.f50765b6e454p+0, 0x1.9d3e12dd8a18bp-54},
    {0x1.f7bfdad9cbe14p+0, -0x1.dbb12d006350ap-54},
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55},
    {0x1.fd3c22b8f71f1p+0, 0x1.2eb74966579e7p-57},
};

constexpr double kStepsPerLn2 = 0x1.71547652b82fep+7;  // 128/ln 2
// ln 2/128 in two parts, the first of 35 bits so that k·hi is exact for every k used.
constexpr Pair kLn2PerStep = {0x1.62e42fef8p-8, 0x1.1cf79abc9e3b4p-43};
// Added and taken away again, it rounds to the nearest integer in the low mantissa bits.
constexpr double kRoundingShift = 0x1.8p52;
constexpr double kOverflowAbove = 0x1.62e42fefa39efp+9;    // ln of the largest double
constexpr double kUnderflowBelow = -0x1.74910d52d3052p+9;  // below ln of half the smallest

double TwoToThe(int e) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// e^(x.hi + x.lo) for |x.lo| within an ulp of x.hi: x = k·ln 2/128 + r, |r| ≤ ln 2/256, and
// e^x = 2^(k/128)·(1 + r + r²/2 + … + r⁶/720), whose first term left out is below 2^-71.
double ExpOfPair(Pair x) {
    if (!(x.hi <= kOverflowAbove)) return x.hi != x.hi ? x.hi : kInfinity;
    if (x.hi < kUnderflowBelow) return 0.0;
    const double shifted = x.hi * kStepsPerLn2 + kRoundingShift;
    const auto k = static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(shifted) -
                                             std::bit_cast<std::uint64_t>(kRoundingShift));
    const double kd = shifted - kRoundingShift;
    const Pair r = TwoSum(x.hi - kd * kLn2PerStep.hi, x.lo - kd * kLn2PerStep.lo);
    const double h = r.hi;
    const double h2 = h * h;
    const double rest = r.lo + h2 * ((1.0 / 2 + h * (1.0 / 6)) + h2 * (1.0 / 24 + h * (1.0 / 120)) +
                                     h2 * h2 * (1.0 / 720));
    const Pair& t = kExpRows[k & 127];
    const Pair lead = TwoProduct(t.hi, h);  // t·(1 + h + rest) with t·h exact
    const Pair sum = FastTwoSum(t.hi, lead.hi);
    const double value = sum.hi + (sum.lo + lead.lo + t.hi * rest + t.lo * (1.0 + h + rest));
    const int e = static_cast<int>(k >> 7);
    if (e >= -1022 && e <= 1023) return value * TwoToThe(e);
    // Near overflow or in the subnormal range: two exact-range steps.
    return e > 0 ? value * TwoToThe(e - 1) * 2.0 : value * TwoToThe(e + 1000) * 0x1p-1000;
}

double Rounded(Pair p) {
    return p.hi + p.lo;
}

// Every double from 2^52 on is an integer.
bool IsInteger(double y) {
    return !(y < 0x1p52 && y > -0x1p52) || y == static_cast<double>(static_cast<std::int64_t>(y));
}

// For an integer y: whether it is odd (only those below 2^53 can be).
bool IsOdd(double y) {
    return y < 0x1p53 && y > -0x1p53 && (static_cast<std::int64_t>(y) & 1) != 0;
}

}  // namespace

double PortableLog(double x) {
    if (!(x > 0.0)) return x == 0.0 ? -kInfinity : kNaN;
    if (x == kInfinity) return x;
    return Rounded(LogPair(x));
}

double PortableLog10(double x) {
    if (!(x > 0.0)) return x == 0.0 ? -kInfinity : kNaN;
    if (x == kInfinity) return x;
    const Pair l = LogPair(x);
    const Pair p = TwoProduct(l.hi, kInverseLn10.hi);
    return p.hi + (p.lo + l.hi * kInverseLn10.lo + l.lo * kInverseLn10.hi);
}

double PortableExp(double x) {
    return ExpOfPair({x, 0.0});
}

double PortablePow(double x, double y) {
    if (y == 0.0 || x == 1.0) return 1.0;
    if (x != x || y != y) return x + y;
    double sign = 1.0;
    if (x < 0.0) {
        if (y == kInfinity || y == -kInfinity) return x == -1.0 ? 1.0 : PortablePow(-x, y);
        if (!IsInteger(y) && x != -kInfinity) return kNaN;
        if (IsOdd(y)) sign = -1.0;
        x = -x;
    } else if (x == 0.0 && IsOdd(y)) {
        sign = std::bit_cast<std::uint64_t>(x) >> 63 ? -1.0 : 1.0;  // −0 to an odd power
    }
    if (y == kInfinity || y == -kInfinity) {
        if (x == 1.0) return 1.0;
        return (x > 1.0) == (y > 0.0) ? kInfinity : 0.0;
    }
    if (x == 0.0) return sign * (y > 0.0 ? 0.0 : kInfinity);
    if (x == kInfinity) return sign * (y > 0.0 ? kInfinity : 0.0);
    const Pair l = LogPair(x);
    const double product = y * l.hi;
    // Beyond these e^product over- or underflows, and the pair below could overflow.
    if (product > 746.0) return sign * kInfinity;
    if (product < -746.0) return sign * 0.0;
    const Pair p = TwoProduct(y, l.hi);
    return sign * ExpOfPair(FastTwoSum(p.hi, p.lo + y * l.lo));
}
