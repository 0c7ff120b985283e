// Design records, built-in engineering tables and the design calculation
// of one rectangular timber section after HRN EN 1995-1-1 (Eurocode 5).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/DesignActions.h"
#include "calc/Figures.h"
#include "calc/LoadRecords.h"

// One strength class. Strengths and moduli in N/mm², density in kg/m³.
struct TMaterial {
    std::string Name;    // class name as shown, e.g. "C24"; "Korisnički" when typed by hand
    bool Glulam = false; // glued laminated timber (HRN EN 14080) or solid (HRN EN 338)
    double Fmk = 0;      // f_m,k
    double Ft0k = 0;     // f_t,0,k
    double Ft90k = 0;    // f_t,90,k
    double Fc0k = 0;     // f_c,0,k
    double Fc90k = 0;    // f_c,90,k (printed only)
    double Fvk = 0;      // f_v,k
    double E0Mean = 0;   // E_0,mean (printed only)
    double E005 = 0;     // E_0,05
    double RhoK = 0;     // ρ_k (printed only)
    // ρ_mean, the self-weight's density; 0 for a typed material, whose
    // ρ_mean is taken as ρ_k · TMemberValues::TypedRhoMeanRatio.
    double RhoMean = 0;
};

// The vibration of a residential floor of joists (7.3.3), in the loads mode
// for the simple and the continuous beam; off by default.
struct TVibrationInput {
    bool On = false;
    double FloorWidth = 4;  // B, m
    double Spacing = 0.5;   // s, the joists' spacing, m
    double Mass = 0;        // m, kg/m²; 0: from the permanent line load
    double EIB = 0;         // (EI)_B across the joists, N·mm²/m; 0: from the deck
    double DeckT = 18;      // the deck's thickness t, mm
    double DeckE = 4930;    // the deck's modulus E, N/mm²
    double Damping = 0.01;  // ζ
    double LimitA = 1.5;    // a, mm/kN
    double LimitB = 100;    // b
    double KDist = 0;       // the share of a point load on one joist; 0: from (EI)_B and s
};

// All design input of one calculation. Sizes and l_t,90 in mm, member lengths
// in m, forces in kN, moments in kNm. N_d > 0 is tension, N_d < 0 compression.
struct TTimberInput {
    std::string Reserved1;
    std::string Element;   // designation of the element, trimmed, may be empty
    std::string Reserved2;
    double B = 0;          // width b
    double H = 0;          // height h; the bending axis y is parallel to b
    TMaterial Material;
    int ServiceClass = 1;  // 1..3
    int LoadDuration = 0;  // 0..4, index into LoadDurationNames
    double KMod = 0;
    double GammaM = 0;
    double KCr = 0;        // crack factor for shear
    double Km = 0;         // k_m of expression 6.24
    // Members of a load-sharing system (6.6): f_m,d, f_t,0,d, f_c,0,d and
    // f_v,d times k_sys; off by default.
    bool SystemStrength = false;
    double Nd = 0;
    double Myd = 0;
    double Vzd = 0;
    double Mzd = 0;        // bending about z (the axis parallel to h)
    double Vyd = 0;        // shear force along y (parallel to b)
    double Td = 0;
    double Ft90Force = 0;  // F_t,90,d; only its absolute value is used
    // The point loads on the top near the edge of a support that the layer
    // above left out of V_z,d there (6.1.7(3)): characteristic F (kN) and x
    // (m) of each, for the report; empty otherwise.
    struct TLeftOutLoad {
        double F = 0, X = 0;
        bool operator==(const TLeftOutLoad&) const = default;
    };
    std::vector<TLeftOutLoad> ShearLeftOut;
    double Lt90 = 0;       // length l_t,90 over which F_t,90,d acts
    bool CheckBuckling = false;
    bool CheckLTB = false;
    double Lcy = 0;
    double Lcz = 0;
    double Lef = 0;

    // Compression perpendicular to the grain at a support (6.1.5); off by default.
    bool CheckBearing = false;
    double Fc90Force = 30;          // support reaction F_c,90,d in kN; only |F| is used
    double BearingL = 100;          // contact length l along the grain, mm
    double BearingA = 0;            // contact's outer edge to the member's end, mm
    double BearingL1 = 0;           // distance l_1 to the next support or load, mm; 0 = none
    bool ContinuousSupport = false; // member on a continuous support (else discrete supports)
    // Where the layer above checks each support on its own: the support of
    // this pass's bearing check (from 1), or -1 in the passes of its cases,
    // which then have none; 0: the one bearing check of the input.
    int BearingSupport = 0;
    bool BearingInner = false; // the member runs on beyond the support on both sides
    // The post whose foot this bearing check is under (its element), else empty.
    std::string BearingUnder;

    // A notch at the end supports (6.5.2); off by default.
    bool CheckNotch = false;
    int NotchAt = 0;        // the notched ends: 0 the left, 1 the right, 2 both
    bool NotchTop = false;  // on the edge opposite the support (else on the supported side)
    double NotchHef = 200;  // h_ef, the depth left at the notch, mm
    double NotchX = 50;     // x, from the line of action of the reaction to the notch's corner, mm
    double NotchI = 0;      // slope i of a tapered notch (0: a square notch)
    // The shear at the left and right end supports, kN, when the layer above
    // the section formed the actions (EndShears); typed actions give V_z,d.
    bool EndShears = false;
    std::array<double, 2> EndShear{};

    // Fire resistance, reduced cross-section method of HRN EN 1995-1-2; off by default.
    bool CheckFire = false;
    double FireTime = 30; // required time t in minutes
    int FireSides = 3;    // 3: bottom and both sides (top protected), 4: all sides
    double EtaFi = 0.6;   // reduction factor of the actions in fire η_fi
    // Actions from characteristic loads. While Loads.On, the calculation does not
    // read Nd, Myd, Vzd, Mzd, Vyd, Td, Ft90Force, KMod and LoadDuration: each
    // load combination brings its own (T_d and F_t,90,d are 0).
    TLoadsInput Loads;
    TVibrationInput Vibration;
};

// Sets N_d, M_y,d, V_z,d, F_c,90,d, k_mod and the load duration of Input to
// the design actions that the layer above the section formed; T_d and
// F_t,90,d, which no load forms, become 0.
void ApplyActions(TTimberInput& Input, const TDesignActions& Actions);

// One check of the results.
struct TCheck {
    std::string Point;  // report point, e.g. "5.3"
    std::string Title;  // short title in report markup
    std::string Clause; // clause of HRN EN 1995-1-1, e.g. "6.3.2 (6.23)"
    double Eta = 0;     // utilisation
    std::uint8_t Figure = FigSection; // a TFigure
    bool Fire = false;  // a check of the residual section in fire
};

using TCheckArray = std::vector<TCheck>;

// Results of one calculation. Lengths in mm, stresses in N/mm².
struct TTimberRes {
    double A = 0, Wy = 0, Iy = 0, Wz = 0, Iz = 0, RadY = 0, RadZ = 0;
    double Fmd = 0, Ft0d = 0, Ft90d = 0, Fc0d = 0, Fvd = 0;
    double KhM = 0, KhT = 0;
    double KhMz = 0; // k_h,m for bending about z, from b
    double BetaC = 0;
    double SigmaT0d = 0, SigmaT90d = 0, SigmaC0d = 0, SigmaMyd = 0, TauD = 0, TauTord = 0;
    // σ_m,z,d from M_z,d and τ_y,d from V_y,d; TauD is τ_z,d from V_z,d.
    double SigmaMzd = 0, TauYd = 0;
    double LambdaY = 0, LambdaZ = 0, LambdaRelY = 0, LambdaRelZ = 0;
    double KcY = 1, KcZ = 1;
    double SigmaMCrit = 0, LambdaRelM = 0, KCrit = 1;
    double AlphaTor = 0, KShape = 1;
    TCheckArray Checks;
    double EtaMax = 0; // largest η of the checks at normal temperature (bearing included)

    // Bearing (6.1.5), when CheckBearing: the extensions e_1 (end side) and
    // e_2 (inner side), l_ef and A_ef in mm and mm², the stress, the design
    // strength and k_c,90.
    double BearingE1 = 0, BearingE2 = 0, BearingLef = 0, BearingAef = 0;
    double SigmaC90d = 0, Fc90d = 0, Kc90 = 1;

    // The notched support (6.5.2), when CheckNotch: the shear V_d of the
    // governing notched end (NotchEnd 0 left, 1 right), α = h_ef / h, k_n,
    // k_v, b_ef = k_cr · b in mm and τ_d on b_ef · h_ef.
    double NotchVd = 0, NotchAlpha = 0, NotchKn = 0, NotchKv = 1, NotchBef = 0, NotchTau = 0;
    int NotchEnd = 0;

    // Fire resistance, when CheckFire: charring rate β_n in mm/min, charring
    // depth d_char,n, k_0, effective depth d_ef (mm), residual section
    // b_fi × h_fi (mm), k_fi; the fire checks are in Checks with Fire set.
    bool FireChecked = false;
    double BetaN = 0, DChar = 0, K0 = 0, DEf = 0, BFi = 0, HFi = 0, KFi = 0;
    bool FireBurnThrough = false; // b_fi ≤ 0 or h_fi ≤ 0: no fire checks, the fire verdict fails
    double EtaMaxFire = 0;        // largest η of the fire checks

    TLoadsRes Loads; // filled only when Input.Loads.On

    // The floor's vibration (7.3.3), when Input.Vibration.On in the loads mode:
    // the span L (m, the longest of a continuous beam), the mass m (kg/m²),
    // (EI)_L and (EI)_B (N·m²/m), f_1 (Hz), k_dist, w (mm/kN), n_40, v
    // (m/(N·s²)) and its limit b^(f_1·ζ - 1).
    struct TVibrationRes {
        double L = 0, Mass = 0, EIL = 0, EIB = 0, F1 = 0, KDist = 0, W = 0, N40 = 0, V = 0,
               VLimit = 0;
    } Vibration;
};

// The report: report lines "KK|text" in report order.
using TReport = std::vector<std::string>;

// ---------------------------------------------------------------------------
// Built-in tables
inline constexpr int MaterialCount = 14;
extern const std::array<TMaterial, MaterialCount> Materials;
extern const std::array<const char*, 5> LoadDurationNames;
// KModTable[service class - 1][load duration]
extern const std::array<std::array<double, 5>, 3> KModTable;
extern const std::array<double, 10> TorsionRatios;
extern const std::array<double, 10> TorsionAlphas;

// ---------------------------------------------------------------------------
// Pass rule: a check (and the whole section via EtaMax) passes when η ≤ 1.000000001.
inline constexpr double EtaLimit = 1.000000001;
inline bool Passes(double eta) { return eta <= EtaLimit; }

// Appends one check and raises EtaMax when Eta is strictly larger; a NaN Eta
// makes EtaMax NaN for good, which fails the pass rule.
void AppendCheck(TTimberRes& Res, const std::string& Point, const std::string& Title,
                 const std::string& Clause, double Eta, std::uint8_t Figure);

// The fire verdict: true when fire is not checked; otherwise the section must
// not burn through and every fire check must pass.
bool FirePasses(const TTimberRes& Res);
// The overall verdict: every check at normal temperature and, when checked, in fire.
bool SectionPasses(const TTimberRes& Res);
// The title a list or table shows for a check: a fire check is marked by
// FireTitleMark after its title.
inline constexpr const char* FireTitleMark = " - požar";
std::string ShownCheckTitle(const TCheck& C);
// The required fire time as text: whole minutes without decimals ("30"),
// any other value by NumStr ("37,50").
std::string FireTimeText(double Minutes);

// ---------------------------------------------------------------------------
// Calculation
// Fills Res and rewrites Lines with the complete report. Input must have passed
// the window's validation; nothing is validated here, but a result with a
// value that is not finite (η, k_c, f_d, a section value, ...) raises EError
// instead of being reported (calc/FiniteResult.h). EvaluateTimber likewise.
void CalculateTimber(const TTimberInput& Input, TTimberRes& Res, TReport& Lines);
// Fills Res exactly as CalculateTimber does (every value, every check and
// EtaMax) without writing any report text. With Input.Loads.On it evaluates
// every load combination and the deflections (calc/LoadsPass.h).
void EvaluateTimber(const TTimberInput& Input, TTimberRes& Res);

// k_h for a dimension d in mm (3.2(3) solid timber, 3.3(3) glulam).
double CalcKh(bool Glulam, double d);
// Straightness factor β_c: 0.1 glulam, 0.2 solid timber.
double BetaC(bool Glulam);
// Instability factor k_c for a relative slenderness (used by the buckling figure too).
double BucklingKc(double BetaC, double LambdaRel);

// The effective length of lateral-torsional buckling in use, m: l_ef, or in
// the loads mode with an upward load (M_y,d < 0, the bottom edge in
// compression) the bottom edge's.
double LtbLength(const TTimberInput& In);
// The loads mode's design actions act upwards: the bottom edge is in compression.
bool UpwardActions(const TTimberInput& In);

struct TBucklingValues {
    double Lambda = 0, LambdaRel = 0, K = 0, Kc = 1;
};
// Buckling values of one axis: L in m, i in mm, strengths in N/mm².
TBucklingValues BucklingValues(double L, double I, double BetaC, double Fc0k, double E005);
// Saint-Venant torsion coefficient α for the side ratio r = h_t / b_t ≥ 1.
double TorsionAlpha(double r);

// The date line shows today's date as DateText writes it ("03.01.2027."),
// whatever the locale. Tests may fix the text; an empty text restores today's.
void SetReportDateText(const std::string& Text);
std::string ReportDateText();
