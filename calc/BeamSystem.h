// The beam model of every static system of the loads mode: spans on
// supports with an overhang at either end, or a cantilever, with constant
// EI. The forces come from bending stiffness alone (the three-moment
// equation for the inner supports of a continuous beam); any loading is a
// sum of the answers to its loads, each in closed form: a uniform load over
// a segment, a partial (uniform or trapezoidal) load, a point load.
// The member is cut into segments, from the left: the left overhang, the
// spans, the right overhang; the cantilever is one segment fixed at x = 0.
// x runs from the member's left end. Units: m, kN/m, kN, kNm; deflections
// in mm from N/mm², mm⁴ and mm².
#pragma once

#include "calc/BeamLoad.h"
#include "calc/LoadRecords.h"

#include <cstddef>
#include <string>
#include <vector>

struct TBeamSegment {
    double Start = 0, Length = 0; // m along the member
    int Left = -1, Right = -1;    // the supports at its ends; -1 at a free end
    bool Span() const { return Left >= 0 && Right >= 0; }
};

struct TBeamModel {
    int System = SystemSimple;
    std::vector<double> Spans; // m; one for the simple beam and the cantilever
    double OverhangLeft = 0, OverhangRight = 0;
    std::vector<TBeamSegment> Segments;
    std::vector<double> SupportX; // m along the member
    // UnitM[k][i]: the moment at support i from a unit line load (1 kN/m)
    // on segment k alone (kNm). The cantilever's one support is its fixed end.
    std::vector<std::vector<double>> UnitM;

    std::size_t SpanCount() const { return Spans.size(); }
    std::size_t SegmentCount() const { return Segments.size(); }
    std::size_t SupportCount() const { return SupportX.size(); }
    double Length() const {
        return Segments.empty() ? 0 : Segments.back().Start + Segments.back().Length;
    }
    // Every segment loaded: the bits 0..n-1 set.
    unsigned AllSpans() const { return (1u << Segments.size()) - 1; }
};

TBeamModel AnalyseBeam(int System, const std::vector<double>& Spans, double OverhangLeft = 0,
                       double OverhangRight = 0);

// The forces of a loading: the line load of each segment over its whole
// length (Q), the other loads by segment (Parts), and what they give.
struct TBeamForces {
    std::vector<double> SupportM;              // kNm at each support
    std::vector<double> Reactions;             // kN at each support, + upwards
    std::vector<double> Q;                     // kN/m on each segment
    std::vector<std::vector<TLoadPart>> Parts; // none for line loads alone
};
// Line loads Q[k] (kN/m) over the segments.
TBeamForces BeamForces(const TBeamModel& Model, std::vector<double> Q);
// Any loads. A point load on a support goes straight into it.
TBeamForces ForcesOfLoads(const TBeamModel& Model, const std::vector<TBeamLoad>& Loads);

// The moment and the shear force at x (m from the segment's left end) of
// segment k under its line load Q (F.Q[k]) and the parts and support
// moments of F; the shear force right of x (Right) or left of it, which
// differ where a point load acts at x.
double SpanMoment(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double Q,
                  double X);
double SpanShear(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double Q,
                 double X, bool Right = true);
// Where a span's moment is largest in size under its line load alone: where
// its shear force is zero, within the span; at the span's middle without
// load; an overhang's at its support.
double SpanMaxX(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double Q);
// Where the shear force of segment k changes sign (m from its left end): the
// places of its largest sagging and hogging moments, in order.
std::vector<double> SegmentExtremes(const TBeamModel& Model, const TBeamForces& F, std::size_t Seg);

// The section forces at x along the member: M, and V on both sides.
struct TSectionForces {
    double M = 0, VLeft = 0, VRight = 0;
};
TSectionForces ForcesAt(const TBeamModel& Model, const TBeamForces& F, double X);

// The points where the section is checked, in order of x.
enum class TCheckPointKind { Support, FixedEnd, PointLoad, LoadEnd, Extreme };
struct TCheckPoint {
    double X = 0; // m along the member
    TCheckPointKind Kind = TCheckPointKind::Support;
    int Index = 0; // the support, or the segment of the others
};
std::vector<TCheckPoint> CheckPoints(const TBeamModel& Model, const TBeamForces& F);

// The deflection (mm, downwards) at x along the member under F: its bending
// part for E·I (N·mm²) by the unit-load method, integrated exactly, and its
// shear part 1,2·(M(x) − M_ref(x)) / (G·A), G·A in N; M_ref the straight
// line between a span's support moments, the moment at the support of an
// overhang or the fixed end of the cantilever.
struct TUnitDeflection {
    double Bending = 0;
    double Shear = 0;
};
TUnitDeflection BeamDeflection(const TBeamModel& Model, const TBeamForces& F, double X, double EI,
                               double GA);

// The place of the largest deflection in size along segment k under F (x
// along the member) and the deflection there. Between the ends of its loads
// the deflection is a polynomial of the fifth degree at most: it is taken
// exactly through six points of each piece, and its largest value searched
// on it to far below 0,001 % of the piece.
struct TLargestDeflection {
    double X = 0;
    TUnitDeflection W;
};
TLargestDeflection LargestDeflection(const TBeamModel& Model, const TBeamForces& F, std::size_t Seg,
                                     double EI, double GA);

// The line loads of a placement: Permanent on every segment, Variable added
// on the segments whose bit is set in Mask.
std::vector<double> PlacedLoads(const TBeamModel& Model, double Permanent, double Variable,
                                unsigned Mask);

// The deflection (mm) at ξ = x / L of span k under the unit loading of the
// segments in Mask (1 N/mm on each): its bending part for E·I = 1 N·mm² and
// its shear part for G·A = 1 N, as BeamDeflection. The cantilever's: L⁴/8
// and 1,2·L²/2 at its free end (ξ = 1).
TUnitDeflection UnitDeflection(const TBeamModel& Model, std::size_t Span, unsigned Mask, double Xi);
// The same of a segment that carries no moment from the others (a simple
// span, the cantilever) under its own line load Q (N/mm), for E, I, G and A
// apart: n(ξ)·Q·L⁴ / (384·E·I) with n(½) = 5, and 1,2·s(ξ)·Q·L² / (8·G·A)
// with s(½) = 1; the cantilever's over 8·E·I and 2·G·A, n(1) = s(1) = 1.
TUnitDeflection OwnLoadDeflection(const TBeamModel& Model, std::size_t Span, double Q, double Xi,
                                  double E, double I, double G, double A);

// "ležaj 2" for the supports (from 0), then "polje 1" for the spans
// ("prepust lijevo", "prepust desno" for the overhangs); a post's "vrh",
// "podnožje" and "po visini".
std::string PositionName(const TBeamModel& Model, int Position);
// Where a position is along the beam, m.
double PositionX(const TBeamModel& Model, int Position, double SpanX);

// "polja 1, 3" / "polje 2" / "sva polja" of a placement (spans from 1; an
// overhang "prepust lijevo", "prepust desno"; all: "sva polja i prepusti").
std::string PlacementText(const TBeamModel& Model, unsigned Mask);
// The spans of a placement, from 1.
std::vector<int> PlacementSpans(const TBeamModel& Model, unsigned Mask);
// The overhangs of a placement: "left", "right".
std::vector<std::string> PlacementOverhangs(const TBeamModel& Model, unsigned Mask);
