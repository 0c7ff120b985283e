// The design cases of a combination beyond the simple beam: the variable
// actions placed on every set of spans, and for each placement the section's
// design actions at every checked position (the supports, then the point of
// each span's largest moment).
#pragma once

#include "calc/BeamSystem.h"
#include "calc/DesignActions.h"
#include "calc/LoadRecords.h"
#include "calc/SupportShear.h"

#include <vector>

struct TLoadCase {
    unsigned Placement = 0;
    int Position = 0;   // supports from 0, then the spans (PositionName)
    double X = 0;       // m along the beam
    TDesignActions Actions;
};

// The placements of C, in the order of a binary count from the first span:
// every non-empty set of spans, or all spans alone when C has no variable
// line load (one span: one placement).
std::vector<unsigned> Placements(const TBeamModel& Model, const TLoadsInput& Loads,
                                 const TCombination& C);

// The forces of C under Placement: its uniform loads as line loads of the
// segments, its partial and point loads (the variable ones on the segments
// of Placement); the reactions (kN, + upwards) and the support with the
// largest.
struct TPlacementForces {
    TBeamForces Z, Y;
    std::vector<double> QZ, QY; // line loads of the spans
    std::size_t MaxSupport = 0;
};
TPlacementForces PlacementForces(const TBeamModel& Model, const TLoadsInput& Loads,
                                 const TCombination& C, unsigned Placement);

// The cases of C under Placement at every position, in order: at a support
// its moment with the larger (in size) of the shear forces beside it; in a
// span its largest M_y with the shear force there, and M_z, V_y at the same
// point; with partial or point loads every place where the shear force
// changes sign, every point load and both ends of every partial load, M with
// the larger shear force beside it. F_c,90,d of every case is the
// placement's largest reaction. A post's cases (its top, its foot and the
// point of its largest M_y along the height) carry the moments of the
// eccentricity of N_d as well. With Relief, the shear at a support leaves
// out the point loads on the top within h of its edge (6.1.7(3)): V_z,d of
// that support's case is the placement's without them, and ShearSupport
// names the support.
void PlacementCases(const TBeamModel& Model, const TLoadsInput& Loads, const TCombination& C,
                    unsigned Placement, const TPlacementForces& F, std::vector<TLoadCase>& Out,
                    const TShearRelief& Relief = {});

// The largest design actions in size of C with its actions on every segment
// (the simple beam's M_y,d at midspan and V_z,d at the support, the others'
// envelope over their positions): Myd, Vzd, Mzd and Vyd of C.
void SetCombinationActions(const TBeamModel& Model, TCombination& C);

// A post's moments from the eccentricity of N_d (kN) at x from its top
// (m) of its height Length: |N_d| · e (kNm, e in mm) times 1 - x / L, or
// times 1 when constant along the height, and the shear forces, their
// slopes. They add in size to the wind's, which may blow from either side.
// All 0 beyond a post.
struct TEccentricForces {
    double My = 0, Vz = 0, Mz = 0, Vy = 0;
};
TEccentricForces EccentricForces(const TLoadsInput& Loads, double Nd, double Length, double X);

// A post's largest design actions in size of C over its checked points
// (top, foot and the largest moment along its height), the moments of the
// eccentricity included: Myd, Vzd, Mzd and Vyd of C.
void SetPostActions(const TBeamModel& Model, const TLoadsInput& Loads, TCombination& C);

// The factors of an action's line load along z and y of the section.
struct TLoadSplit {
    double Z = 1, Y = 0;
};
TLoadSplit LoadSplit(const TLoadsInput& Loads, int Action);

// The whole load of C on the member along z (kN): its line load over the
// member's length and its partial and point loads, every one in place.
double CombinationTotal(const TBeamModel& Model, const TLoadsInput& Loads, const TCombination& C);

// The model of the input's system (its spans, or the one span).
TBeamModel InputBeam(const TLoadsInput& Loads);
