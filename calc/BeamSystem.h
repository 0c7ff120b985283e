// The static system of the loads mode beyond the simple beam: a cantilever
// and a continuous beam of 2 to 5 spans on pinned supports, with constant EI.
// The forces come from the answer to a unit line load on each single span,
// worked out once (the three-moment equation); any loading of the spans is
// a sum of those answers. Units: spans in m, line loads in kN/m, moments in
// kNm, forces in kN; deflections in mm from N/mm², mm⁴ and mm².
#pragma once

#include "calc/LoadRecords.h"

#include <cstddef>
#include <string>
#include <vector>

struct TBeamModel {
    int System = SystemSimple;
    std::vector<double> Spans; // m; one for the simple beam and the cantilever
    // UnitM[k][i]: the moment at support i from a unit line load (1 kN/m) on
    // span k alone (kNm); supports 0..n. The cantilever's one support is its
    // fixed end (x = 0), its free end is at x = L.
    std::vector<std::vector<double>> UnitM;

    std::size_t SpanCount() const { return Spans.size(); }
    std::size_t SupportCount() const { return System == SystemCantilever ? 1 : Spans.size() + 1; }
    // Every span loaded: the bits 0..n-1 set.
    unsigned AllSpans() const { return (1u << Spans.size()) - 1; }
};

TBeamModel AnalyseBeam(int System, const std::vector<double>& Spans);

// The forces of line loads q[k] (kN/m) on the spans.
struct TBeamForces {
    std::vector<double> SupportM;  // kNm at each support
    std::vector<double> Reactions; // kN at each support, + upwards
};
TBeamForces BeamForces(const TBeamModel& Model, const std::vector<double>& Q);

// The moment and the shear force at x (m from the span's left support) of
// span k under the line load q of that span and the forces F.
double SpanMoment(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double Q,
                  double X);
double SpanShear(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double Q,
                 double X);
// Where span k's moment is largest in size: where its shear force is zero,
// within the span; at the span's middle without load.
double SpanMaxX(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double Q);

// The line loads of a placement: Permanent on every span, Variable added on
// the spans whose bit is set in Mask.
std::vector<double> PlacedLoads(const TBeamModel& Model, double Permanent, double Variable,
                                unsigned Mask);

// The deflection (mm) at ξ = x / L of span k under the unit loading of the
// spans in Mask (1 N/mm on each): its bending part for E·I = 1 N·mm² and its
// shear part for G·A = 1 N. The shear part at x is 1,2 · (M(x) − the straight
// line between the span's support moments) / (G·A). The cantilever's at its
// free end (ξ = 1): L⁴/8 and 1,2·L²/2.
struct TUnitDeflection {
    double Bending = 0;
    double Shear = 0;
};
TUnitDeflection UnitDeflection(const TBeamModel& Model, std::size_t Span, unsigned Mask, double Xi);

// "ležaj 2" for the supports (from 0), then "polje 1" for the spans.
std::string PositionName(const TBeamModel& Model, int Position);
// Where a position is along the beam, m.
double PositionX(const TBeamModel& Model, int Position, double SpanX);

// "polja 1, 3" / "polje 2" / "sva polja" of a placement (spans from 1).
std::string PlacementText(const TBeamModel& Model, unsigned Mask);
// The spans of a placement, from 1.
std::vector<int> PlacementSpans(unsigned Mask, std::size_t SpanCount);
