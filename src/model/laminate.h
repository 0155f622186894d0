#pragma once

#include <array>
#include <cstdint>

// A laminated pane: glass plies bonded by interlayers, from outdoors, glass first and last.
enum InterlayerKind : std::int32_t {
    PVB = 0,
    SGP = 1,  // ionoplast
    EVA = 2,
};

inline constexpr int kInterlayerKindCount = 3;
inline constexpr int kMaxGlassPlies = 5;
inline constexpr int kMaxInterlayers = kMaxGlassPlies - 1;

// Typical conductivities from makers' data sheets, not a standard's: a unit may carry its own.
inline constexpr double kTypicalInterlayerConductivity_W_per_mK[kInterlayerKindCount] = {
    0.23,  // PVB
    0.35,  // SGP
    0.35,  // EVA
};

inline constexpr bool IsInterlayerKind(int kind) {
    return kind >= PVB && kind <= EVA;
}

// Glass ply i lies outdoors of interlayer i, and glass ply InterlayerCount is the room-side one.
// An InterlayerCount of 0 is no laminate: the pane is plain glass of its GlassThickness.
struct Laminate {
    std::int32_t InterlayerCount = 0;
    double GlassPlyThickness[kMaxGlassPlies] = {};      // mm
    std::int32_t InterlayerType[kMaxInterlayers] = {};  // InterlayerKind code
    double InterlayerThickness[kMaxInterlayers] = {};   // mm
};

// The sum of its plies from outdoors, mm.
inline double LaminateThickness(const Laminate& laminate) {
    double mm = laminate.GlassPlyThickness[0];
    for (int i = 0; i < laminate.InterlayerCount; ++i) {
        mm += laminate.InterlayerThickness[i];
        mm += laminate.GlassPlyThickness[i + 1];
    }
    return mm;
}
