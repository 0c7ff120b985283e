// The figures of a calculation by number: the report's picture lines, the
// checks, the drawing code and the window all name a figure by this enum.
#pragma once

#include <cstdint>

enum TFigure : std::uint8_t {
    FigSection = 0,             // the section and its design actions
    FigTension = 1,             // tension parallel to the grain
    FigPerpTension = 2,         // tension perpendicular to the grain
    FigCompression = 3,         // compression parallel to the grain
    FigBuckling = 4,            // flexural buckling and the k_c curve
    FigBending = 5,             // bending (and lateral-torsional buckling)
    FigShear = 6,               // shear
    FigTorsion = 7,             // torsion
    FigTensionBending = 8,      // tension with bending
    FigCompressionBending = 9,  // compression with bending, with buckling
    FigTorsionShear = 10,       // torsion with shear
    FigBearing = 11,            // compression perpendicular to the grain at a support
    FigFire = 12,               // the residual section in fire
    FigDeflection = 13,         // the deflections of the loads mode
    FigSystem = 14,             // a cantilever's or continuous beam's system and M, V diagrams
    FigNotch = 15,              // a notched end support and the shear stress on h_ef
    FigLoads = 16,              // the member with its supports, overhangs and every load
};
inline constexpr int FigureCount = 17;
