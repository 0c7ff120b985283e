// The list of loads and the bearings per support: the table of kinds and
// keys, the reading of the rows and the rules.
#include "input/LoadList.h"

#include <cmath>
#include <cstdlib>

#include "calc/LoadCases.h"
#include "calc/Loads.h"
#include "markup/ReportLines.h"

namespace {

using V = TLoadValue;

// clang-format off
const std::vector<TLoadValueKey> ValueKeys = {
    {"q",     &TLoadRow::Q,     &TListLoad::Q,     V::Load,     {-1e5, 1e5, false, "kN/m"}},
    {"q_a",   &TLoadRow::QA,    &TListLoad::QA,    V::Load,     {-1e5, 1e5, false, "kN/m"}},
    {"q_b",   &TLoadRow::QB,    &TListLoad::QB,    V::Load,     {-1e5, 1e5, false, "kN/m"}},
    {"x_a",   &TLoadRow::XA,    &TListLoad::XA,    V::Position, {}},
    {"x_b",   &TLoadRow::XB,    &TListLoad::XB,    V::Position, {}},
    {"F",     &TLoadRow::F,     &TListLoad::F,     V::Load,     {-1e6, 1e6, false, "kN"}},
    {"x",     &TLoadRow::X,     &TListLoad::X,     V::Position, {}},
    {"p",     &TLoadRow::P,     &TListLoad::P,     V::Load,     {-1e5, 1e5, false, "kN/m2"}},
    {"width", &TLoadRow::Width, &TListLoad::Width, V::Width,    {0.01, 100, false, "m"}},
    {"n",     &TLoadRow::N,     &TListLoad::N,     V::Axial,    {-1e6, 1e6, false, "kN"}},
};

// The order matters: KindOf takes the first entry with a matching Kind, so "point" must stay ahead
// of the reaction entry that shares TListKind::Point. After each key comes whether it is required,
// then the key whose value it takes when blank, then the key it must exceed. The reaction's x is
// marked optional because an axial reaction has none; ReadReactionRow demands it for the point
// form.
const std::vector<TLoadKind> Kinds = {
    {"uniform", TListKind::Uniform, {{"q", true}, {"n", false}}, false},
    {"partial", TListKind::Partial, {{"q_a", true}, {"q_b", false, "q_a"}, {"x_a", true}, {"x_b", true, nullptr, "x_a"}}, false},
    {"point",   TListKind::Point,   {{"F", true}, {"x", true}}, false},
    {"area",    TListKind::Area,    {{"p", true}, {"width", false}}, true},
    {"axial",   TListKind::Axial,   {{"n", true}}, false},
    {ReactionKindName, TListKind::Point, {{"x", false}}, false, true},
};
// clang-format on

const TLoadValueKey& ValueKey(const std::string& Key) {
    for (const TLoadValueKey& k : ValueKeys)
        if (Key == k.Key) return k;
    std::abort(); // the table of kinds names only the value keys above
}

// A load read from a "reaction" row carries the kind Point or Axial, so it is looked up here as a
// plain "point" or "axial" and checked by that kind's keys.
const TLoadKind& KindOf(const TListLoad& Load) {
    for (const TLoadKind& k : Kinds)
        if (k.Kind == Load.Kind) return k;
    return Kinds.front();
}

// Null means that the kind does not take the key, which is how ReadLoadRow spots a value typed for
// another kind.
const TKindKey* KindKey(const TLoadKind& Kind, const std::string& Key) {
    for (const TKindKey& k : Kind.Keys)
        if (Key == k.Key) return &k;
    return nullptr;
}

// Blanks and control characters around a text, as the reading of fields drops them.
bool Blank(const std::string& Text) {
    // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and would
    // pass for blanks.
    for (const char c : Text)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

// "A, B, C ili D" of the names.
template <class TNames> std::string NameList(const TNames& Names) {
    // Four names give ", " before the second and third and " ili " before the last; a single name
    // stands alone.
    std::string text;
    const std::size_t n = std::size(Names);
    std::size_t i = 0;
    for (const auto& name : Names) {
        text += std::string(i == 0 ? "" : i + 1 == n ? " ili " : ", ") + name;
        ++i;
    }
    return text;
}

std::vector<const char*> KindNames() {
    std::vector<const char*> names;
    for (const TLoadKind& k : Kinds)
        names.push_back(k.Name);
    return names;
}

// Row counts from 0 here; LoadRowError adds the 1 that the message shows.
[[noreturn]] void FailRow(std::size_t Row, const std::string& Key, const std::string& What) {
    throw EError(LoadRowError(Row, Key, What));
}

// The value of a typed text, or the row's refusal.
double RowNumber(std::size_t Row, const char* Key, const std::string& Text) {
    // ParseNumberText reads an empty text as 0, so callers test Blank first wherever an absent
    // value must be refused or has its own default.
    double value = 0;
    if (!ParseNumberText(Text, value)) FailRow(Row, Key, "neispravan broj");
    return value;
}

// The keys of a load taken from a support, typed on a row.
struct TReferenceKey {
    const char* Key;
    bool (*Typed)(const TLoadRow&);
};
// The order decides which key a refusal names when several are typed on a row of another kind.
constexpr TReferenceKey ReferenceKeys[] = {
    {"from", [](const TLoadRow& R) { return !Blank(R.From); }},
    {"support", [](const TLoadRow& R) { return !Blank(R.Support); }},
    {"axial", [](const TLoadRow& R) { return R.Axial; }},
    {"factor", [](const TLoadRow& R) { return !Blank(R.Factor); }},
};

// A "reaction" row as its load of a reaction of 1 kN upwards on the source.
TListLoad ReadReactionRow(std::size_t Row, const TLoadRow& R, bool InProject) {
    if (!InProject)
        FailRow(Row, "kind",
                "opterećenje s ležaja drugog elementa (\"reaction\") zadaje se samo u projektu, "
                "u kojem je i element s kojeg se preuzima");
    if (!Blank(R.Action)) FailRow(Row, "action", "djelovanja preuzetog opterećenja daju reakcije izvora");
    if (!Blank(R.Category)) FailRow(Row, "category", "djelovanja preuzetog opterećenja daju reakcije izvora");
    // Of the value keys just x may be typed on this row; its size comes from the factor, so even a
    // typed F or n is refused.
    const std::string foreign = std::string("ne pripada opterećenju vrste \"") + ReactionKindName + "\"";
    for (const TLoadValueKey& v : ValueKeys)
        if (!Blank(R.*v.Text) && std::string(v.Key) != "x") FailRow(Row, v.Key, foreign);
    if (R.PerPlan) FailRow(Row, "per", foreign);
    TListLoad load;
    load.Action = TListAction::G;
    // The ends are trimmed by the same rule as Blank, so a designation of blanks becomes empty and
    // is refused, while blanks inside it stay.
    load.From = R.From;
    while (!load.From.empty() && static_cast<unsigned char>(load.From.back()) <= ' ') load.From.pop_back();
    while (!load.From.empty() && static_cast<unsigned char>(load.From.front()) <= ' ') load.From.erase(0, 1);
    if (load.From.empty()) FailRow(Row, "from", "nedostaje vrijednost (oznaka elementa)");
    if (Blank(R.Support)) FailRow(Row, "support", "nedostaje vrijednost");
    const double support = RowNumber(Row, "support", R.Support);
    // The range is tested before the cast to int, so the cast cannot overflow; 2,5 fails the
    // comparison with its floor.
    if (!(support >= 1 && support <= 1000 && support == std::floor(support)))
        FailRow(Row, "support", "ležaj je cijeli broj od 1 (s lijeva)");
    load.Support = static_cast<int>(support);
    // A blank factor is 1, but a typed 0 is refused. The resulting force is therefore never 0, and
    // AnyListLoad counts the row as a load.
    const double factor = Blank(R.Factor) ? 1 : RowNumber(Row, "factor", R.Factor);
    if (!(factor > 0 && factor <= MaxReactionFactor))
        FailRow(Row, "factor",
                "faktor mora biti veći od 0 i najviše " + ShortestText(MaxReactionFactor, 0));
    if (R.Axial) {
        if (!Blank(R.X)) FailRow(Row, "x", "uzdužna sila nema položaj x");
        load.Kind = TListKind::Axial;
        // With the factor 0,5 an axial row gives N = -0,5, and a point row gives F = 0,5, which
        // acts downwards like the other positive loads.
        load.N = -factor;
    } else {
        if (Blank(R.X)) FailRow(Row, "x", "nedostaje vrijednost");
        load.Kind = TListKind::Point;
        load.X = RowNumber(Row, "x", R.X);
        load.F = factor;
    }
    return load;
}

TListLoad ReadLoadRow(std::size_t Row, const TLoadRow& R, bool InProject) {
    // This branch has to come first: a reaction row has no action of its own, and the checks below
    // would refuse it for that.
    if (const TLoadKind* k = LoadKindNamed(R.Kind); k && k->Reaction)
        return ReadReactionRow(Row, R, InProject);
    // A blank or unknown kind is let through here, so that the later test of the kind itself
    // reports it instead of a message about a stray key.
    for (const TReferenceKey& k : ReferenceKeys)
        if (k.Typed(R) && !Blank(R.Kind) && LoadKindNamed(R.Kind))
            FailRow(Row, k.Key, std::string("ne pripada opterećenju vrste \"") + R.Kind + "\"");
    TListLoad load;
    std::size_t action = 0;
    while (action < ListActionNames.size() && R.Action != ListActionNames[action])
        ++action;
    // A blank action also runs the search to the end of the names, so it is tested first to be
    // reported as absent rather than unknown.
    if (Blank(R.Action)) FailRow(Row, "action", "nedostaje vrijednost");
    if (action == ListActionNames.size())
        FailRow(Row, "action",
                "nepoznato djelovanje \"" + R.Action + "\" (očekuje se " +
                    NameList(ListActionNames) + ")");
    // The cast takes the index in ListActionNames as the enum value, so the names must keep the
    // order of TListAction. The match is exact: "g" or "G " is refused.
    load.Action = static_cast<TListAction>(action);
    // The test is for an empty text, not a blank one: a category of blanks is refused for every
    // action, for Q as an unknown name.
    if (load.Action != TListAction::Q && !R.Category.empty())
        FailRow(Row, "category", "kategorija se zadaje samo uporabnom opterećenju Q");
    if (load.Action == TListAction::Q && !R.Category.empty()) {
        int category = 0;
        // The bound is tested before the name is read, so the index stays inside the table; an
        // unknown category ends at ImposedCategoryCount.
        while (category < ImposedCategoryCount &&
               R.Category != ImposedCategoryNames[static_cast<std::size_t>(category)])
            ++category;
        if (category == ImposedCategoryCount)
            FailRow(Row, "category",
                    "nepoznata kategorija \"" + R.Category + "\" (očekuje se " +
                        NameList(ImposedCategoryNames) + ")");
        load.Category = category;
    }
    if (Blank(R.Kind)) FailRow(Row, "kind", "nedostaje vrijednost");
    const TLoadKind* kind = LoadKindNamed(R.Kind);
    if (!kind)
        FailRow(Row, "kind",
                "nepoznata vrsta opterećenja \"" + R.Kind + "\" (očekuje se " +
                    NameList(KindNames()) + ")");
    load.Kind = kind->Kind;
    const std::string foreign = std::string("ne pripada opterećenju vrste \"") + kind->Name + "\"";
    // A value typed for another kind is refused rather than ignored, so no number on the row is
    // silently left out of the calculation.
    for (const TLoadValueKey& v : ValueKeys)
        if (!Blank(R.*v.Text) && !KindKey(*kind, v.Key)) FailRow(Row, v.Key, foreign);
    if (R.PerPlan && !kind->Per) FailRow(Row, "per", foreign);
    load.PerPlan = R.PerPlan;
    // Keys are read in the order of the Kinds entry, so the first bad one in that order is
    // reported.
    for (const TKindKey& k : kind->Keys) {
        const TLoadValueKey& v = ValueKey(k.Key);
        const std::string& text = R.*v.Text;
        if (Blank(text)) {
            if (k.Required) FailRow(Row, k.Key, "nedostaje vrijednost");
            continue; // an absent value: see AbsentAs below
        }
        load.*v.Value = RowNumber(Row, k.Key, text);
        // Refusing a typed 0 leaves 0 free to mean an absent width, which the later rules take as
        // the spacing.
        if (v.Role == V::Width && !(load.*v.Value > 0))
            FailRow(Row, k.Key, "širina mora biti veća od nule");
    }
    // A second pass, so that the source value has been read whatever the order of the keys. With
    // q_a = 2 and q_b blank, QB becomes 2 and the load is constant; a typed q_b of 0 stays 0 and
    // the load falls to nothing at x_b.
    for (const TKindKey& k : kind->Keys)
        if (k.AbsentAs && Blank(R.*ValueKey(k.Key).Text))
            load.*ValueKey(k.Key).Value = load.*ValueKey(k.AbsentAs).Value;
    return load;
}

// The member's length: both overhangs and the spans (the cantilever's span).
double MemberLength(const TLoadsInput& L) {
    return InputBeam(L).Length();
}

// The member's length summed from the spans may come out a rounding short
// of a position typed at its end (0,7 + 0,1 < 0,8): a position past the end
// by no more than this share of the length is taken as the end.
constexpr double EndTolerance = 1e-9;

// The member's length as a message gives it: with the fewest decimals (up
// to six) that read back within the tolerance of the end ("0,8" for 0,7 + 0,1).
std::string LengthText(double Length) {
    std::string text;
    // For 0,7 + 0,1 no decimals give "1", which is 0,2 off, and one decimal gives "0,8", which is
    // within the tolerance and ends the loop. A length that no try matches keeps its six decimals.
    for (int d = 0; d <= 6; ++d) {
        text = FixStr(Length, d);
        double back = 0;
        if (ParseNumberText(text, back) && std::fabs(back - Length) <= Length * EndTolerance) break;
    }
    return text;
}

// "vrijednost mora biti između 1 i 1000000 mm"
std::string OutsideText(const TRange& Range, const std::string& Unit) {
    return "vrijednost mora biti između " + ShortestText(Range.Min, 0) + " i " +
           ShortestText(Range.Max, 0) + (Unit.empty() ? "" : " " + Unit);
}

// A post takes axial forces at its top and the wind across its height: no
// overhang, no bearings per support, no partial or point load, no load of
// G, Q or S across it and no wind of a sign (it may blow from either side).
void CheckPostRules(const TLoadsInput& L) {
    if (L.OverhangLeft != 0 || L.OverhangRight != 0)
        throw EError("Stup nema prepusta: prepust lijevo i prepust desno (ključevi "
                     "\"overhang_left\", \"overhang_right\") moraju biti 0.");
    if (!L.Bearings.empty())
        throw EError("Stup nema ležajeva po osloncima: ležajevi (ključ \"bearings\") zadaju se "
                     "prostoj i kontinuiranoj gredi.");
    for (std::size_t i = 0; i < L.LoadList.size(); ++i) {
        const TListLoad& load = L.LoadList[i];
        if (load.Kind == TListKind::Partial || load.Kind == TListKind::Point)
            FailRow(i, "kind",
                    "stup prima uzdužne sile na vrhu (\"axial\") i vjetar po cijeloj visini "
                    "(\"uniform\" ili \"area\" djelovanja W); djelomična i koncentrirana "
                    "opterećenja zadaju se gredi");
        // Partial and point loads have been refused above, so the 0 stands for an axial load,
        // which passes both tests below.
        const double across = load.Kind == TListKind::Uniform ? load.Q
                              : load.Kind == TListKind::Area  ? load.P
                                                              : 0;
        const char* key = load.Kind == TListKind::Area ? "p" : "q";
        // Just a nonzero value needs the action W: a "uniform" row of G with q = 0 and an axial n
        // is accepted on a post.
        if (across != 0 && load.Action != TListAction::W)
            FailRow(i, key,
                    "poprečno na stup djeluje samo vjetar W; uzdužna sila zadaje se vrstom "
                    "\"axial\" (n)");
        if (across < 0)
            FailRow(i, key, "vjetar na stup zadaje se iznosom >= 0 (djeluje poprečno, s bilo koje strane)");
    }
}

} // namespace

const std::vector<TLoadValueKey>& LoadValueKeys() {
    return ValueKeys;
}

const std::vector<TLoadKind>& LoadKinds() {
    return Kinds;
}

// The name must match exactly, and an empty name gives null just as an unknown one does. The
// pointer leads into the constant table, so the caller does not own it.
const TLoadKind* LoadKindNamed(const std::string& Name) {
    for (const TLoadKind& k : Kinds)
        if (Name == k.Name) return &k;
    return nullptr;
}

std::string LoadRowError(std::size_t Row, const std::string& Key, const std::string& What) {
    return "Opterećenje " + std::to_string(Row + 1) + ", ključ \"" + Key + "\": " + What + ".";
}

std::string BearingRowError(std::size_t Row, const std::string& Key, const std::string& What) {
    return "Ležaj " + std::to_string(Row + 1) + ", ključ \"" + Key + "\": " + What + ".";
}

// Each load keeps the index of its row, which lets the later rule and range checks name the row
// the user typed. The first bad row throws, and no partial list is returned.
std::vector<TListLoad> ReadLoadRows(const std::vector<TLoadRow>& Rows, bool InProject) {
    std::vector<TListLoad> loads;
    loads.reserve(Rows.size());
    for (std::size_t i = 0; i < Rows.size(); ++i)
        loads.push_back(ReadLoadRow(i, Rows[i], InProject));
    return loads;
}

std::vector<TSupportBearing> ReadBearingRows(const std::vector<TBearingRow>& Rows) {
    std::vector<TSupportBearing> bearings;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const TBearingRow& r = Rows[i];
        TSupportBearing b;
        // A blank l is refused here because it would otherwise read as 0; a blank a is accepted as
        // 0. Signs are left to CheckLoadListRules.
        if (Blank(r.L)) throw EError(BearingRowError(i, "l", "nedostaje vrijednost"));
        if (!ParseNumberText(r.L, b.L)) throw EError(BearingRowError(i, "l", "neispravan broj"));
        if (!ParseNumberText(r.A, b.A)) throw EError(BearingRowError(i, "a", "neispravan broj"));
        b.Continuous = r.Continuous;
        bearings.push_back(b);
    }
    return bearings;
}

// The rules of the static system come first, then the bearings, then each load, and the first
// failure is thrown. Ranges of size are left to CheckLoadListRanges.
void CheckLoadListRules(const TLoadsInput& L) {
    const bool cantilever = L.System == SystemCantilever;
    if (cantilever && (L.OverhangLeft != 0 || L.OverhangRight != 0))
        throw EError("Konzola nema prepusta: prepust lijevo i prepust desno moraju biti 0.");
    if (cantilever && !L.Bearings.empty())
        throw EError("Konzola ima samo upeti kraj: ležajevi po osloncima (ključ \"bearings\") "
                     "zadaju se prostoj i kontinuiranoj gredi.");
    if (L.System == SystemPost) CheckPostRules(L);
    if (!L.Bearings.empty()) {
        const std::size_t supports = InputBeam(L).SupportCount();
        // Bearings are matched to supports by position from the left, so a list that is too short
        // or too long cannot be assigned.
        if (L.Bearings.size() != supports)
            throw EError("Ključ \"bearings\": zadajte po jedan ležaj za svaki oslonac, s lijeva "
                         "(oslonaca: " +
                         std::to_string(supports) +
                         ", ležajeva: " + std::to_string(L.Bearings.size()) + ").");
        for (std::size_t i = 0; i < L.Bearings.size(); ++i) {
            const TSupportBearing& b = L.Bearings[i];
            // Written as a negated condition so that NaN, which fails every comparison, is refused
            // too.
            if (!(b.L > 0 && std::isfinite(b.L)))
                throw EError(BearingRowError(i, "l", "duljina ležaja l mora biti veća od nule"));
            if (!(b.A >= 0 && std::isfinite(b.A)))
                throw EError(BearingRowError(i, "a", "udaljenost a mora biti >= 0"));
        }
    }
    if (L.LoadList.empty()) return;
    const double length = MemberLength(L);
    for (std::size_t i = 0; i < L.LoadList.size(); ++i) {
        const TListLoad& load = L.LoadList[i];
        const TLoadKind& kind = KindOf(load);
        for (const TKindKey& k : kind.Keys) {
            const TLoadValueKey& v = ValueKey(k.Key);
            const double value = load.*v.Value;
            if (!std::isfinite(value)) FailRow(i, k.Key, "neispravan broj");
            // The tolerance accepts x = 0,8 on a member summed to 0,7999999999999999, but on a
            // member of 10 m it refuses 10,001. Such a small excess is removed by
            // KeepLoadsOnMember.
            if (v.Role == V::Position && !(value >= 0 && value <= length * (1 + EndTolerance)))
                FailRow(i, k.Key,
                        std::string("opterećenje je izvan elementa (0 <= ") + k.Key +
                            " <= " + LengthText(length) + " m)");
            // Equal ends are refused as well, so a partial load has a length above 0.
            if (k.Above && !(value > load.*ValueKey(k.Above).Value))
                FailRow(i, k.Key,
                        std::string("kraj ") + k.Key + " mora biti veći od početka " + k.Above);
            if (v.Role == V::Width && value < 0) FailRow(i, k.Key, "širina mora biti veća od nule");
            // A width of 0 means that none was typed and the spacing stands in for it, so an area
            // load then needs a spacing above 0.
            if (v.Role == V::Width && value == 0 && !(L.Spacing > 0))
                FailRow(i, k.Key, "zadajte širinu ili razmak s > 0");
            // Wind is exempt because suction is entered as a negative value. Axial forces have a
            // role of their own and may take either sign with every action.
            if (v.Role == V::Load && load.Action != TListAction::W && value < 0)
                FailRow(i, k.Key,
                        "opterećenja G, Q i S moraju biti >= 0 (djeluju prema dolje; "
                        "odizanje se zadaje vjetrom W < 0)");
        }
    }
}

// Needs loads that CheckLoadListRules has accepted, since positions are not tested here and a
// width of 0 is passed over.
void CheckLoadListRanges(const TLoadsInput& L) {
    for (std::size_t i = 0; i < L.LoadList.size(); ++i) {
        const TListLoad& load = L.LoadList[i];
        for (const TKindKey& k : KindOf(load).Keys) {
            const TLoadValueKey& v = ValueKey(k.Key);
            const double value = load.*v.Value;
            // A position keeps to the member; an absent width (0) is the spacing.
            if (v.Role == V::Position || (v.Role == V::Width && value == 0)) continue;
            if (!(value >= v.Range.Min && value <= v.Range.Max))
                FailRow(i, k.Key, OutsideText(v.Range, v.Range.Unit));
        }
    }
    // The rows borrow the limits and units of the window's own bearing fields, so a bearing per
    // support and the common one obey the same range.
    const TInputRow& l = NumRow(nfBearingL);
    const TInputRow& a = NumRow(nfBearingA);
    for (std::size_t i = 0; i < L.Bearings.size(); ++i) {
        if (!InRange(l, L.Bearings[i].L))
            throw EError(BearingRowError(i, "l", OutsideText(l.Range, RangeUnit(l))));
        if (!InRange(a, L.Bearings[i].A))
            throw EError(BearingRowError(i, "a", OutsideText(a.Range, RangeUnit(a))));
    }
}

// A position is moved back from any distance, so this belongs after the position rule: run before
// CheckLoadListRules, it would turn a load typed far outside the member into one at its end.
// Positions below 0 are left as they are.
void KeepLoadsOnMember(TLoadsInput& L) {
    if (L.LoadList.empty()) return;
    const double length = MemberLength(L);
    for (TListLoad& load : L.LoadList)
        for (const TKindKey& k : KindOf(load).Keys)
            if (double& x = load.*ValueKey(k.Key).Value;
                ValueKey(k.Key).Role == V::Position && x > length)
                x = length;
}

bool AnyListLoad(const TLoadsInput& L) {
    for (const TListLoad& load : L.LoadList)
        for (const TKindKey& k : KindOf(load).Keys) {
            const TLoadValueKey& v = ValueKey(k.Key);
            // Positions and widths do not count, so a point load with F = 0 at x = 2 is no load.
            // Values are tested one by one and not summed, so a wind load of 3 and another of -3
            // still count.
            if ((v.Role == V::Load || v.Role == V::Axial) && load.*v.Value != 0) return true;
        }
    return false;
}
