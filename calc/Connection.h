// A connection with dowel-type fasteners in shear after HRN EN 1995-1-1
// chapter 8: nails, screws, bolts and dowels in a timber–timber or a
// steel–timber joint. The records of its input and result and the
// calculation; the report is in ConnectionReport.h. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/TimberCalc.h"

enum class TFastener { Nail, Screw, Bolt, Dowel };
enum class TJoint { TimberSingle, TimberDouble, SteelSingle, SteelDoubleInner, SteelDoubleOuter };

// The figures of a connection's report by number, as its picture lines name them.
enum TConnectionFigure : std::uint8_t {
    ConnFigJoint = 0, // the layout of the fasteners, the spacings and the force
};
inline constexpr int ConnectionFigureCount = 1;

// One timber member of the joint.
struct TConnTimber {
    std::string Material; // class name from Materials; empty when ρ_k is typed
    double RhoK = 350;    // kg/m³
    double T = 0;         // thickness (for nails and screws in the point side: penetration), mm
    double Alpha = 0;     // angle between the force and the grain, degrees 0..90
    bool operator==(const TConnTimber&) const = default;
};

// The input of one connection. Sizes in mm, forces in kN, f_u,k in N/mm².
struct TConnectionInput {
    std::string Element;
    TFastener Fastener = TFastener::Bolt;
    bool Predrilled = false; // nails and screws with the rules of nails
    double D = 12;           // diameter d
    double DEf = 0;          // effective diameter d_ef of a screw
    double Fuk = 400;        // tensile strength f_u,k of the fastener
    double FaxRk = 0;        // axial withdrawal capacity F_ax,Rk, kN
    TJoint Joint = TJoint::TimberSingle;
    double TSteel = 0;       // thickness of the steel plate
    TConnTimber Timber1{"C24", 350, 60, 0}; // the side member (the one next to the head)
    TConnTimber Timber2{"C24", 350, 60, 0}; // the other member (timber joints only)
    int N = 3;               // fasteners in a row along the grain
    int Rows = 1;            // rows across the grain
    // Spacings and distances, mm: the default example's M12 bolts at their table 8.4 minimums.
    double A1 = 60, A2 = 48, A3t = 84, A3c = 48, A4t = 36, A4c = 36;
    double FvEd = 8;         // design force on the connection, kN
    int LoadDuration = 2;    // index into LoadDurationNames
    int ServiceClass = 1;    // 1..3
    bool operator==(const TConnectionInput&) const = default;
};

// The joint's words and facts.
// Inline: every file of the connection calculation asks them, and they
// call nothing.
inline bool SteelJoint(TJoint J) {
    return J == TJoint::SteelSingle || J == TJoint::SteelDoubleInner || J == TJoint::SteelDoubleOuter;
}
inline bool DoubleShear(TJoint J) {
    return J == TJoint::TimberDouble || J == TJoint::SteelDoubleInner || J == TJoint::SteelDoubleOuter;
}
// Whether the joint has a second timber member (timber–timber joints).
inline bool HasTimber2(TJoint J) { return !SteelJoint(J); }
// Nails, and screws with d_ef ≤ 6 mm, follow the rules of nails (8.3); the
// others the rules of bolts (8.5) or dowels (8.6).
inline bool NailRules(const TConnectionInput& In) {
    if (In.Fastener == TFastener::Nail) return true;
    return In.Fastener == TFastener::Screw && In.DEf <= 6;
}
// The diameter of the strength formulas: d_ef for screws, otherwise d.
inline double CalcDiameter(const TConnectionInput& In) {
    return In.Fastener == TFastener::Screw ? In.DEf : In.D;
}

// One failure mode: the letter of the expression, the Johansen part and the
// rope effect added to it (both N per shear plane and fastener).
struct TFailureMode {
    char Letter = 0;
    double Johansen = 0;
    double Rope = 0; // F_ax,Rk/4 limited to the share of 8.2.2(2); 0 where the expression has none
    bool HasRope = false;
    double F() const { return Johansen + Rope; }
};

// The steel plate of a steel–timber joint: thin (t ≤ 0,5·d), thick (t ≥ d) or between.
enum class TPlate { None, Thin, Thick, Between };

// A minimum spacing or distance against its typed value.
struct TSpacing {
    const char* Symbol;  // "a_{1}"
    double Typed = 0;    // mm
    double Min = 0;      // mm
    std::string Formula; // the table's expression with its substituted values, markup
};

struct TEmbedment {
    double RhoK = 0;
    double Fh0 = 0;  // f_h,0,k
    double K90 = 0;  // 0 where the angle has no effect (nail rules)
    double Fh = 0;   // f_h,α,k
};

struct TConnectionRes {
    double D = 0;                 // the diameter of the formulas (d or d_ef)
    TEmbedment Emb1, Emb2;        // timber 1 and 2 (Emb2 only for timber joints)
    double Beta = 1;              // f_h,2,k / f_h,1,k
    double MyRk = 0;              // Nmm
    double RopeShare = 0;         // limit of the rope effect as a share of the Johansen part
    TPlate Plate = TPlate::None;
    std::vector<TFailureMode> Modes;      // the joint's modes; with a plate between thin and thick, thin ones first
    std::vector<TFailureMode> ThickModes; // with a plate between: the thick plate's modes
    char Mode = 0;                // governing letter (of the thin set for a plate between)
    char ThickMode = 0;           // with a plate between: the governing letter of the thick set
    double FvRkThin = 0, FvRkThick = 0; // with a plate between, N
    double FvRk = 0;              // N per shear plane and fastener
    double KEf = 0;               // k_ef of table 8.1 (nail rules)
    double NEf0 = 0;              // n_ef along the grain (8.17 or 8.34)
    double NEf = 0;               // n_ef at the force's angle
    double AlphaNEf = 0;          // the angle n_ef was taken at, degrees
    int ShearPlanes = 1;
    double KMod = 0, GammaM = 0;
    double FvRd = 0;              // N per shear plane and fastener
    double Capacity = 0;          // kN, the whole connection
    std::vector<TSpacing> Spacings;
    TCheckArray Checks;
    double EtaMax = 0;
};

inline constexpr double ConnectionGammaM = 1.3; // γ_M for connections, table 2.3

// The effective number of table 8.1's k_ef for a spacing a_1 = Ratio·d
// (interpolated; 0,5 below 4·d and 1,0 from 14·d).
double KEfNails(double Ratio);
// n_ef of 8.34: min{n; n^0,9·(a_1/(13·d))^0,25}.
double NEfBolts(int N, double A1, double D);
// f_h,α,k of 8.31: f_h,0,k / (k_90·sin²α + cos²α).
double EmbedmentAtAngle(double Fh0, double K90, double AlphaDeg);

// Every value and check of the connection. Input must have passed the
// connection's validation.
void EvaluateConnection(const TConnectionInput& In, TConnectionRes& Res);
// Whether every check passes.
bool ConnectionPasses(const TConnectionRes& Res);
