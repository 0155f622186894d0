/*
 * Numbers the standards and the gases, and sorts a standard's code into the simplified or the
 * detailed family by its range, so the order of the codes carries meaning.
 */
#pragma once

#include <array>
#include <cstdint>

// Codes are stable: they index the film-coefficient and boundary-condition tables.
enum StandardId : std::int32_t {
    GbT22476 = 0,
    Iso10292 = 1,
    En673 = 2,
    JgjT151 = 3,
    Iso15099 = 4,
    Nfrc100 = 5,
};

enum GasKind : std::int32_t {
    Air = 0,
    Argon = 1,
    Krypton = 2,
    Xenon = 3,
    SF6 = 4,
};

inline constexpr int kStandardCount = 6;
inline constexpr int kGasKindCount = 5;

// Codes 0 to 2; a simplified standard numbered outside that run would be missed.
inline constexpr bool IsSimplifiedStandard(int id) {
    return id >= GbT22476 && id <= En673;
}
inline constexpr bool IsDetailedStandard(int id) {
    return id >= JgjT151 && id <= Nfrc100;
}
inline constexpr bool IsGasKind(int kind) {
    return kind >= Air && kind <= SF6;
}
