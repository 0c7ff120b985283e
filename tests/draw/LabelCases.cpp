// The hard cases of the figure labels, as field texts of the window.
#include "LabelCases.h"

#include <functional>

#include "input/InputRules.h"

namespace {

struct TTextCase {
    const char* Name;
    std::function<void(TInputTexts&)> Change;
};

// Every check switched on: all actions given, buckling and lateral-torsional
// buckling both requested.
void AllChecksOn(TInputTexts& T) {
    T.Num[nfFt90d] = "12";
    T.Num[nfLt90] = "200";
    T.Buckling = true;
    T.LTB = true;
}

void Actions(TInputTexts& T, const char* Nd, const char* Myd, const char* Vzd, const char* Td) {
    T.Num[nfNd] = Nd;
    T.Num[nfMyd] = Myd;
    T.Num[nfVzd] = Vzd;
    T.Num[nfTd] = Td;
}

void Lengths(TInputTexts& T, const char* Lcy, const char* Lcz) {
    T.Num[nfLcy] = Lcy;
    T.Num[nfLcz] = Lcz;
}

// C24 (f_c,0,k 21, E_0,05 7400): λ_rel = L / i × 0,01696 with i = side / √12.
const std::vector<TTextCase>& TextCases() {
    static const std::vector<TTextCase> Cases = {
        {"default", [](TInputTexts&) {}},
        // Bending about both axes and shear in both directions.
        {"biaxial",
         [](TInputTexts& T) {
             T.Num[nfMzd] = "-4,5";
             T.Num[nfVyd] = "12";
         }},
        {"biaxial_tension",
         [](TInputTexts& T) {
             Actions(T, "40", "6", "5", "0");
             T.Num[nfMzd] = "2";
         }},
        {"biaxial_huge",
         [](TInputTexts& T) {
             Actions(T, "-98765,4", "12345,67", "-9876,5", "0");
             T.Num[nfMzd] = "-23456,78";
             T.Num[nfVyd] = "8765,4";
         }},
        // 160 × 240: λ_rel,z 0,18, λ_rel,y 0,12, both on the flat part (k_c = 1).
        {"lambda_0_2", [](TInputTexts& T) { Lengths(T, "0,5", "0,5"); }},
        // λ_rel,z 0,99, λ_rel,y 0,66.
        {"lambda_1", [](TInputTexts& T) { Lengths(T, "2,7", "2,7"); }},
        // λ_rel,z 2,50, λ_rel,y 1,66.
        {"lambda_2_5", [](TInputTexts& T) { Lengths(T, "6,8", "6,8"); }},
        // 40 × 600: λ_rel,z 7,05, λ_rel,y 0,47.
        {"lambda_7",
         [](TInputTexts& T) {
             T.Num[nfB] = "40";
             T.Num[nfH] = "600";
             Lengths(T, "4,8", "4,8");
         }},
        // 40 × 600: λ_rel,z 11,0, λ_rel,y 0,73; the chart runs to 11,5.
        {"lambda_11",
         [](TInputTexts& T) {
             T.Num[nfB] = "40";
             T.Num[nfH] = "600";
             Lengths(T, "7,5", "7,5");
         }},
        // Both points far right and close together: λ_rel 2,5 about both axes.
        {"square_slender",
         [](TInputTexts& T) {
             T.Num[nfB] = "200";
             T.Num[nfH] = "200";
             Lengths(T, "8,5", "8,5");
         }},
        // B > H: λ_rel,y above λ_rel,z, the y point below and right of the z point.
        {"wide",
         [](TInputTexts& T) {
             T.Num[nfB] = "240";
             T.Num[nfH] = "160";
             Actions(T, "-50", "12", "15", "-1,5");
             Lengths(T, "3,0", "3,0");
         }},
        // B > H with the points 22 pixels apart: the y label above the lower
        // dot and the z label below the upper one would fall on the same row.
        {"wide_close_points",
         [](TInputTexts& T) {
             T.Num[nfB] = "240";
             T.Num[nfH] = "210";
             Lengths(T, "3,0", "3,0");
         }},
        {"wide_positive_torsion",
         [](TInputTexts& T) {
             T.Num[nfB] = "240";
             T.Num[nfH] = "160";
             Actions(T, "-50", "12", "15", "1,5");
             Lengths(T, "3,5", "2,0");
         }},
        // A flat plank, B ≫ H.
        {"flat",
         [](TInputTexts& T) {
             T.Num[nfB] = "600";
             T.Num[nfH] = "40";
             Actions(T, "-5", "0,5", "2", "-0,1");
             Lengths(T, "0,8", "0,8");
         }},
        {"slender_40x600",
         [](TInputTexts& T) {
             T.Num[nfB] = "40";
             T.Num[nfH] = "600";
             AllChecksOn(T);
         }},
        // Actions of 10^6 kN and kNm, every check on, compression and tension.
        {"huge_compression",
         [](TInputTexts& T) {
             Actions(T, "-1000000", "1000000", "1000000", "1000000");
             T.Num[nfFt90d] = "1000000";
             T.Buckling = true;
             T.LTB = true;
             Lengths(T, "12", "12");
         }},
        {"huge_tension",
         [](TInputTexts& T) {
             Actions(T, "1000000", "-1000000", "-1000000", "-1000000");
             T.Num[nfFt90d] = "-1000000";
             T.Buckling = true;
             T.LTB = true;
         }},
        // Small axial force against a huge moment and the reverse.
        {"huge_moment_small_n",
         [](TInputTexts& T) {
             Actions(T, "1", "1000000", "0", "0");
             AllChecksOn(T);
         }},
        {"huge_n_small_moment",
         [](TInputTexts& T) {
             Actions(T, "-1000000", "0,01", "0", "0");
             AllChecksOn(T);
         }},
        {"every_check_on",
         [](TInputTexts& T) {
             Actions(T, "-50", "-12", "-15", "-0,5");
             AllChecksOn(T);
         }},
        {"every_check_on_tension",
         [](TInputTexts& T) {
             Actions(T, "80", "12", "15", "0,5");
             AllChecksOn(T);
         }},
        // A deep tapered notch on the supported side, both ends, a huge shear;
        // a shallow notch on the opposite side with x = 0.
        {"notch_deep_tapered",
         [](TInputTexts& T) {
             T.Notch = true;
             T.NotchAt = 2;
             T.Num[nfNotchHef] = "60";
             T.Num[nfNotchX] = "12345,6";
             T.Num[nfNotchI] = "2,5";
             T.Num[nfVzd] = "-98765,4";
         }},
        {"notch_opposite_x0",
         [](TInputTexts& T) {
             T.Notch = true;
             T.NotchTop = true;
             T.NotchAt = 1;
             T.Num[nfNotchHef] = "235";
             T.Num[nfNotchX] = "0";
         }},
    };
    return Cases;
}

void Section(TInputTexts& T, const char* B, const char* H) {
    T.Num[nfB] = B;
    T.Num[nfH] = H;
}

const std::vector<TTextCase>& SizeCases() {
    static const std::vector<TTextCase> Cases = {
        {"section_20x20", [](TInputTexts& T) { Section(T, "20", "20"); }},
        {"section_160x240", [](TInputTexts&) {}},
        {"section_160x1200", [](TInputTexts& T) { Section(T, "160", "1200"); }},
        // The section 170 px wide and 68 px high: "h = 1200" needs 82 px left of it.
        {"section_3000x1200", [](TInputTexts& T) { Section(T, "3000", "1200"); }},
        {"section_1200x3000", [](TInputTexts& T) { Section(T, "1200", "3000"); }},
        {"section_3000x3000", [](TInputTexts& T) { Section(T, "3000", "3000"); }},
        // Rounds to "3000" on both dimension lines.
        {"section_2999_6", [](TInputTexts& T) { Section(T, "2999,6", "2999,6"); }},
        // Very flat: the section is the 12 px minimum high.
        {"section_3000x20", [](TInputTexts& T) { Section(T, "3000", "20"); }},
        {"section_600x40", [](TInputTexts& T) { Section(T, "600", "40"); }},
        // Very slim: 12 px wide, the text of b wider than its dimension line.
        {"section_20x3000", [](TInputTexts& T) { Section(T, "20", "3000"); }},
        {"section_40x600", [](TInputTexts& T) { Section(T, "40", "600"); }},
    };
    return Cases;
}

std::vector<TLabelCase> Calculated(const std::vector<TTextCase>& Cases) {
    std::vector<TLabelCase> Out;
    for (const TTextCase& K : Cases) {
        TInputTexts T = DefaultInputTexts();
        K.Change(T);
        TLabelCase Case{K.Name, {}, {}};
        ReadInputTexts(T, Case.Input); // raises when the window would refuse the input
        TReport Report;
        CalculateTimber(Case.Input, Case.Res, Report);
        Out.push_back(std::move(Case));
    }
    return Out;
}

} // namespace

std::vector<TLabelCase> LabelCases() {
    return Calculated(TextCases());
}

std::vector<TLabelCase> SectionSizeCases() {
    return Calculated(SizeCases());
}
