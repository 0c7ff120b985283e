// Characteristic actions on a simply supported beam (the loads mode of the
// calculation), and what the load combinations and the deflection make of
// them. Plain records; the calculation is in calc/Loads.h.
#pragma once

#include "calc/DesignActions.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The loads of the beam model (calc/BeamLoad.h integrates them).
enum class TBeamLoadKind {
    Uniform, // Q over every segment of Segments
    Partial, // from Q at XA to QB at XB (uniform or trapezoidal)
    Point,   // the force Q at XA
};

// One load on the member, downwards positive, x from the member's left end.
struct TBeamLoad {
    TBeamLoadKind Kind = TBeamLoadKind::Uniform;
    double Q = 0;  // kN/m; a point load's force in kN
    double QB = 0; // kN/m at XB of a partial load
    double XA = 0, XB = 0;
    // The segments the load acts on (bit k: segment k from the left): a
    // variable load is placed segment by segment, its parts elsewhere are off.
    unsigned Segments = ~0u;
    // The action the load belongs to (TActionIndex); the model reads only
    // the load itself, the combinations read this.
    int Action = 0;
    bool operator==(const TBeamLoad&) const = default;
};

// The static system of the loads mode: "prosta greda", "konzola" (fixed at
// x = 0, free at the other end), "kontinuirana greda" (2 to 5 spans on
// pinned supports), "stup" (a post pinned at its top, x = 0, and its foot,
// x = L: the simple span along its height, loaded by axial forces at its
// top and by wind across it). Its analysis is in calc/BeamSystem.h.
enum TStaticSystem { SystemSimple = 0, SystemCantilever = 1, SystemContinuous = 2, SystemPost = 3 };
inline constexpr int StaticSystemCount = 4;
inline constexpr std::size_t MinContinuousSpans = 2;
inline constexpr std::size_t MaxContinuousSpans = 5;

// The actions, by their index in TLoadsInput::Actions and in the factor
// arrays of a combination: G, the Q of the key q_category, S, W, then the
// imposed loads of the other categories (the list's), each a variable
// action of its own, in the order of the categories (ActionCategory).
enum TActionIndex { ActG = 0, ActQ = 1, ActS = 2, ActW = 3, ActQOther = 4 };
inline constexpr int KeyActionCount = 4; // the actions of the keys g_k, q_k, s_k, w_k
inline constexpr int ActionCount = 9;

// Categories of imposed load (HRN EN 1990, table A1.1), index of
// TLoadsInput::QCategory: A stanovi, B uredi, C okupljanje, D trgovine,
// E skladišta, H krovovi.
inline constexpr int ImposedCategoryCount = 6;
inline constexpr int RoofCategory = 5; // H: not combined with snow or wind

// One action: a uniformly distributed characteristic line load (kN/m, acting
// downwards in z; the wind's may be negative, suction) and a characteristic
// axial force (kN, + tension).
struct TLoadAction {
    double Line = 0;
    double Axial = 0;
    int Duration = 0; // load-duration class 0..4, index into LoadDurationNames
    bool operator==(const TLoadAction&) const = default;
};

// One load of the member's list of loads (the key load_list): its action,
// its kind and values. x runs from the member's left end, m; loads act
// downwards (the wind's: + pressure, normal to the roof; - suction).
enum class TListAction { G, Q, S, W };
enum class TListKind {
    Uniform, // Q kN/m over the whole member
    Partial, // from QA at XA to QB at XB, kN/m (uniform or trapezoidal)
    Point,   // F kN at X
    Area,    // P kN/m² times Width m (0: the member's spacing); PerPlan: on plan, times cos α
    Axial,   // an axial force N kN of the action (+ tension), at the top of a post
};
struct TListLoad {
    TListAction Action = TListAction::G;
    int Category = 0; // Q only: 0..5 (A, B, C, D, E, H), see ImposedCategoryCount
    TListKind Kind = TListKind::Uniform;
    double Q = 0;
    double QA = 0, QB = 0, XA = 0, XB = 0;
    double F = 0, X = 0;
    double P = 0, Width = 0;
    bool PerPlan = false;
    double N = 0; // an axial force of the action with a uniform load, kN (+ tension)
    // A load taken from a support of another member of the project: the
    // member's name and the support (from 1); empty From: a load of its own.
    std::string From;
    int Support = 0;
    // A point load from a post's foot: the post's section that bears on the
    // member, along it and across it (mm); 0: not a post's.
    double ContactL = 0, ContactB = 0;
    bool operator==(const TListLoad&) const = default;
};

// The bearing of one support (the key bearings): its contact length l and
// the distance a of its outer edge from the member's end (mm), on a
// discrete or a continuous support.
struct TSupportBearing {
    double L = 100;
    double A = 0;
    bool Continuous = false;
    bool operator==(const TSupportBearing&) const = default;
};

// The loads mode: span, actions and factors. Off by default; while off, the
// typed design actions and k_mod are used as they are.
struct TLoadsInput {
    bool On = false;
    double Span = 0; // L, m
    // G "stalno", Q "srednjetrajno" (category A), S "kratkotrajno", W "trenutno".
    std::array<TLoadAction, ActionCount> Actions = {{{0, 0, 0}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}}};
    int QCategory = 0; // 0..5, see ImposedCategoryCount
    double GammaG = 1.35;
    double GammaQ = 1.5;
    // γ_G,inf of the permanent action where it is favourable (wind suction).
    double GammaGInf = 1.0;
    // Effective length of lateral-torsional buckling of the bottom edge (m),
    // used for a combination whose line load acts upwards.
    double LefUplift = 0;
    // Denominators of the deflection limits L/300, L/250, L/150.
    double WInstLimit = 300;
    double WNetFinLimit = 250;
    double WFinLimit = 150;
    // The precamber w_c, mm: w_net,fin = w_fin - w_c (7.2).
    double Precamber = 0;
    // A purlin on a pitched roof: the pitch α in degrees (0 ≤ α < 90) and the
    // section turned with the roof (else upright). The line loads g_k, q_k,
    // s_k act vertically, w_k normal to the roof; each is split along z and y.
    double Pitch = 0;
    bool RoofNormal = false;
    int System = SystemSimple;
    // The spans of the continuous beam, m; Span is the span of the others.
    std::vector<double> Spans;
    // The snow of a site above 1000 m: its ψ are 0,7 / 0,5 / 0,2.
    bool SnowHigh = false;
    // The member's self-weight as a uniform permanent load γ · b · h, with
    // the unit weight γ in kN/m³ (0: ρ_mean · g of the material).
    bool SelfWeight = false;
    double UnitWeight = 0;
    // The self-weight's part of Actions[ActG].Line (kN/m), set where the loads
    // pass adds it for the section (WithSelfWeight); 0 in the input.
    double SelfWeightLine = 0;
    // The list of loads, beside the uniform loads of Actions (the old keys).
    std::vector<TListLoad> LoadList;
    // The spacing of the members (m): the width of an area load without its own.
    double Spacing = 0;
    // Overhangs beyond the end supports of the simple and the continuous beam, m.
    double OverhangLeft = 0, OverhangRight = 0;
    // The bearing of each support from the left; empty: every support takes
    // the section's BearingL, BearingA and ContinuousSupport.
    std::vector<TSupportBearing> Bearings;
    // A post: the eccentricities of its axial forces at the top (mm): e_z
    // along z gives M_y = N · e_z, e_y along y gives M_z = N · e_y; the
    // moment runs from N · e at the top to 0 at the foot, or stays N · e
    // along the height (EccConstant). BetaC > 0: the buckling lengths are
    // β · L about both axes (0: as typed).
    double EccY = 0, EccZ = 0;
    bool EccConstant = false;
    double BetaC = 0;
    // Set where the loads pass resolved the list (ResolvedLoads): its uniform
    // and area loads are then in Actions by action, the wind's suction (the
    // key's as well) in Suction, and its partial and point loads in Parts.
    bool Resolved = false;
    // The actions of the keys as they were before the list joined them (G
    // with the self-weight where it was added), for the loads one by one.
    std::array<TLoadAction, KeyActionCount> KeyActions{};
    TLoadAction Suction{0, 0, 4};
    struct TPart {
        int Action = 0;
        bool Suction = false;
        TBeamLoad Load; // characteristic, in the load's own direction
        bool operator==(const TPart&) const = default;
    };
    std::vector<TPart> Parts;
    bool operator==(const TLoadsInput&) const = default;
};

// The list holds partial or point loads (what Parts holds once resolved).
inline bool ListParts(const TLoadsInput& Loads) {
    for (const TListLoad& l : Loads.LoadList)
        if (l.Kind == TListKind::Partial || l.Kind == TListKind::Point) return true;
    return false;
}

// The loads need the beam model at its points: partial or point loads, or
// an overhang.
inline bool ModelLoads(const TLoadsInput& Loads) {
    return Loads.OverhangLeft != 0 || Loads.OverhangRight != 0 || ListParts(Loads);
}

// The wind acts across the post: the key w_k, or a uniform or area load of
// the list's wind (resolved or not).
inline bool PostWind(const TLoadsInput& Loads) {
    if (Loads.Actions[ActW].Line != 0) return true;
    for (const TListLoad& l : Loads.LoadList)
        if (l.Action == TListAction::W && ((l.Kind == TListKind::Uniform && l.Q != 0) ||
                                          (l.Kind == TListKind::Area && l.P != 0)))
            return true;
    return false;
}

// The loads mode checks the deflections: always, but a post only under wind.
inline bool DeflectionChecked(const TLoadsInput& Loads) {
    return Loads.System != SystemPost || PostWind(Loads);
}

// The system is the simple beam of one case per combination: no overhang,
// and uniform loads only (its M_y,d at midspan and V_z,d at the supports).
inline bool SimpleBeam(const TLoadsInput& Loads) {
    return Loads.System == SystemSimple && !ModelLoads(Loads);
}

// One combination of expression 6.10 with its design actions and the largest
// utilisation of its checks.
struct TCombination {
    std::array<bool, ActionCount> Member{};   // the action belongs to the combination (G always)
    std::array<double, ActionCount> Factor{}; // γ_G, γ_Q for the leading action, γ_Q·ψ_0 for the others
    int Leading = -1;                         // ActQ, ActS or ActW; -1 for γ_G·G alone
    int Duration = 0;                         // the shortest duration among its actions
    double KMod = 0;
    double Qd = 0;  // kN/m
    double Nd = 0;  // kN
    double Myd = 0; // kNm, q_d·L²/8
    double Vzd = 0; // kN, q_d·L/2
    double Qdy = 0; // kN/m along y (a pitched roof's load split)
    double Mzd = 0; // kNm, q_d,y·L²/8
    double Vyd = 0; // kN, q_d,y·L/2
    // γ_G,inf·G + γ_Q·W: the wind's suction with the favourable permanent action.
    bool Uplift = false;
    // The permanent action's part of Qd and Qdy (it acts on every span; the
    // rest, the variable actions', is placed span by span).
    double QdG = 0, QdyG = 0;
    // Beyond the simple beam, the case with the largest η_max: the spans that
    // carry the variable actions (bit k: span k + 1), the checked position
    // (TLoadsRes::PositionName) and its x along the beam (m); Myd, Vzd, Mzd
    // and Vyd are then its actions. The largest reaction of that case and
    // its support (from 0) are F_c,90,d; -1: the simple beam's V_z,d.
    unsigned Placement = 0;
    int Position = -1;
    double X = 0;
    double Reaction = 0;
    int ReactionSupport = -1;
    double EtaMax = 0;
    double EtaMaxFire = 0; // the accidental combination's largest η in fire (0 for the others)
};

// Deflections at midspan in mm (EN 1995-1-1 2.2.3 and 7.2).
struct TDeflection {
    double GMean = 0; // N/mm²: E_0,mean / 16 (solid timber), G_g,mean = 650 (glulam)
    double KDef = 0;
    // Instantaneous deflection of each action alone: bending, shear and their sum.
    std::array<double, ActionCount> WBending{}, WShear{}, WAction{};
    // The characteristic combination with each variable action leading (0 for G
    // and for an action without line load, which never leads).
    std::array<double, ActionCount> WInstLead{}, WFinLead{};
    int InstLeading = -1; // the leading action of the largest w_inst; -1 when G acts alone
    int FinLeading = -1;
    double WInst = 0, WFin = 0, WNetFin = 0; // the largest of each, w_net,fin = w_fin - w_c
    // On a pitched roof (Pitch ≠ 0) the arrays above are the parts along z
    // (from I_y), those below the parts along y (from I_z); WInstLead,
    // WFinLead, WInst and WFin are then the resultants √(w_y² + w_z²).
    bool Biaxial = false;
    std::array<double, ActionCount> WBendingY{}, WShearY{}, WActionY{};
    std::array<double, ActionCount> WInstLeadZ{}, WInstLeadY{}, WFinLeadZ{}, WFinLeadY{};
    double WInstGZ = 0, WInstGY = 0, WFinGZ = 0, WFinGY = 0; // G alone, by direction
    double WInstLim = 0, WNetFinLim = 0, WFinLim = 0; // L / denominator
    // Beyond the simple beam: the point of the values above (span from 0,
    // the spans of the variable actions, x from the span's left support in m;
    // the cantilever's free end) and the length of the limits, mm (a
    // cantilever's twice its length). The continuous beam's three checks each
    // have their own point (w_inst, w_net,fin, w_fin), in Checks.
    int Span = 0;
    unsigned Placement = 0;
    double X = 0;
    double LimitLength = 0;
    std::vector<TDeflection> Checks;
};

// A position where the section is checked beyond the simple beam, with the
// governing case's actions there.
struct TPositionRow {
    int Position = 0; // supports from 0, then the segments (PositionName)
    double X = 0;     // m along the beam
    double Myd = 0, Vzd = 0, Mzd = 0, Vyd = 0;
    double EtaMax = 0;
};

// Where a check of the loads mode takes its largest η: the combination
// (index into TLoadsRes::Combinations) and, beyond the simple beam, the
// spans of its variable actions and the position checked (PositionName) at
// x along the beam (m). Text names it as the report does ("K3: 1,35·G +
// 1,5·Q, polja 1, 2; ležaj 2, x = 3,00 m"); Own: the case is not the
// governing one, and the check says so where it is shown.
struct TCheckCase {
    std::size_t Combination = 0;
    unsigned Placement = 0;
    int Position = -1;
    double X = 0;
    std::string Text;
    bool Own = false;
};

struct TLoadsRes {
    std::vector<TCombination> Combinations; // in the order of expression 6.10 above
    std::size_t Governing = 0;              // index of the largest η_max, the first on a tie
    // With the fire check: the accidental combination of the situation in
    // fire (G + Σ ψ_2·Q); the fire section is written for its case with the
    // largest η_max,fi (the first on a tie).
    TCombination Accidental;
    // The governing combination's design actions and k_mod, as the section
    // was checked with them; the report, the figures and the window read them here.
    TDesignActions Actions;
    // The actions in fire of that case (k_mod,fi applies, not KMod).
    TDesignActions FireActions;
    TDeflection Deflection;
    // Beyond the simple beam: the governing case at each position (supports
    // first, then the spans; PositionName), the reactions of the governing
    // case (kN, + upwards), the case that governs in fire, and the smallest
    // reaction of every combination and placement (uplift where < 0).
    std::vector<TPositionRow> Positions;
    std::vector<double> Reactions;
    unsigned FirePlacement = 0;
    int FirePosition = -1;
    double FireX = 0;
    double MinReaction = 0;
    std::size_t MinReactionCombination = 0;
    unsigned MinReactionPlacement = 0;
    int MinReactionSupport = -1;
    // The case of each check of the section at normal temperature, in the
    // order of the result's checks (they come first, the rows of the table).
    std::vector<TCheckCase> CheckCases;
    // The case of each check in fire, in the order of the fire checks
    // (Combination unused: the accidental combination's).
    std::vector<TCheckCase> FireCheckCases;
    // With the bearing checked at each support: the support of the largest
    // η (from 1; 0: none), its reaction F_c,90,d (kN) and its bearing (l, a,
    // l_1 in mm), which the figure of the bearing shows.
    struct TBearingFigure {
        int Support = 0;
        double F = 0, L = 0, A = 0, L1 = 0;
        bool Continuous = false, Inner = false;
    } BearingFigure;
};
