// Catalogue search: the sections are tried without report text in the order
// of the choice, each only until its first failing check, and only the
// sections shown are evaluated fully.
#include "calc/SectionSearch.h"
#include "calc/CodeValues.h"
#include "calc/MemberCalc.h"

#include <algorithm>
#include <cmath>

namespace {
// Smaller area, then smaller h, then smaller b.
bool SmallerSection(const TSectionCandidate& A, const TSectionCandidate& B) {
    const double a = A.B * A.H, b = B.B * B.H;
    if (a != b) return a < b;
    if (A.H != B.H) return A.H < B.H;
    return A.B < B.B;
}

// Smaller η_max (a NaN is larger than any number), then the smaller section.
bool LessUtilised(const TSectionCandidate& A, const TSectionCandidate& B) {
    const bool nanA = std::isnan(A.EtaMax), nanB = std::isnan(B.EtaMax);
    if (nanA != nanB) return nanB;
    if (!nanA && A.EtaMax != B.EtaMax) return A.EtaMax < B.EtaMax;
    return SmallerSection(A, B);
}

// Evaluates one section fully; the governing check is noted by its index
// only, so that the search copies no text for the sections it passes over.
std::size_t Evaluate(TTimberInput& In, TTimberRes& Res, TSectionCandidate& C) {
    In.B = C.B;
    In.H = C.H;
    // In the loads mode every load combination with its own k_mod, then the deflections.
    EvaluateTimber(In, Res);
    C.Combination = Res.Loads.Governing;
    C.EtaMax = Res.EtaMax;
    C.Pass = SectionPasses(Res); // false for a NaN η_max; with fire on, fire must pass too
    C.HasChecks = !Res.Checks.empty();
    for (std::size_t i = 0; i < Res.Checks.size(); ++i) {
        const double eta = Res.Checks[i].Eta;
        if (std::isnan(Res.EtaMax) ? std::isnan(eta) : eta == Res.EtaMax) return i;
    }
    return 0;
}

// The governing check of a section chosen for show.
void FillGoverning(TTimberInput& In, TTimberRes& Res, TSectionCandidate& C) {
    const std::size_t i = Evaluate(In, Res, C);
    if (C.HasChecks) C.Governing = Res.Checks[i];
}

// The first Keep sections that pass, in the order of the choice (at least
// the first one, which is the answer): the sections are tried smallest
// first, each only until it fails, and the search stops when they are known.
std::vector<TSectionCandidate> SmallestPassing(TTimberInput& In,
                                               const std::vector<TSectionCandidate>& All,
                                               std::size_t Keep) {
    std::vector<const TSectionCandidate*> order;
    order.reserve(All.size());
    for (const TSectionCandidate& c : All)
        order.push_back(&c);
    std::sort(order.begin(), order.end(),
              [](const TSectionCandidate* A, const TSectionCandidate* B) {
                  return SmallerSection(*A, *B);
              });
    std::vector<TSectionCandidate> passing;
    TTimberRes res;
    TMemberRun run;
    for (const TSectionCandidate* c : order) {
        In.B = c->B;
        In.H = c->H;
        if (RunMember(In, res, run, TMemberGoal::PassOnly)) passing.push_back(*c);
        if (passing.size() >= std::max<std::size_t>(Keep, 1)) break;
    }
    return passing;
}
} // namespace

const std::vector<double>& CatalogueWidths(bool Glulam) { return KindValues(Glulam).Widths; }

const std::vector<double>& CatalogueHeights(bool Glulam) { return KindValues(Glulam).Heights; }

std::vector<TSectionCandidate> CatalogueSections(const TTimberInput& Input,
                                                 const TSectionOptions& Options) {
    const bool glulam = Input.Material.Glulam;
    const std::vector<double> keep = {Input.B};
    const std::vector<double>& widths = Options.KeepWidth ? keep : CatalogueWidths(glulam);
    std::vector<TSectionCandidate> v;
    v.reserve(widths.size() * CatalogueHeights(glulam).size());
    for (double b : widths)
        for (double h : CatalogueHeights(glulam)) {
            if (h < b || (Options.LimitH && !(h <= Options.MaxH))) continue;
            TSectionCandidate c;
            c.B = b;
            c.H = h;
            v.push_back(c);
        }
    return v;
}

TSectionSearch SearchSection(const TTimberInput& Input, const TSectionOptions& Options,
                             std::size_t Keep) {
    TSectionSearch S;
    std::vector<TSectionCandidate> all = CatalogueSections(Input, Options);
    S.Candidates = all.size();
    if (all.empty()) return S;

    TTimberInput in = Input;
    TTimberRes res;
    std::vector<TSectionCandidate> passing = SmallestPassing(in, all, Keep);
    S.Found = !passing.empty();
    if (S.Found) {
        // The answer is the first of the kept ones: each is evaluated once.
        if (passing.size() > std::max<std::size_t>(Keep, 1)) passing.resize(std::max<std::size_t>(Keep, 1));
        for (TSectionCandidate& c : passing)
            FillGoverning(in, res, c);
        S.Best = passing.front();
        if (passing.size() > Keep) passing.resize(Keep);
        S.Smallest = std::move(passing);
        return S;
    }
    // None passes: every section's η_max decides.
    std::size_t best = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Evaluate(in, res, all[i]);
        if (i > 0 && LessUtilised(all[i], all[best])) best = i;
    }
    S.Best = all[best];
    FillGoverning(in, res, S.Best);
    // The Keep least utilised, in the order of the choice: the first is Best.
    const std::size_t n = std::min(Keep, all.size());
    std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n), all.end(),
                      LessUtilised);
    all.resize(n);
    for (TSectionCandidate& c : all)
        FillGoverning(in, res, c);
    S.LeastUtilised = std::move(all);
    return S;
}
