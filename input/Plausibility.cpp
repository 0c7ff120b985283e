// Plausibility warnings of a valid input.
#include "input/Plausibility.h"

#include <algorithm>
#include <array>

#include "markup/ReportLines.h"

namespace {

// One row ties a material field to the TMaterial member behind it, so one loop can check every
// listed property; a further property needs its row here and a larger array size.
struct TProperty {
    TNumField Field;
    // A pointer to member, so the same row reads the property both from the input's material and
    // from each entry of Materials.
    double TMaterial::*Member;
    int Decimals; // as the material fields show it
    const char* Unit;
};

// The strengths and stiffnesses of a material, in the order of the fields.
constexpr std::array<TProperty, 8> Properties = {{
    {nfFmk, &TMaterial::Fmk, 1, "N/mm2"},
    {nfFt0k, &TMaterial::Ft0k, 1, "N/mm2"},
    {nfFt90k, &TMaterial::Ft90k, 2, "N/mm2"},
    {nfFc0k, &TMaterial::Fc0k, 1, "N/mm2"},
    {nfFc90k, &TMaterial::Fc90k, 1, "N/mm2"},
    {nfFvk, &TMaterial::Fvk, 1, "N/mm2"},
    {nfE0Mean, &TMaterial::E0Mean, 0, "N/mm2"},
    {nfE005, &TMaterial::E005, 0, "N/mm2"},
}};

std::string Name(TNumField Field) { return NumFieldName(Field); }

// "Upozorenje: f_m,k = 5,0 N/mm2" and the like.
std::string Lead(TNumField Field, double Value, int Decimals, const char* Unit) {
    std::string s = "Upozorenje: " + Name(Field) + " = " + ShortestText(Value, Decimals);
    // An empty unit, as passed for k_mod and γ_M, adds nothing, not even the space. Unit is
    // dereferenced, so it must not be null.
    if (*Unit != '\0') s += std::string(" ") + Unit;
    return s;
}

} // namespace

// The checks are independent of each other, so one input can give several findings, even two for
// one field: E_0,05 can exceed both twice the table's largest value and E_0,mean. The order of the
// checks is the order of the result.
std::vector<TPlausibilityWarning> PlausibilityWarnings(const TTimberInput& In) {
    std::vector<TPlausibilityWarning> out;
    const auto add = [&out](TNumField Field, std::string Text) {
        out.push_back({Field, std::move(Text)});
    };
    // Holds the unit and the full stop too, as it ends the sentence of both size warnings.
    const std::string maxSize = ShortestText(MaxPlausibleSize, 0) + " mm.";
    // Strict comparison: a width of exactly 3000 mm gives no warning.
    if (In.B > MaxPlausibleSize)
        add(nfB, "Upozorenje: " + Name(nfB) + " = " + ShortestText(In.B, 0) + " mm je veća od " + maxSize);
    if (In.H > MaxPlausibleSize)
        add(nfH, "Upozorenje: " + Name(nfH) + " = " + ShortestText(In.H, 0) + " mm je veća od " + maxSize);

    const TMaterial& m = In.Material;
    for (const TProperty& p : Properties) {
        // Both bounds start from the first entry, so Materials must not be empty. Starting from 0
        // instead would hold the lower bound at 0 for positive properties, and no positive value
        // could then fall below its half.
        double lo = Materials[0].*p.Member, hi = lo;
        for (const TMaterial& c : Materials) {
            lo = std::min(lo, c.*p.Member);
            hi = std::max(hi, c.*p.Member);
        }
        const double value = m.*p.Member;
        const std::string unit = std::string(" ") + p.Unit;
        // For a property running from 14 to 50 over the table the limits would be 7 and 100: 6.9
        // and 100.1 warn, while 7 and 100 themselves pass.
        if (value < lo / 2)
            add(p.Field, Lead(p.Field, value, p.Decimals, p.Unit) + " je manji od " +
                             ShortestText(lo / 2, p.Decimals) + unit +
                             " (pola najmanje vrijednosti u tablici razreda čvrstoće).");
        else if (value > 2 * hi)
            add(p.Field, Lead(p.Field, value, p.Decimals, p.Unit) + " je veći od " +
                             ShortestText(2 * hi, p.Decimals) + unit +
                             " (dvostruka najveća vrijednost u tablici razreda čvrstoće).");
    }
    // Compares the two moduli with each other, since each can lie within its own table limits and
    // the pair still be contradictory.
    if (m.E005 > m.E0Mean)
        add(nfE005, Lead(nfE005, m.E005, 0, "N/mm2") + " je veći od " + Name(nfE0Mean) + " = " +
                        ShortestText(m.E0Mean, 0) + " N/mm2.");
    // Negated rather than written as <= 0, so that a NaN density is reported as well. Density has
    // no row in Properties, so this is its only check here.
    if (!(m.RhoK > 0))
        add(nfRhoK, Lead(nfRhoK, m.RhoK, 0, "kg/m3") + " nije veći od nule.");
    // In the loads mode the combinations take k_mod from the table.
    if (!In.Loads.On && In.KMod > 1.1)
        add(nfKMod, Lead(nfKMod, In.KMod, 2, "") + " je veći od " + ShortestText(1.1, 1) + ".");
    // In the loads mode every design action comes from the loads.
    if (In.Loads.On) {
        // Compared with exact zero, so a negative moment is reported too.
        if (In.Td != 0)
            add(nfTd, Lead(nfTd, In.Td, 2, "kNm") +
                          " se ne koristi: uz djelovanja iz opterećenja sva proračunska djelovanja "
                          "daju opterećenja.");
        if (In.Ft90Force != 0)
            add(nfFt90d, Lead(nfFt90d, In.Ft90Force, 2, "kN") +
                             " se ne koristi: uz djelovanja iz opterećenja sva proračunska "
                             "djelovanja daju opterećenja.");
    }
    if (In.GammaM < 1)
        add(nfGammaM, Lead(nfGammaM, In.GammaM, 2, "") + " je manji od " + ShortestText(1, 1) + ".");
    // A post's β gives both buckling lengths; the typed ones are not used.
    if (In.Loads.On && In.Loads.System == SystemPost && In.Loads.BetaC > 0 && In.CheckBuckling)
        add(nfLcy, "Upozorenje: " + Name(nfLcy) + " i " + Name(nfLcz) + " stupa su beta_c * L = " +
                       ShortestText(In.Lcy, 2) + " m; upisane duljine izvijanja se ne koriste.");
    // A notch on the supported side that takes more than half the depth.
    if (In.CheckNotch && !In.NotchTop && In.NotchHef < 0.5 * In.H)
        add(nfNotchHef, Lead(nfNotchHef, In.NotchHef, 0, "mm") + " je manja od 0,5 h = " +
                            ShortestText(0.5 * In.H, 0) +
                            " mm: zasjek na strani ležaja oduzima više od pola visine presjeka.");
    return out;
}
