// The beam model: the support moments of the three-moment equation
// (Clapeyron) for constant EI, the forces of any loading by superposition
// in closed form, the points to check, and the deflections.
#include "calc/BeamSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {
// Turns a beam's spans and overhangs into a model of segments, supports and per-segment unit
// support moments, then derives forces, check points and deflections from it. AnalyseBeam must run
// first. BeamForces or ForcesOfLoads then superposes the loads into support moments and reactions,
// and the moment, shear and deflection functions read that result without changing it. Hogging
// moments are negative and downward deflections positive. Forces work in m and kN, while the
// deflection functions convert to mm and N. Load masks and indices count segments from the left,
// so a left overhang takes bit 0 and shifts the spans by one.
constexpr double MmPerM = 1000;

// PartsOf returns a reference, so the empty list it hands out has to outlive the call.
const std::vector<TLoadPart> NoParts;

// The parts of segment k; forces of line loads alone keep none.
inline const std::vector<TLoadPart>& PartsOf(const TBeamForces& F, std::size_t K) {
    // BeamForces leaves Parts empty while ForcesOfLoads sizes it to the segments; the bounds test
    // lets the same formulas serve both.
    return K < F.Parts.size() ? F.Parts[K] : NoParts;
}

// The inner support moments M_1 .. M_{n-1} of a continuous beam from the
// right-hand sides of the three-moment equation at each inner support i
// (between spans i-1 and i)
//   M_{i-1}·L_{i-1} + 2·M_i·(L_{i-1} + L_i) + M_{i+1}·L_i = Rhs[i - 1],
// the end moments taken over into Rhs; a tridiagonal system solved by
// elimination. The moments of supports 0..n, the ends 0.
std::vector<double> SolveInner(const std::vector<double>& L, std::vector<double> rhs) {
    // The result keeps one entry per support, so m[0] and m[n] stay 0 and a caller with an end
    // moment must put it in itself. Two spans of 4 m under 1 kN/m have Rhs = −32 and a diagonal of
    // 16, giving M_1 = −2 kNm, the familiar −q·L²/8.
    const std::size_t n = L.size();
    std::vector<double> m(n + 1, 0.0);
    if (n < 2) return m;
    const std::size_t inner = n - 1;
    std::vector<double> sub(inner), diag(inner), sup(inner);
    for (std::size_t r = 0; r < inner; ++r) {
        const std::size_t i = r + 1;
        sub[r] = L[i - 1];
        diag[r] = 2 * (L[i - 1] + L[i]);
        sup[r] = L[i];
    }
    // Forward elimination without pivoting. For positive span lengths each diagonal term is twice
    // the sum of its neighbours, so the divisor can't vanish.
    for (std::size_t r = 1; r < inner; ++r) {
        const double f = sub[r] / diag[r - 1];
        diag[r] -= f * sup[r - 1];
        rhs[r] -= f * rhs[r - 1];
    }
    // Back substitution from the last inner support. Row r belongs to support r + 1, so the moment
    // already found to its right is m[r + 2]; the last row has none, its end moment being in rhs.
    for (std::size_t r = inner; r-- > 0;) {
        double v = rhs[r];
        if (r + 1 < inner) v -= sup[r] * m[r + 2];
        m[r + 1] = v / diag[r];
    }
    return m;
}

// A unit line load on span Loaded: −(q_{i-1}·L_{i-1}³ + q_i·L_i³) / 4.
std::vector<double> ContinuousUnitMoments(const std::vector<double>& L, std::size_t Loaded) {
    // With fewer than two spans there is no inner support, hence no equation, and SolveInner
    // returns zeros. A loaded span enters the equations of both supports it touches: row r joins
    // spans r and r + 1.
    std::vector<double> rhs(L.size() < 2 ? 0 : L.size() - 1, 0.0);
    for (std::size_t r = 0; r < rhs.size(); ++r)
        if (Loaded == r || Loaded == r + 1) rhs[r] = -std::pow(L[Loaded], 3) / 4;
    return SolveInner(L, rhs);
}

bool Cantilever(const TBeamModel& M) {
    return M.System == SystemCantilever;
}

// A known moment Me at an end support (an overhang's) in the right-hand
// side of the inner support next to it, and the inner moments it causes.
void AddEndMoment(const TBeamModel& M, int Support, double Me, std::vector<double>& Rhs) {
    // The known product Me·L moves to the right-hand side with its sign changed. A hogging end
    // moment thus relieves the next support: with two 4 m spans and Me = −2 kNm, Rhs grows by 8
    // and M_1 by 8/16 = +0.5 kNm. A support other than 0 is taken as the last one.
    const std::size_t n = M.Spans.size();
    if (n < 2) return;
    if (Support == 0)
        Rhs.front() -= Me * M.Spans.front();
    else
        Rhs.back() -= Me * M.Spans.back();
}

// The simple-span reaction at the left end of a part, kN.
double LeftReaction(const TLoadPart& P, double L) {
    // Moment equilibrium about the right end. A 10 kN load 1 m into a 4 m span has W = 10 and Wx =
    // 10, so the reaction is (40 − 10)/4 = 7.5 kN.
    const TLoadSum s = PartSum(P, 0, L, true, true);
    return (L * s.W - s.Wx) / L;
}

// The moment of the parts of segment k lying in [Lo, Hi] about S, as the
// loads left of S turn it (S·W − Wx).
double PartsMomentAbout(const TBeamForces& F, std::size_t K, double Lo, double Hi, double S) {
    // Loads right of S come out negative, so callers choose the sign by the side they cut. A point
    // load exactly at S has no lever arm, which is why both interval ends may be included here.
    double m = 0;
    for (const TLoadPart& p : PartsOf(F, K)) {
        const TLoadSum s = PartSum(p, Lo, Hi, true, true);
        m += S * s.W - s.Wx;
    }
    return m;
}

// The load of the parts of segment k in [Lo, Hi], kN.
double PartsLoad(const TBeamForces& F, std::size_t K, double Lo, double Hi, bool WithLo,
                 bool WithHi) {
    // Unlike the moment, the shear force jumps at a point load, so the caller decides whether a
    // load sitting on Lo or Hi is counted.
    double w = 0;
    for (const TLoadPart& p : PartsOf(F, K))
        w += PartSum(p, Lo, Hi, WithLo, WithHi).W;
    return w;
}

// The reactions as the jumps of the shear force over the supports.
void AddReactions(const TBeamModel& M, TBeamForces& F) {
    // Needs final support moments, Q and Parts, because SpanShear reads them all. Each segment
    // adds its shear at its left support and subtracts that at its right one: a 4 m simple span
    // under 2 kN/m has +4 and −4 kN at its ends, so both reactions are 4 kN. A free end (−1) has
    // no reaction.
    for (std::size_t k = 0; k < M.SegmentCount(); ++k) {
        const TBeamSegment& s = M.Segments[k];
        if (s.Left >= 0)
            F.Reactions[static_cast<std::size_t>(s.Left)] += SpanShear(M, F, k, F.Q[k], 0);
        if (s.Right >= 0)
            F.Reactions[static_cast<std::size_t>(s.Right)] -=
                SpanShear(M, F, k, F.Q[k], s.Length, false);
    }
}

// Q and Parts stay empty here; the callers must fill Q for each segment before AddReactions
// indexes it.
TBeamForces EmptyForces(const TBeamModel& M) {
    TBeamForces f;
    f.SupportM.assign(M.SupportCount(), 0.0);
    f.Reactions.assign(M.SupportCount(), 0.0);
    return f;
}

// The parts' support moments: an overhang's (and the cantilever's) end
// moment from its loads, the inner ones from the three-moment equation with
// E·I times the spans' end rotations.
void AddPartMoments(const TBeamModel& M, TBeamForces& F) {
    // One right-hand side gathers all parts, so the system is solved once however many loads there
    // are. The flag inner records whether anything reached it.
    std::vector<double> rhs(M.Spans.size() < 2 ? 0 : M.Spans.size() - 1, 0.0);
    bool inner = false;
    for (std::size_t k = 0; k < M.SegmentCount(); ++k) {
        if (PartsOf(F, k).empty()) continue;
        const TBeamSegment& s = M.Segments[k];
        const double L = s.Length;
        if (!s.Span()) {
            // Right of its support (the cantilever too): −Wx; left of it: −(L·W − Wx).
            const bool right = s.Left >= 0;
            const int support = right ? s.Left : s.Right;
            // PartsMomentAbout about x = 0 already yields −Wx, the hogging sign, while about the
            // right end it yields a positive L·W − Wx that has to be negated.
            const double me =
                right ? PartsMomentAbout(F, k, 0, L, 0) : -PartsMomentAbout(F, k, 0, L, L);
            F.SupportM[static_cast<std::size_t>(support)] += me;
            if (!Cantilever(M) && !rhs.empty()) {
                AddEndMoment(M, support, me, rhs);
                inner = true;
            }
            continue;
        }
        if (rhs.empty()) continue;
        TEndRotations t;
        for (const TLoadPart& p : PartsOf(F, k)) {
            const TEndRotations r = PartRotations(p, L);
            t.A += r.A;
            t.B += r.B;
        }
        const auto left = static_cast<std::size_t>(s.Left),
                   right = static_cast<std::size_t>(s.Right);
        // The rotation at a span's left end belongs to the equation of its left support, the one
        // at its right end to that of its right support; the outer supports have no equation. The
        // factor 6 agrees with the uniform case: 6·q·L³/24 = q·L³/4, the term in
        // ContinuousUnitMoments.
        if (left > 0) rhs[left - 1] -= 6 * t.A;
        if (right < M.Spans.size()) rhs[right - 1] -= 6 * t.B;
        inner = true;
    }
    if (!inner) return;
    const std::vector<double> m = SolveInner(M.Spans, rhs);
    // Only the inner supports are added, since the end moments went into SupportM directly in the
    // loop above.
    for (std::size_t i = 1; i + 1 < m.size(); ++i)
        F.SupportM[i] += m[i];
}

// Segment k at x along the member, and x from its left end.
std::size_t SegmentAt(const TBeamModel& M, double X, bool Right) {
    // At a shared support Right picks the segment starting there and otherwise the one ending
    // there. The exact comparison works because AnalyseBeam forms the next start by the same sum,
    // Start + Length. An X past the last end falls to the last segment.
    for (std::size_t k = 0; k < M.SegmentCount(); ++k) {
        const TBeamSegment& s = M.Segments[k];
        const double end = s.Start + s.Length;
        if (Right ? X < end : X <= end) return k;
    }
    return M.SegmentCount() - 1;
}
} // namespace

// Spans of 4 and 5 m with a left overhang of 1.5 m give supports at 1.5, 5.5 and 10.5 m and three
// segments, the overhang being segment 0. A segment's Left and Right are support indices, −1
// marking a free end, so a span's Left is also its index in Spans.
TBeamModel AnalyseBeam(int System, const std::vector<double>& Spans, double OverhangLeft,
                       double OverhangRight) {
    TBeamModel m;
    m.System = System;
    m.Spans = Spans;
    // The cantilever is one segment with a single fixed support at x = 0. It returns before the
    // overhangs are read, so they stay unset in the model.
    if (System == SystemCantilever) {
        m.SupportX = {0};
        m.Segments = {{0, Spans.at(0), 0, -1}};
        m.UnitM = {{-Spans[0] * Spans[0] / 2}};
        return m;
    }
    const std::size_t n = Spans.size();
    // A zero or negative overhang creates no segment at all, so segment numbering starts with the
    // first span.
    m.OverhangLeft = OverhangLeft > 0 ? OverhangLeft : 0;
    m.OverhangRight = OverhangRight > 0 ? OverhangRight : 0;
    double x = 0;
    if (m.OverhangLeft > 0) {
        m.Segments.push_back({0, m.OverhangLeft, -1, 0});
        x = m.OverhangLeft;
    }
    m.SupportX.push_back(x);
    for (std::size_t k = 0; k < n; ++k) {
        m.Segments.push_back({x, Spans[k], static_cast<int>(k), static_cast<int>(k + 1)});
        x += Spans[k];
        m.SupportX.push_back(x);
    }
    if (m.OverhangRight > 0) m.Segments.push_back({x, m.OverhangRight, static_cast<int>(n), -1});
    // UnitM[k][i] is the moment at support i from 1 kN/m on segment k. Its rows must follow the
    // order of Segments, as BeamForces and UnitDeflection use the same k for both.
    for (const TBeamSegment& s : m.Segments) {
        if (s.Span()) {
            const auto span = static_cast<std::size_t>(s.Left);
            m.UnitM.push_back(System == SystemContinuous ? ContinuousUnitMoments(Spans, span)
                                                         : std::vector<double>(n + 1, 0.0));
            continue;
        }
        // An overhang: −L²/2 at its support, and what that moment causes inside.
        const int support = s.Left >= 0 ? s.Left : s.Right;
        // SolveInner leaves the end supports at 0, so the overhang's own moment is written in
        // after solving. An overhang of 1.5 m gives −1.125 kNm there.
        const double me = -s.Length * s.Length / 2;
        std::vector<double> rhs(n < 2 ? 0 : n - 1, 0.0);
        if (System == SystemContinuous) AddEndMoment(m, support, me, rhs);
        std::vector<double> u = SolveInner(Spans, rhs);
        u[static_cast<std::size_t>(support)] = me;
        m.UnitM.push_back(u);
    }
    return m;
}

// Q needs one value per segment, in the model's order. Everything is linear in the load, so
// scaling the stored unit moments and adding them replaces a new solution of the equations.
TBeamForces BeamForces(const TBeamModel& Model, std::vector<double> Q) {
    TBeamForces f = EmptyForces(Model);
    f.Q = std::move(Q);
    const std::size_t supports = Model.SupportCount();
    for (std::size_t k = 0; k < Model.SegmentCount(); ++k)
        if (f.Q[k] != 0)
            for (std::size_t i = 0; i < supports; ++i)
                f.SupportM[i] += f.Q[k] * Model.UnitM[k][i];
    AddReactions(Model, f);
    return f;
}

// Uniform loads go through Q and the stored unit moments, partial and point loads through Parts
// and the rotation equations; both add into the same support moments. Reactions can be formed only
// after both have been added.
TBeamForces ForcesOfLoads(const TBeamModel& Model, const std::vector<TBeamLoad>& Loads) {
    TBeamForces f = EmptyForces(Model);
    f.Q.assign(Model.SegmentCount(), 0.0);
    f.Parts.resize(Model.SegmentCount());
    std::vector<double> direct(Model.SupportCount(), 0.0);
    for (const TBeamLoad& l : Loads) {
        for (std::size_t k = 0; k < Model.SegmentCount(); ++k) {
            if (!((l.Segments >> k) & 1u)) continue;
            const TBeamSegment& s = Model.Segments[k];
            const double lo = s.Start, hi = s.Start + s.Length;
            if (l.Kind == TBeamLoadKind::Uniform) {
                f.Q[k] += l.Q;
            } else if (l.Kind == TBeamLoadKind::Partial) {
                // A load running over a support is cut into one part per segment, with its
                // intensity interpolated at the cuts. From 3 to 6 m across segments 0–4 and 4–9 it
                // becomes 3–4 in the first and 0–2 in the second. An empty overlap is skipped.
                const double a = std::max(l.XA, lo), b = std::min(l.XB, hi);
                if (!(b > a) || !(l.XB > l.XA)) continue;
                const auto at = [&l](double x) {
                    return l.Q + (l.QB - l.Q) * (x - l.XA) / (l.XB - l.XA);
                };
                f.Parts[k].push_back({false, a - lo, b - lo, at(a), at(b)});
            } else {
                if (l.XA < lo || l.XA > hi) continue;
                // A point load exactly over a support causes neither moment nor shear in the beam;
                // it is held aside and added to that reaction at the end. At a free end the
                // support index is −1, so the load remains an ordinary part.
                if (l.XA == lo && s.Left >= 0)
                    direct[static_cast<std::size_t>(s.Left)] += l.Q;
                else if (l.XA == hi && s.Right >= 0)
                    direct[static_cast<std::size_t>(s.Right)] += l.Q;
                else
                    f.Parts[k].push_back({true, l.XA - lo, l.XA - lo, l.Q, 0});
                break; // the segments meet at supports: one of them takes it
            }
        }
    }
    const std::size_t supports = Model.SupportCount();
    for (std::size_t k = 0; k < Model.SegmentCount(); ++k)
        if (f.Q[k] != 0)
            for (std::size_t i = 0; i < supports; ++i)
                f.SupportM[i] += f.Q[k] * Model.UnitM[k][i];
    AddPartMoments(Model, f);
    AddReactions(Model, f);
    for (std::size_t i = 0; i < supports; ++i)
        f.Reactions[i] += direct[i];
    return f;
}

// X is measured from the segment's left end. A span adds the straight line between its support
// moments to the simple-span moment of its loads. With support moments 0 and −2 kNm, L = 4 m and Q
// = 1, X = 1.5 gives −0.75 + 1.875 = 1.125 kNm.
double SpanMoment(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double Q,
                  double X) {
    const TBeamSegment& s = Model.Segments.at(Span);
    const double L = s.Length;
    const bool parts = !PartsOf(F, Span).empty();
    if (!s.Span()) {
        // An overhang (the cantilever): the loads between x and the free end.
        if (s.Left >= 0) {
            // On an overhang the part beyond X is in equilibrium by itself, so no support moment
            // is needed.
            const double m = -Q * (L - X) * (L - X) / 2;
            return parts ? m + PartsMomentAbout(F, Span, X, L, X) : m;
        }
        const double m = -Q * X * X / 2;
        return parts ? m - PartsMomentAbout(F, Span, 0, X, X) : m;
    }
    const double ml = F.SupportM.at(static_cast<std::size_t>(s.Left));
    const double mr = F.SupportM.at(static_cast<std::size_t>(s.Right));
    double m = ml * (1 - X / L) + mr * X / L + Q * X * (L - X) / 2;
    for (const TLoadPart& p : PartsOf(F, Span)) {
        const TLoadSum left = PartSum(p, 0, X, true, true);
        m += LeftReaction(p, L) * X - (X * left.W - left.Wx);
    }
    return m;
}

// Right chooses the side of a point load at X. Just right of it, the load already counts among
// those to the left of the cut, in a span or left overhang; in a right overhang, whose cut looks
// towards the free end, it must then be left out, hence !Right there.
double SpanShear(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double Q,
                 double X, bool Right) {
    const TBeamSegment& s = Model.Segments.at(Span);
    const double L = s.Length;
    const bool parts = !PartsOf(F, Span).empty();
    if (!s.Span()) {
        if (s.Left >= 0) {
            const double v = Q * (L - X);
            return parts ? v + PartsLoad(F, Span, X, L, !Right, true) : v;
        }
        const double v = -Q * X;
        return parts ? v - PartsLoad(F, Span, 0, X, true, Right) : v;
    }
    const double ml = F.SupportM.at(static_cast<std::size_t>(s.Left));
    const double mr = F.SupportM.at(static_cast<std::size_t>(s.Right));
    // The difference of the support moments shifts the simple-span shear by a constant over the
    // whole span.
    double v = (mr - ml) / L + Q * (L / 2 - X);
    for (const TLoadPart& p : PartsOf(F, Span))
        v += LeftReaction(p, L) - PartSum(p, 0, X, true, Right).W;
    return v;
}

// Considers only the uniform load Q and the support moments, not the parts; SegmentExtremes
// handles those. For an overhang it returns the support end. In the 4 m span with moments 0 and −2
// kNm and Q = 1, x = 2 − 2/4 = 1.5 m.
double SpanMaxX(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double Q) {
    const TBeamSegment& s = Model.Segments.at(Span);
    const double L = s.Length;
    if (!s.Span()) return s.Left >= 0 ? 0 : L;
    if (Q == 0) return L / 2;
    const double ml = F.SupportM.at(static_cast<std::size_t>(s.Left));
    const double mr = F.SupportM.at(static_cast<std::size_t>(s.Right));
    const double x = L / 2 + (mr - ml) / (Q * L);
    // When the zero of the shear lies outside the span, the moment is monotonic inside and the
    // nearer end is returned. A tiny Q can overflow the quotient, in which case midspan is used.
    return std::isfinite(x) ? std::clamp(x, 0.0, L) : L / 2;
}

// Returns the inner points where the shear force passes through zero, measured from the segment's
// left end. The ends are left out, as CheckPoints adds the supports itself.
std::vector<double> SegmentExtremes(const TBeamModel& Model, const TBeamForces& F,
                                    std::size_t Seg) {
    const TBeamSegment& s = Model.Segments.at(Seg);
    const double L = s.Length, Q = F.Q.at(Seg);
    const std::vector<TLoadPart>& parts = PartsOf(F, Seg);
    std::vector<double> out;
    if (parts.empty()) {
        // One line load: V is linear, zero at most once.
        if (!s.Span() || Q == 0) return out;
        const double x = SpanMaxX(Model, F, Seg, Q);
        if (x > 0 && x < L) out.push_back(x);
        return out;
    }
    // Between neighbouring load ends q is a single straight line, so V there is at most quadratic
    // and its zeros can be solved directly.
    std::vector<double> breaks = {0, L};
    for (const TLoadPart& p : parts) {
        breaks.push_back(p.A);
        if (!p.Point) breaks.push_back(p.B);
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double a = breaks[i], b = breaks[i + 1];
        if (i > 0) {
            // Across a point load the shear force may jump over zero.
            const double vl = SpanShear(Model, F, Seg, Q, a, false);
            const double vr = SpanShear(Model, F, Seg, Q, a, true);
            if ((vl > 0 && vr <= 0) || (vl < 0 && vr >= 0)) out.push_back(a);
        }
        // Within the piece q = c0 + c1·d (d from a): V(d) = v0 − c0·d − c1·d²/2.
        double c0 = Q, c1 = 0;
        for (const TLoadPart& p : parts) {
            // The load ends are themselves breaks, so a line load covers a piece completely or not
            // at all, and these exact comparisons suffice.
            if (p.Point || p.A > a || p.B < b) continue;
            const double k = (p.QB - p.QA) / (p.B - p.A);
            c0 += p.QA + k * (a - p.A);
            c1 += k;
        }
        const double v0 = SpanShear(Model, F, Seg, Q, a, true);
        std::vector<double> roots;
        if (c1 == 0) {
            if (c0 != 0) roots.push_back(v0 / c0);
        } else {
            // The roots solve c1·d²/2 + c0·d − v0 = 0. With c0 = 0, c1 = 6 and v0 = 3 the
            // discriminant is 36 and d = ±1, of which only +1 can lie in the piece. A negative
            // discriminant means V keeps its sign.
            const double disc = c0 * c0 + 2 * c1 * v0;
            if (disc >= 0) {
                const double r = std::sqrt(disc);
                roots.push_back((-c0 + r) / c1);
                roots.push_back((-c0 - r) / c1);
            }
        }
        std::sort(roots.begin(), roots.end());
        for (const double d : roots)
            if (d > 0 && d < b - a) out.push_back(a + d);
    }
    return out;
}

TSectionForces ForcesAt(const TBeamModel& Model, const TBeamForces& F, double X) {
    // Over a support the two shear values come from different segments. The moment is continuous
    // there, so one side is enough.
    const std::size_t l = SegmentAt(Model, X, false), r = SegmentAt(Model, X, true);
    const double xl = X - Model.Segments[l].Start, xr = X - Model.Segments[r].Start;
    TSectionForces s;
    s.M = SpanMoment(Model, F, r, F.Q[r], xr);
    s.VLeft = SpanShear(Model, F, l, F.Q[l], xl, false);
    s.VRight = SpanShear(Model, F, r, F.Q[r], xr, true);
    return s;
}

// The last field is a support index for supports and a segment index for the other kinds.
// Positions are not made unique: a point load where the shear changes sign appears both as
// PointLoad and as Extreme.
std::vector<TCheckPoint> CheckPoints(const TBeamModel& Model, const TBeamForces& F) {
    std::vector<TCheckPoint> out;
    const TCheckPointKind support =
        Cantilever(Model) ? TCheckPointKind::FixedEnd : TCheckPointKind::Support;
    for (std::size_t i = 0; i < Model.SupportCount(); ++i)
        out.push_back({Model.SupportX[i], support, static_cast<int>(i)});
    for (std::size_t k = 0; k < Model.SegmentCount(); ++k) {
        const double x0 = Model.Segments[k].Start;
        const int seg = static_cast<int>(k);
        for (const TLoadPart& p : PartsOf(F, k)) {
            if (p.Point) {
                out.push_back({x0 + p.A, TCheckPointKind::PointLoad, seg});
                continue;
            }
            out.push_back({x0 + p.A, TCheckPointKind::LoadEnd, seg});
            out.push_back({x0 + p.B, TCheckPointKind::LoadEnd, seg});
        }
        for (const double x : SegmentExtremes(Model, F, k))
            out.push_back({x0 + x, TCheckPointKind::Extreme, seg});
    }
    // Stable, so that at equal x the supports, which were added first, stay ahead of loads and
    // extremes.
    std::stable_sort(out.begin(), out.end(),
                     [](const TCheckPoint& A, const TCheckPoint& B) { return A.X < B.X; });
    return out;
}

namespace {
// ∫ M(s)·g(s) ds over segment k (kN·m³ for g in m), in pieces between the
// ends of its loads and Extra, where M is a polynomial.
template <class G>
double MomentIntegral(const TBeamModel& Model, const TBeamForces& F, std::size_t K, double Extra,
                      const G& g) {
    const double L = Model.Segments[K].Length;
    // Kept between calls: the search of a deflection integrates thousands of times.
    static thread_local std::vector<double> breaks;
    // Extra marks the kink of g, which would spoil the exactness of the quadrature inside a piece;
    // −1 means no kink. Between breaks M is at most cubic and g linear, so the product stays
    // within the fifth degree. Since the buffer is shared, g must not call back into the same
    // integral.
    breaks.assign({0, L});
    if (Extra > 0 && Extra < L) breaks.push_back(Extra);
    for (const TLoadPart& p : PartsOf(F, K)) {
        breaks.push_back(p.A);
        breaks.push_back(p.B);
    }
    std::sort(breaks.begin(), breaks.end());
    double sum = 0;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        if (!(breaks[i + 1] > breaks[i])) continue;
        sum += GaussIntegral([&](double s) { return SpanMoment(Model, F, K, F.Q[K], s) * g(s); },
                             breaks[i], breaks[i + 1]);
    }
    return sum;
}

// The span next to an overhang's support, or none (the cantilever).
int SpanBeside(const TBeamModel& Model, int Support) {
    for (std::size_t k = 0; k < Model.SegmentCount(); ++k) {
        const TBeamSegment& s = Model.Segments[k];
        if (s.Span() && (s.Left == Support || s.Right == Support)) return static_cast<int>(k);
    }
    return -1;
}
} // namespace

// Virtual work: the real moment M, which includes the support moments, is integrated against the
// moment of a unit load on a statically determinate beam. That simpler beam is enough even for a
// continuous one, because the real curvatures already fit its supports.
TUnitDeflection BeamDeflection(const TBeamModel& Model, const TBeamForces& F, double X, double EI,
                               double GA) {
    const std::size_t k = SegmentAt(Model, X, false);
    const TBeamSegment& s = Model.Segments[k];
    const double L = s.Length, xp = X - s.Start;
    // The unit load at x on the beam cut free at every inner support: its
    // moment m(s) in segment k and, for an overhang, in the span beside it.
    double integral = 0, ref = 0;
    if (s.Span()) {
        integral = MomentIntegral(Model, F, k, xp, [&](double t) {
            return t <= xp ? t * (L - xp) / L : xp * (L - t) / L;
        });
        const double ml = F.SupportM[static_cast<std::size_t>(s.Left)];
        const double mr = F.SupportM[static_cast<std::size_t>(s.Right)];
        ref = ml * (1 - xp / L) + mr * xp / L;
    } else {
        const bool right = s.Left >= 0;
        const int support = right ? s.Left : s.Right;
        const double d = right ? xp : L - xp; // from the support
        integral = MomentIntegral(Model, F, k, xp, [&](double t) {
            const double arm = right ? xp - t : t - xp;
            return arm > 0 ? -arm : 0.0;
        });
        const int beside = SpanBeside(Model, support);
        // The unit load on the overhang also bends the neighbouring span, with −d at the shared
        // support falling to 0 at the far one. This carries the rotation of the support: sagging
        // in that span lifts the overhang. The cantilever has no such span and stays fixed.
        if (beside >= 0) {
            const auto b = static_cast<std::size_t>(beside);
            const double Ls = Model.Segments[b].Length;
            const bool atRight = Model.Segments[b].Right == support;
            integral += MomentIntegral(
                Model, F, b, -1, [&](double t) { return -d * (atRight ? t / Ls : 1 - t / Ls); });
        }
        ref = F.SupportM[static_cast<std::size_t>(support)];
    }
    TUnitDeflection w;
    // 1 kN·m³ is 1e12 N·mm³ and 1 kNm is 1e6 N·mm, so EI in N·mm² and GA in N give mm. The shear
    // part follows the change of moment measured from the supports, which makes it 0 there; 1.2 is
    // the shear factor of a rectangular section.
    w.Bending = integral * 1e12 / EI;
    w.Shear = 1.2 * (SpanMoment(Model, F, k, F.Q[k], xp) - ref) * 1e6 / GA;
    return w;
}

namespace {
// The polynomial through six values at the Chebyshev points of [A, B]
// (barycentric form).
struct TPiecePolynomial {
    // Under a linear load the deflection is a polynomial of the fifth degree, so six values fix it
    // exactly apart from rounding. Y must be filled before the first evaluation.
    std::array<double, 6> X{}, Y{}, Weight{};
    TPiecePolynomial(double A, double B) {
        for (std::size_t i = 0; i < 6; ++i) {
            const double t = (2.0 * static_cast<double>(i) + 1) * std::numbers::pi / 12;
            X[i] = (A + B) / 2 + (B - A) / 2 * std::cos(t);
            Weight[i] = (i % 2 == 0 ? 1 : -1) * std::sin(t);
        }
    }
    double operator()(double S) const {
        double num = 0, den = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            // At a node the formula would divide by zero, so the stored value is returned instead.
            if (S == X[i]) return Y[i];
            const double c = Weight[i] / (S - X[i]);
            num += c * Y[i];
            den += c;
        }
        return num / den;
    }
};

// The x in [A, B] where |P| is largest: a grid, then a golden section search
// between the best point's neighbours.
double LargestOnPiece(const TPiecePolynomial& P, double A, double B) {
    // The grid keeps the search from settling on a lesser peak, since the deflection may change
    // sign within a piece. The last point uses B itself rather than a rounded sum.
    constexpr int Steps = 64;
    const double h = (B - A) / Steps;
    int best = 0;
    double bestValue = std::fabs(P(A));
    for (int i = 1; i <= Steps; ++i) {
        const double v = std::fabs(P(i == Steps ? B : A + h * i));
        if (v > bestValue) {
            bestValue = v;
            best = i;
        }
    }
    double lo = std::max(A, A + h * (best - 1)), hi = std::min(B, A + h * (best + 1));
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
    double fa = std::fabs(P(a)), fb = std::fabs(P(b));
    // Each step keeps 0.618 of the interval and reuses one of the two inner values, so it costs
    // one evaluation. Forty steps shrink the starting width by about 4e-9.
    for (int it = 0; it < 40; ++it) {
        if (fa < fb) {
            lo = a;
            a = b;
            fa = fb;
            b = lo + g * (hi - lo);
            fb = std::fabs(P(b));
        } else {
            hi = b;
            b = a;
            fb = fa;
            a = hi - g * (hi - lo);
            fa = std::fabs(P(a));
        }
    }
    const double x = (lo + hi) / 2;
    // The grid point wins unless the search found more, so a maximum at an end, such as an
    // overhang's free end, is returned exactly.
    return std::fabs(P(x)) > bestValue ? x : (best == Steps ? B : A + h * best);
}
} // namespace

TLargestDeflection LargestDeflection(const TBeamModel& Model, const TBeamForces& F, std::size_t Seg,
                                     double EI, double GA) {
    const TBeamSegment& s = Model.Segments.at(Seg);
    std::vector<double> breaks = {0, s.Length};
    for (const TLoadPart& p : PartsOf(F, Seg)) {
        breaks.push_back(p.A);
        breaks.push_back(p.B);
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    TLargestDeflection best;
    bool first = true;
    const auto total = [](const TUnitDeflection& W) { return W.Bending + W.Shear; };
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double a = s.Start + breaks[i], b = s.Start + breaks[i + 1];
        // Each piece needs just six integrated deflections for the search. The nodes lie strictly
        // inside the piece, so none falls to a neighbouring segment.
        TPiecePolynomial p(a, b);
        for (std::size_t j = 0; j < 6; ++j)
            p.Y[j] = total(BeamDeflection(Model, F, p.X[j], EI, GA));
        const double x = LargestOnPiece(p, a, b);
        // Evaluated again at the point found, because the polynomial holds only the sum and the
        // result needs bending and shear separately.
        const TUnitDeflection w = BeamDeflection(Model, F, x, EI, GA);
        if (first || std::fabs(total(w)) > std::fabs(total(best.W))) {
            best.X = x;
            best.W = w;
        }
        first = false;
    }
    return best;
}

// With two spans, Permanent 2, Variable 3 and Mask 0b10 the loads are 2 and 5. The bits are
// segments, so their number must stay within the width of unsigned.
std::vector<double> PlacedLoads(const TBeamModel& Model, double Permanent, double Variable,
                                unsigned Mask) {
    std::vector<double> q(Model.SegmentCount(), Permanent);
    for (std::size_t k = 0; k < q.size(); ++k)
        if (Mask & (1u << k)) q[k] += Variable;
    return q;
}

// Xi runs from 0 to 1 along the segment. The results still lack the factors q/EI and q/GA, with q
// in N/mm. Span must be a real span or the cantilever, as both support indices of a span are used
// below.
TUnitDeflection UnitDeflection(const TBeamModel& Model, std::size_t Span, unsigned Mask,
                               double Xi) {
    const TBeamSegment& seg = Model.Segments.at(Span);
    const double L = seg.Length * MmPerM;
    const bool own = (Mask & (1u << Span)) != 0;
    TUnitDeflection w;
    if (Cantilever(Model)) {
        // Fixed at x = 0: w = q·x²·(6L² − 4L·x + x²) / (24·EI), and the shear
        // part 1,2·q·(L·x − x²/2) / (G·A).
        if (!own) return w;
        const double x = Xi * L;
        w.Bending = x * x * (6 * L * L - 4 * L * x + x * x) / 24;
        w.Shear = 1.2 * (L * x - x * x / 2);
        return w;
    }
    // The support moments of the unit loading, in N·mm per N/mm.
    const auto left = static_cast<std::size_t>(seg.Left),
               right = static_cast<std::size_t>(seg.Right);
    double ml = 0, mr = 0;
    for (std::size_t k = 0; k < Model.SegmentCount(); ++k) {
        if (!(Mask & (1u << k))) continue;
        ml += Model.UnitM[k][left];
        mr += Model.UnitM[k][right];
    }
    // UnitM holds m² (kNm per kN/m); 1e6 turns it into mm².
    ml *= MmPerM * MmPerM;
    mr *= MmPerM * MmPerM;
    const double xi2 = Xi * Xi, xi3 = xi2 * Xi;
    // Hogging support moments are negative and lift the span, so an unloaded span beside a loaded
    // one gets a negative value. For two 4 m spans with one loaded, both midspans get −1e12 mm⁴
    // from the moments and the loaded one +3.33e12 from its own load.
    w.Bending = L * L / 6 * (ml * (2 * Xi - 3 * xi2 + xi3) + mr * (Xi - xi3));
    if (own) {
        w.Bending += std::pow(L, 4) / 24 * (Xi - 2 * xi3 + xi3 * Xi);
        // At midspan this is 1.2·L²/8. Loads elsewhere add no shear part, as it is measured from
        // the line between the support moments.
        w.Shear = 1.2 * Xi * (1 - Xi) * L * L / 2;
    }
    return w;
}

// Counts only the segment's own uniform load and leaves out the support moments that
// UnitDeflection includes. At a quarter of a span n = 3.5625 and s = 0.75.
TUnitDeflection OwnLoadDeflection(const TBeamModel& Model, std::size_t Span, double Q, double Xi,
                                  double E, double I, double G, double A) {
    const double L = Model.Segments.at(Span).Length * MmPerM;
    const bool cantilever = Cantilever(Model);
    // Written so that n and s are exactly 5 and 1 at midspan (1 and 1 at the
    // cantilever's free end), the beam tables' 5·q·L⁴/(384·E·I) etc.
    const double n = cantilever ? Xi * Xi * (6 - 4 * Xi + Xi * Xi) / 3
                                : 16 * Xi * (1 - 2 * Xi * Xi + Xi * Xi * Xi);
    const double s = cantilever ? Xi * (2 - Xi) : 4 * Xi * (1 - Xi);
    const double bendingDen = cantilever ? 8 : 384, shearDen = cantilever ? 2 : 8;
    TUnitDeflection w;
    w.Bending = n * Q * std::pow(L, 4) / (bendingDen * E * I);
    w.Shear = 1.2 * (s * Q) * L * L / (shearDen * G * A);
    return w;
}

// Numbers are 1-based span numbers, not segment indices: beside a left overhang, segment 1 is
// still span 1. Loaded overhangs are passed over here and reported by PlacementOverhangs.
std::vector<int> PlacementSpans(const TBeamModel& Model, unsigned Mask) {
    std::vector<int> spans;
    for (std::size_t k = 0; k < Model.SegmentCount(); ++k)
        if ((Mask & (1u << k)) && (Model.Segments[k].Span() || Cantilever(Model)))
            spans.push_back(Cantilever(Model) ? 1 : Model.Segments[k].Left + 1);
    return spans;
}

std::vector<std::string> PlacementOverhangs(const TBeamModel& Model, unsigned Mask) {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < Model.SegmentCount(); ++k)
        if ((Mask & (1u << k)) && !Model.Segments[k].Span() && !Cantilever(Model))
            out.push_back(Model.Segments[k].Left < 0 ? "left" : "right");
    return out;
}

std::string PlacementText(const TBeamModel& Model, unsigned Mask) {
    const bool overhangs = Model.SegmentCount() > Model.SpanCount() && !Cantilever(Model);
    // The short wording needs more than one segment, so a single loaded span reads "polje 1".
    if (Model.SegmentCount() > 1 && Mask == Model.AllSpans())
        return overhangs ? "sva polja i prepusti" : "sva polja";
    std::vector<int> spans;
    std::vector<std::string> ends;
    for (std::size_t k = 0; k < Model.SegmentCount(); ++k) {
        if (!(Mask & (1u << k))) continue;
        const TBeamSegment& s = Model.Segments[k];
        if (s.Span() || Cantilever(Model))
            spans.push_back(Cantilever(Model) ? 1 : s.Left + 1);
        else
            ends.push_back(s.Left < 0 ? "prepust lijevo" : "prepust desno");
    }
    std::string out;
    if (!spans.empty()) {
        out = spans.size() == 1 ? "polje " : "polja ";
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (i > 0) out += ", ";
            out += std::to_string(spans[i]);
        }
    }
    // Overhangs follow the spans whatever their place on the beam: a left overhang and two spans
    // with Mask 0b101 give "polje 2, prepust lijevo". An empty mask gives an empty text.
    for (const std::string& e : ends) out += (out.empty() ? "" : ", ") + e;
    return out;
}

std::string PositionName(const TBeamModel& Model, int Position) {
    const auto supports = static_cast<int>(Model.SupportCount());
    // A post runs from its top (x = 0) to its foot.
    if (Model.System == SystemPost)
        return Position == 0 ? "vrh" : Position == 1 ? "podnožje" : "po visini";
    if (Position < supports) return "ležaj " + std::to_string(Position + 1);
    const auto k = static_cast<std::size_t>(Position - supports);
    const TBeamSegment& s = k < Model.SegmentCount() ? Model.Segments[k] : TBeamSegment{0, 0, 0, 1};
    if (s.Span() || Cantilever(Model))
        return "polje " + std::to_string(Cantilever(Model) ? 1 : s.Left + 1);
    return s.Left < 0 ? "prepust lijevo" : "prepust desno";
}

// Uses the numbering of PositionName. SpanX, measured from the segment's left end, is ignored for
// a support and returned unchanged when the position lies past the last segment.
double PositionX(const TBeamModel& Model, int Position, double SpanX) {
    const auto supports = static_cast<int>(Model.SupportCount());
    if (Position < supports) return Model.SupportX.at(static_cast<std::size_t>(Position));
    const auto k = static_cast<std::size_t>(Position - supports);
    return k < Model.SegmentCount() ? Model.Segments[k].Start + SpanX : SpanX;
}
