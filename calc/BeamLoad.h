// The loads of the beam model and what the model integrates of them: a load
// record along the member, its parts within one segment (a span or an
// overhang), and the closed-form integrals of a part. Units: m, kN/m, kN.
#pragma once

#include "calc/LoadRecords.h"

#include <vector>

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
