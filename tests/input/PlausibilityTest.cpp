// Plausibility warnings: each finding with its text, none for the strength
// classes as the table gives them, and the limits themselves still plausible.
// The limits of the strength and stiffness ranges are worked by hand from the
// 14 classes (e.g. f_m,k 14 … 40 N/mm2: warnings below 7,0 and above 80,0).
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "input/Plausibility.h"

namespace {

using TFound = std::vector<std::pair<TNumField, std::string>>;

struct TPlausibleCase {
    const char* Name;
    std::function<void(TInputTexts&)> Change; // applied to the default example
    TFound Expected;
};

TFound Found(const TInputTexts& T) {
    TTimberInput in;
    ReadInputTexts(T, in);
    TFound out;
    for (const TPlausibilityWarning& w : PlausibilityWarnings(in)) out.emplace_back(w.Field, w.Text);
    return out;
}

void Set(TInputTexts& T, TNumField F, const char* Text) { T.Num[F] = Text; }

const std::string Below = " (pola najmanje vrijednosti u tablici razreda čvrstoće).";
const std::string Above = " (dvostruka najveća vrijednost u tablici razreda čvrstoće).";

// clang-format off
const TPlausibleCase Cases[] = {
    {"Defaults",          [](TInputTexts&) {}, {}},
    {"KModHigh",          [](TInputTexts& t) { Set(t, nfKMod, "1,2"); },
                          {{nfKMod, "Upozorenje: k_mod = 1,20 je veći od 1,1."}}},
    {"KModJustAbove",     [](TInputTexts& t) { Set(t, nfKMod, "1,104"); },
                          {{nfKMod, "Upozorenje: k_mod = 1,104 je veći od 1,1."}}},
    {"KModAtLimit",       [](TInputTexts& t) { Set(t, nfKMod, "1,1"); }, {}},
    // In the loads mode the combinations bring k_mod; the typed one is not read.
    {"KModInLoadsMode",   [](TInputTexts& t) { Set(t, nfKMod, "1,5"); Set(t, nfGk, "2"); Set(t, nfTd, "0"); t.Loads = true; }, {}},
    // In the loads mode the loads give every design action: a typed T_d or
    // F_t,90,d is not used, and says so (the example's T_d = 0,5 kNm).
    {"TorsionInLoadsMode", [](TInputTexts& t) { Set(t, nfGk, "2"); Set(t, nfFt90d, "-3"); t.Loads = true; },
                          {{nfTd, "Upozorenje: T_d = 0,50 kNm se ne koristi: uz djelovanja iz opterećenja sva "
                                  "proračunska djelovanja daju opterećenja."},
                           {nfFt90d, "Upozorenje: F_t,90,d = -3,00 kN se ne koristi: uz djelovanja iz "
                                     "opterećenja sva proračunska djelovanja daju opterećenja."}}},
    {"GammaMLow",         [](TInputTexts& t) { Set(t, nfGammaM, "0,9"); },
                          {{nfGammaM, "Upozorenje: gama_M = 0,90 je manji od 1,0."}}},
    {"GammaMOne",         [](TInputTexts& t) { Set(t, nfGammaM, "1"); }, {}},
    {"E005AboveMean",     [](TInputTexts& t) { Set(t, nfE005, "11001"); },
                          {{nfE005, "Upozorenje: E_0,05 = 11001 N/mm2 je veći od E_0,mean = 11000 N/mm2."}}},
    {"E005EqualsMean",    [](TInputTexts& t) { Set(t, nfE005, "11000"); }, {}},
    {"RhoZero",           [](TInputTexts& t) { Set(t, nfRhoK, "0"); },
                          {{nfRhoK, "Upozorenje: rho_k = 0 kg/m3 nije veći od nule."}}},
    {"FmkBelowHalf",      [](TInputTexts& t) { Set(t, nfFmk, "6,9"); },
                          {{nfFmk, "Upozorenje: f_m,k = 6,9 N/mm2 je manji od 7,0 N/mm2" + Below}}},
    {"FmkAtHalf",         [](TInputTexts& t) { Set(t, nfFmk, "7"); }, {}},
    {"FmkAtTwice",        [](TInputTexts& t) { Set(t, nfFmk, "80"); }, {}},
    {"FmkAboveTwice",     [](TInputTexts& t) { Set(t, nfFmk, "80,5"); },
                          {{nfFmk, "Upozorenje: f_m,k = 80,5 N/mm2 je veći od 80,0 N/mm2" + Above}}},
    {"Ft0kAboveTwice",    [](TInputTexts& t) { Set(t, nfFt0k, "53"); },
                          {{nfFt0k, "Upozorenje: f_t,0,k = 53,0 N/mm2 je veći od 52,0 N/mm2" + Above}}},
    {"Ft90kBelowHalf",    [](TInputTexts& t) { Set(t, nfFt90k, "0,19"); },
                          {{nfFt90k, "Upozorenje: f_t,90,k = 0,19 N/mm2 je manji od 0,20 N/mm2" + Below}}},
    {"Ft90kAboveTwice",   [](TInputTexts& t) { Set(t, nfFt90k, "1,01"); },
                          {{nfFt90k, "Upozorenje: f_t,90,k = 1,01 N/mm2 je veći od 1,00 N/mm2" + Above}}},
    {"Fc0kBelowHalf",     [](TInputTexts& t) { Set(t, nfFc0k, "7,95"); },
                          {{nfFc0k, "Upozorenje: f_c,0,k = 7,95 N/mm2 je manji od 8,0 N/mm2" + Below}}},
    {"Fc0kAboveTwice",    [](TInputTexts& t) { Set(t, nfFc0k, "65"); },
                          {{nfFc0k, "Upozorenje: f_c,0,k = 65,0 N/mm2 je veći od 64,0 N/mm2" + Above}}},
    // f_c,90,k may be left empty (it is tested only with the bearing): still a finding.
    {"Fc90kEmpty",        [](TInputTexts& t) { Set(t, nfFc90k, ""); },
                          {{nfFc90k, "Upozorenje: f_c,90,k = 0,0 N/mm2 je manji od 1,0 N/mm2" + Below}}},
    {"Fc90kAboveTwice",   [](TInputTexts& t) { Set(t, nfFc90k, "5,7"); },
                          {{nfFc90k, "Upozorenje: f_c,90,k = 5,7 N/mm2 je veći od 5,6 N/mm2" + Above}}},
    {"FvkBelowHalf",      [](TInputTexts& t) { Set(t, nfFvk, "1,4"); },
                          {{nfFvk, "Upozorenje: f_v,k = 1,4 N/mm2 je manji od 1,5 N/mm2" + Below}}},
    {"E0MeanAboveTwice",  [](TInputTexts& t) { Set(t, nfE0Mean, "30000"); },
                          {{nfE0Mean, "Upozorenje: E_0,mean = 30000 N/mm2 je veći od 28400 N/mm2" + Above}}},
    {"E005BelowHalf",     [](TInputTexts& t) { Set(t, nfE005, "2000"); },
                          {{nfE005, "Upozorenje: E_0,05 = 2000 N/mm2 je manji od 2350 N/mm2" + Below}}},
    // A tenfold slip of the decimal point in E_0,mean: below half the smallest,
    // and E_0,05 is now above it.
    {"E0MeanSlipped",     [](TInputTexts& t) { Set(t, nfE0Mean, "1100"); },
                          {{nfE0Mean, "Upozorenje: E_0,mean = 1100 N/mm2 je manji od 3500 N/mm2" + Below},
                           {nfE005, "Upozorenje: E_0,05 = 7400 N/mm2 je veći od E_0,mean = 1100 N/mm2."}}},
    {"WidthAtLimit",      [](TInputTexts& t) { Set(t, nfB, "3000"); }, {}},
    {"WidthAbove",        [](TInputTexts& t) { Set(t, nfB, "3000,5"); },
                          {{nfB, "Upozorenje: širina b = 3000,5 mm je veća od 3000 mm."}}},
    {"HeightAbove",       [](TInputTexts& t) { Set(t, nfH, "3200"); },
                          {{nfH, "Upozorenje: visina h = 3200 mm je veća od 3000 mm."}}},
    // A notch on the supported side that leaves less than half the depth; on
    // the opposite side, or with the box off, no finding.
    {"NotchDeep",         [](TInputTexts& t) { t.Notch = true; Set(t, nfNotchHef, "119"); },
                          {{nfNotchHef, "Upozorenje: h_ef (zasjek) = 119 mm je manja od 0,5 h = 120 mm: "
                                        "zasjek na strani ležaja oduzima više od pola visine presjeka."}}},
    {"NotchHalf",         [](TInputTexts& t) { t.Notch = true; Set(t, nfNotchHef, "120"); }, {}},
    {"NotchDeepOpposite", [](TInputTexts& t) { t.Notch = t.NotchTop = true; Set(t, nfNotchHef, "80"); }, {}},
    {"NotchDeepOff",      [](TInputTexts& t) { Set(t, nfNotchHef, "80"); }, {}},
    // A post's β: its buckling lengths β · L over the typed ones, which says so.
    {"PostBeta",          [](TInputTexts& t) { t.Loads = true; t.System = SystemPost; Set(t, nfTd, "0"); Set(t, nfNg, "-10");
                                               Set(t, nfSpan, "2,5"); Set(t, nfBetaC, "0,7"); },
                          {{nfLcy, "Upozorenje: L_c,y i L_c,z stupa su beta_c * L = 1,75 m; upisane duljine izvijanja "
                                   "se ne koriste."}}},
    {"PostTypedLengths",  [](TInputTexts& t) { t.Loads = true; t.System = SystemPost; Set(t, nfTd, "0"); Set(t, nfNg, "-10"); }, {}},
    // Several findings, one each, in the order of the fields.
    {"Several",           [](TInputTexts& t) { Set(t, nfGammaM, "0,5"); Set(t, nfKMod, "2"); Set(t, nfH, "4000"); },
                          {{nfH, "Upozorenje: visina h = 4000 mm je veća od 3000 mm."},
                           {nfKMod, "Upozorenje: k_mod = 2,00 je veći od 1,1."},
                           {nfGammaM, "Upozorenje: gama_M = 0,50 je manji od 1,0."}}},
};
// clang-format on

class Plausibility : public ::testing::TestWithParam<TPlausibleCase> {};

TEST_P(Plausibility, EachFindingWithItsText) {
    TInputTexts t = DefaultInputTexts();
    GetParam().Change(t);
    EXPECT_EQ(Found(t), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Plausibility, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The table's own values never warn, whatever the class, service class and
// load duration (k_mod up to 1,10).
TEST(PlausibilityClasses, NoClassOfTheTableWarns) {
    for (int m = 0; m < MaterialCount; ++m)
        for (int sc = 0; sc < 3; ++sc)
            for (int ld = 0; ld < 5; ++ld) {
                TInputTexts t = DefaultInputTexts();
                t.Material = m;
                ApplyMaterialChoice(t);
                t.ServiceClass = sc;
                t.LoadDuration = ld;
                ApplyKModChoice(t);
                EXPECT_EQ(Found(t), TFound{}) << m << " " << sc << " " << ld;
            }
}

} // namespace
