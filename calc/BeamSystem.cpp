// The cantilever and the continuous beam: support moments of a unit line load
// on each span by the three-moment equation (Clapeyron) for constant EI, and
// the forces and deflections of any loading by superposition.
#include "calc/BeamSystem.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double MmPerM = 1000;

// The support moments of a continuous beam on pinned supports under a unit
// load on span Loaded: the end supports carry no moment; at each inner
// support i (between spans i-1 and i)
//   M_{i-1}·L_{i-1} + 2·M_i·(L_{i-1} + L_i) + M_{i+1}·L_i = −(q_{i-1}·L_{i-1}³ + q_i·L_i³) / 4,
// a tridiagonal system solved by elimination.
std::vector<double> ContinuousUnitMoments(const std::vector<double>& L, std::size_t Loaded) {
    const std::size_t n = L.size();
    std::vector<double> m(n + 1, 0.0);
    if (n < 2) return m;
    const std::size_t inner = n - 1; // unknowns M_1 .. M_{n-1}
    std::vector<double> sub(inner), diag(inner), sup(inner), rhs(inner);
    for (std::size_t r = 0; r < inner; ++r) {
        const std::size_t i = r + 1;
        sub[r] = L[i - 1];
        diag[r] = 2 * (L[i - 1] + L[i]);
        sup[r] = L[i];
        rhs[r] = 0;
        if (Loaded == i - 1 || Loaded == i) rhs[r] = -std::pow(L[Loaded], 3) / 4;
    }
    for (std::size_t r = 1; r < inner; ++r) {
        const double f = sub[r] / diag[r - 1];
        diag[r] -= f * sup[r - 1];
        rhs[r] -= f * rhs[r - 1];
    }
    for (std::size_t r = inner; r-- > 0;) {
        double v = rhs[r];
        if (r + 1 < inner) v -= sup[r] * m[r + 2];
        m[r + 1] = v / diag[r];
    }
    return m;
}

// The span's support moments under the loading.
void EndMoments(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double& Ml,
                double& Mr) {
    Ml = F.SupportM.at(Span);
    Mr = Model.System == SystemCantilever ? 0 : F.SupportM.at(Span + 1);
}
} // namespace

TBeamModel AnalyseBeam(int System, const std::vector<double>& Spans) {
    TBeamModel m;
    m.System = System;
    m.Spans = Spans;
    for (std::size_t k = 0; k < Spans.size(); ++k) {
        if (System == SystemCantilever)
            m.UnitM.push_back({-Spans[k] * Spans[k] / 2});
        else if (System == SystemContinuous)
            m.UnitM.push_back(ContinuousUnitMoments(Spans, k));
        else
            m.UnitM.push_back(std::vector<double>(Spans.size() + 1, 0.0));
    }
    return m;
}

TBeamForces BeamForces(const TBeamModel& Model, const std::vector<double>& Q) {
    TBeamForces f;
    const std::size_t supports = Model.SupportCount();
    f.SupportM.assign(supports, 0.0);
    f.Reactions.assign(supports, 0.0);
    for (std::size_t k = 0; k < Model.SpanCount(); ++k)
        if (Q[k] != 0)
            for (std::size_t i = 0; i < supports; ++i) f.SupportM[i] += Q[k] * Model.UnitM[k][i];
    if (Model.System == SystemCantilever) {
        f.Reactions[0] = Q[0] * Model.Spans[0];
        return f;
    }
    // The reaction is the jump of the shear force over the support.
    for (std::size_t k = 0; k < Model.SpanCount(); ++k) {
        f.Reactions[k] += SpanShear(Model, f, k, Q[k], 0);
        f.Reactions[k + 1] -= SpanShear(Model, f, k, Q[k], Model.Spans[k]);
    }
    return f;
}

double SpanMoment(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double Q,
                  double X) {
    const double L = Model.Spans.at(Span);
    if (Model.System == SystemCantilever) return -Q * (L - X) * (L - X) / 2;
    double ml = 0, mr = 0;
    EndMoments(Model, F, Span, ml, mr);
    return ml * (1 - X / L) + mr * X / L + Q * X * (L - X) / 2;
}

double SpanShear(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double Q,
                 double X) {
    const double L = Model.Spans.at(Span);
    if (Model.System == SystemCantilever) return Q * (L - X);
    double ml = 0, mr = 0;
    EndMoments(Model, F, Span, ml, mr);
    return (mr - ml) / L + Q * (L / 2 - X);
}

double SpanMaxX(const TBeamModel& Model, const TBeamForces& F, std::size_t Span, double Q) {
    const double L = Model.Spans.at(Span);
    if (Model.System == SystemCantilever) return 0;
    if (Q == 0) return L / 2;
    double ml = 0, mr = 0;
    EndMoments(Model, F, Span, ml, mr);
    const double x = L / 2 + (mr - ml) / (Q * L);
    return std::isfinite(x) ? std::clamp(x, 0.0, L) : L / 2;
}

std::vector<double> PlacedLoads(const TBeamModel& Model, double Permanent, double Variable,
                                unsigned Mask) {
    std::vector<double> q(Model.SpanCount(), Permanent);
    for (std::size_t k = 0; k < q.size(); ++k)
        if (Mask & (1u << k)) q[k] += Variable;
    return q;
}

TUnitDeflection UnitDeflection(const TBeamModel& Model, std::size_t Span, unsigned Mask,
                               double Xi) {
    const double L = Model.Spans.at(Span) * MmPerM;
    const bool own = (Mask & (1u << Span)) != 0;
    TUnitDeflection w;
    if (Model.System == SystemCantilever) {
        // Fixed at x = 0: w = q·x²·(6L² − 4L·x + x²) / (24·EI), and the shear
        // part 1,2·q·(L·x − x²/2) / (G·A).
        if (!own) return w;
        const double x = Xi * L;
        w.Bending = x * x * (6 * L * L - 4 * L * x + x * x) / 24;
        w.Shear = 1.2 * (L * x - x * x / 2);
        return w;
    }
    // The support moments of the unit loading, in N·mm per N/mm.
    double ml = 0, mr = 0;
    for (std::size_t k = 0; k < Model.SpanCount(); ++k) {
        if (!(Mask & (1u << k))) continue;
        ml += Model.UnitM[k][Span];
        mr += Model.UnitM[k][Span + 1];
    }
    ml *= MmPerM * MmPerM;
    mr *= MmPerM * MmPerM;
    const double xi2 = Xi * Xi, xi3 = xi2 * Xi;
    w.Bending = L * L / 6 * (ml * (2 * Xi - 3 * xi2 + xi3) + mr * (Xi - xi3));
    if (own) {
        w.Bending += std::pow(L, 4) / 24 * (Xi - 2 * xi3 + xi3 * Xi);
        w.Shear = 1.2 * Xi * (1 - Xi) * L * L / 2;
    }
    return w;
}

std::vector<int> PlacementSpans(unsigned Mask, std::size_t SpanCount) {
    std::vector<int> spans;
    for (std::size_t k = 0; k < SpanCount; ++k)
        if (Mask & (1u << k)) spans.push_back(static_cast<int>(k + 1));
    return spans;
}

std::string PlacementText(const TBeamModel& Model, unsigned Mask) {
    if (Model.SpanCount() > 1 && Mask == Model.AllSpans()) return "sva polja";
    const std::vector<int> spans = PlacementSpans(Mask, Model.SpanCount());
    std::string s = spans.size() == 1 ? "polje " : "polja ";
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (i > 0) s += ", ";
        s += std::to_string(spans[i]);
    }
    return s;
}

std::string PositionName(const TBeamModel& Model, int Position) {
    const auto supports = static_cast<int>(Model.SupportCount());
    return Position < supports ? "ležaj " + std::to_string(Position + 1)
                               : "polje " + std::to_string(Position - supports + 1);
}

double PositionX(const TBeamModel& Model, int Position, double SpanX) {
    const auto supports = static_cast<int>(Model.SupportCount());
    const bool span = Position >= supports;
    const auto first = static_cast<std::size_t>(span ? Position - supports : Position);
    double x = 0;
    for (std::size_t k = 0; k < first && k < Model.SpanCount(); ++k) x += Model.Spans[k];
    return span ? x + SpanX : x;
}
