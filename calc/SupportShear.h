// HRN EN 1995-1-1 6.1.7(3): a concentrated load on the top of a beam
// within h of the edge of a support does not count in the shear force
// checked beside that support (the support's reaction and the bending keep it).
#pragma once

#include "calc/BeamSystem.h"
#include "calc/LoadRecords.h"
#include "calc/TimberCalc.h"

#include <cstddef>
#include <vector>

// What the rule needs of the section and the supports: the depth h, each
// support's contact length l (mm, from the left) and whether a point load
// lies within h of its edge. Empty (H = 0) when no point load lies near any
// support, so that the rule's inputs compare equal for every such section.
struct TShearRelief {
    double H = 0;
    std::vector<double> BearingL;
    std::vector<char> Near;
    bool operator==(const TShearRelief&) const = default;
};
TShearRelief ShearRelief(const TTimberInput& In, const TBeamModel& Model);
// The resolved loads hold a point load (the rule may apply).
bool PointParts(const TLoadsInput& Loads);

// Whether X (m) lies within h of the edge of the bearing of Support (the
// edge at x_s ± l/2; a place over the bearing itself is within it), where a
// point load lies near that support.
bool NearSupportX(const TBeamModel& Model, const TShearRelief& Relief, std::size_t Support,
                  double X);
// Whether the point load Load, acting downwards along z (on the top), lies
// within h of the edge of the bearing of Support (the edge at x_s ± l/2).
bool NearSupportEdge(const TBeamModel& Model, const TShearRelief& Relief, std::size_t Support,
                     const TBeamLoad& Load, double DownZ);
