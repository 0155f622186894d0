#pragma once

#include <cstdint>

// The unit's solar gain by each family: EN 410's from the panes' absorbed shares and the
// EN 673 gas-space resistances, the detailed family's from two solves under its standard's
// summer conditions, one with the sun and one without. Codes index the results.
enum SolarRating : std::int32_t {
    GEn410 = 0,
    GJgjT151 = 1,
    GIso15099 = 2,
    ShgcNfrc200 = 3,
};

inline constexpr int kSolarRatingCount = 4;

// JGJ/T 151's shading coefficient: its g over that of 3 mm clear glass, taken as 0.87.
inline constexpr double kReferenceClearGlassSolarFactor = 0.87;

inline constexpr bool IsDetailedSolarRating(int rating) {
    return rating >= GJgjT151 && rating <= ShgcNfrc200;
}
