// The values and checks of a connection: embedment strength, yield moment,
// the failure modes of the joint, the effective number of fasteners, the
// design capacity and the minimum spacings.
#include "calc/Connection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "calc/ConnectionModes.h"
#include "calc/ConnectionTables.h"

double NEfBolts(int N, double A1, double D) {
    const double n = N;
    return std::min(n, std::pow(n, 0.9) * std::pow(A1 / (13 * D), 0.25));
}

double EmbedmentAtAngle(double Fh0, double K90, double AlphaDeg) {
    const double a = AlphaDeg * std::numbers::pi / 180.0;
    const double s = std::sin(a), c = std::cos(a);
    return Fh0 / (K90 * s * s + c * c);
}

namespace {

// 8.15 and 8.16 for the rules of nails up to 8 mm (no effect of the angle),
// 8.31 to 8.33 otherwise (softwood).
TEmbedment Embedment(const TConnectionInput& In, double D, const TConnTimber& T) {
    TEmbedment e;
    e.RhoK = T.RhoK;
    if (NailRules(In) && D <= 8) {
        e.Fh0 = In.Predrilled ? 0.082 * (1 - 0.01 * D) * T.RhoK : 0.082 * T.RhoK * std::pow(D, -0.3);
        e.Fh = e.Fh0;
        return e;
    }
    e.Fh0 = 0.082 * (1 - 0.01 * D) * T.RhoK;
    e.K90 = 1.35 + 0.015 * D;
    e.Fh = EmbedmentAtAngle(e.Fh0, e.K90, T.Alpha);
    return e;
}

TPlate PlateOf(const TConnectionInput& In) {
    if (!SteelJoint(In.Joint)) return TPlate::None;
    if (In.Joint == TJoint::SteelDoubleInner) return TPlate::Thick; // one set for any thickness
    const double d = CalcDiameter(In);
    if (In.TSteel <= 0.5 * d) return TPlate::Thin;
    if (In.TSteel >= d) return TPlate::Thick;
    return TPlate::Between;
}

// The modes of one set and the governing one.
double EvaluateModes(std::span<const TModeRow> Rows, const TModeArgs& A, double FaxRk, double Share,
                     std::vector<TFailureMode>& Modes, char& Governing) {
    Modes.clear();
    double best = std::numeric_limits<double>::infinity();
    for (const TModeRow& r : Rows) {
        TFailureMode m;
        m.Letter = r.Letter;
        m.Johansen = r.Value(A, nullptr);
        m.HasRope = r.Rope;
        if (r.Rope) m.Rope = std::min(FaxRk * 1000 / 4, Share * m.Johansen);
        Modes.push_back(m);
        if (m.F() < best) {
            best = m.F();
            Governing = m.Letter;
        }
    }
    return best;
}

double NEfAtAngle(const TConnectionInput& In, const TConnectionRes& R, double Alpha) {
    if (NailRules(In)) return R.NEf0; // 8.17 does not depend on the angle
    // 8.5.1.1(4): n_ef = n perpendicular to the grain, linear between.
    return R.NEf0 + (In.N - R.NEf0) * Alpha / 90;
}

void AddConnCheck(TConnectionRes& R, std::string Title, std::string Clause, double Eta) {
    TCheck c;
    c.Point = "4." + std::to_string(R.Checks.size() + 1);
    c.Title = std::move(Title);
    c.Clause = std::move(Clause);
    c.Eta = Eta;
    R.Checks.push_back(std::move(c));
    // A NaN η makes η_max NaN for good, which fails the pass rule.
    if (std::isnan(Eta) || Eta > R.EtaMax) R.EtaMax = Eta;
}

} // namespace

void EvaluateConnection(const TConnectionInput& In, TConnectionRes& R) {
    R = TConnectionRes();
    const double d = CalcDiameter(In);
    R.D = d;
    R.Emb1 = Embedment(In, d, In.Timber1);
    const bool two = HasTimber2(In.Joint);
    if (two) R.Emb2 = Embedment(In, d, In.Timber2);
    R.Beta = two ? R.Emb2.Fh / R.Emb1.Fh : 1;
    R.MyRk = 0.3 * In.Fuk * std::pow(d, 2.6);
    R.RopeShare = RopeShare(In.Fastener);
    R.Plate = PlateOf(In);

    const TModeArgs a = ModeArgs(In, R);
    if (R.Plate == TPlate::Between) {
        R.FvRkThin = EvaluateModes(JointModes(In.Joint, TPlate::Thin), a, In.FaxRk, R.RopeShare, R.Modes, R.Mode);
        R.FvRkThick = EvaluateModes(JointModes(In.Joint, TPlate::Thick), a, In.FaxRk, R.RopeShare,
                                    R.ThickModes, R.ThickMode);
        // 8.2.3(1): linear between the thin plate (t = 0,5·d) and the thick one (t = d).
        R.FvRk = R.FvRkThin + (R.FvRkThick - R.FvRkThin) * (In.TSteel - 0.5 * d) / (0.5 * d);
    } else {
        R.FvRk = EvaluateModes(JointModes(In.Joint, R.Plate), a, In.FaxRk, R.RopeShare, R.Modes, R.Mode);
    }

    // The effective number along the grain: 8.17 with table 8.1, or 8.34.
    if (NailRules(In)) {
        R.KEf = KEfNails(In.A1 / In.D);
        R.NEf0 = std::pow(static_cast<double>(In.N), R.KEf);
    } else {
        R.NEf0 = NEfBolts(In.N, In.A1, In.D);
    }
    if (In.N == 1) R.NEf0 = 1;
    R.AlphaNEf = In.Timber1.Alpha;
    R.NEf = NEfAtAngle(In, R, In.Timber1.Alpha);
    if (two) {
        const double n2 = NEfAtAngle(In, R, In.Timber2.Alpha);
        if (n2 < R.NEf) {
            R.NEf = n2;
            R.AlphaNEf = In.Timber2.Alpha;
        }
    }

    R.ShearPlanes = DoubleShear(In.Joint) ? 2 : 1;
    R.KMod = KModTable.at(static_cast<std::size_t>(In.ServiceClass - 1)).at(static_cast<std::size_t>(In.LoadDuration));
    R.GammaM = ConnectionGammaM;
    R.FvRd = R.KMod * R.FvRk / R.GammaM;
    R.Capacity = R.NEf * In.Rows * R.ShearPlanes * R.FvRd / 1000;
    AddConnCheck(R, "Nosivost spoja", "8.1.2, 8.2", In.FvEd / R.Capacity);

    // Minimum spacings and distances: the larger minimum of the two timbers.
    for (const TSpacingRule& rule : SpacingRules(In)) {
        const bool along = rule.Typed == &TConnectionInput::A1, across = rule.Typed == &TConnectionInput::A2;
        if ((along && In.N < 2) || (across && In.Rows < 2)) continue;
        TSpacing s{rule.Symbol, In.*(rule.Typed), 0, {}};
        const TConnTimber* timbers[2] = {&In.Timber1, two ? &In.Timber2 : nullptr};
        for (const TConnTimber* t : timbers) {
            if (!t) continue;
            TSpacingArgs sa{In.D, t->Alpha, t->RhoK, In.Predrilled};
            std::string f;
            const double m = rule.Min(sa, &f);
            if (m > s.Min || s.Formula.empty()) {
                s.Min = m;
                s.Formula = std::move(f);
            }
        }
        AddConnCheck(R, std::string("Razmak ") + rule.Symbol, SpacingClause(In), s.Min / s.Typed);
        R.Spacings.push_back(std::move(s));
    }
}

bool ConnectionPasses(const TConnectionRes& Res) { return Passes(Res.EtaMax); }
