// The loads of the beam model and what the model integrates of them: a load
// record along the member, its parts within one segment (a span or an
// overhang), and the closed-form integrals of a part. Units: m, kN/m, kN.
#pragma once

#include <vector>

enum class TBeamLoadKind {
    Uniform, // Q over every segment of Segments
    Partial, // from Q at XA to QB at XB (uniform or trapezoidal)
    Point,   // the force Q at XA
};

// One load on the member, downwards positive, x from the member's left end.
struct TBeamLoad {
    TBeamLoadKind Kind = TBeamLoadKind::Uniform;
    double Q = 0;  // kN/m; a point load's force in kN
    double QB = 0; // kN/m at XB of a partial load
    double XA = 0, XB = 0;
    // The segments the load acts on (bit k: segment k from the left): a
    // variable load is placed segment by segment, its parts elsewhere are off.
    unsigned Segments = ~0u;
    // The action the load belongs to (TActionIndex); the model reads only
    // the load itself, the combinations read this.
    int Action = 0;
};

// A load within one segment, from the segment's left end (m): a line load
// from QA at A to QB at B, or a point load QA at A.
struct TLoadPart {
    bool Point = false;
    double A = 0, B = 0;
    double QA = 0, QB = 0;
};

// The load of a part within [Lo, Hi] of the segment: its resultant W (kN)
// and its first moment Wx about the segment's left end (kNm). A point load
// at Lo or Hi counts when the matching flag is set.
struct TLoadSum {
    double W = 0, Wx = 0;
};
TLoadSum PartSum(const TLoadPart& P, double Lo, double Hi, bool WithLo, bool WithHi);

// E·I times the end rotations of a simply supported span of length L under
// the part: θ_A at its left end and θ_B at its right end (kNm², both
// positive for a downward load).
struct TEndRotations {
    double A = 0, B = 0;
};
TEndRotations PartRotations(const TLoadPart& P, double L);

// ∫ f(s) ds over [A, B] by three-point Gauss-Legendre quadrature: exact for
// a polynomial f up to the fifth degree, which every moment curve of these
// loads times a linear weight is.
template <class F> double GaussIntegral(const F& f, double A, double B) {
    const double h = (B - A) / 2, m = (A + B) / 2;
    const double d = h * 0.7745966692414834; // √(3/5)
    return h * (5 * f(m - d) + 8 * f(m) + 5 * f(m + d)) / 9;
}
