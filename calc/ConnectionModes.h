// The failure modes of the joints of HRN EN 1995-1-1 8.2.2 and 8.2.3 as one
// table: each row names its letter and expression, says whether the rope
// effect is added, and computes its Johansen part, with the substituted
// values for the report when asked.
#pragma once

#include <span>
#include <string>

#include "calc/Connection.h"

struct TModeArgs {
    double Fh1 = 0, Fh2 = 0; // N/mm²
    double T1 = 0, T2 = 0;   // mm
    double D = 0;            // mm
    double My = 0;           // Nmm
    double Beta = 1;
};

struct TModeRow {
    char Letter;
    const char* Expression; // "8.6"
    bool Rope;              // the expression adds F_ax,Rk/4
    const char* Formula;    // markup, without the rope term
    // The Johansen part in N; Subst, when given, receives the formula with the values put in.
    double (*Value)(const TModeArgs& A, std::string* Subst);
};

// The arguments of the modes from a connection's input and its embedment
// strengths and yield moment (a steel joint's one timber is Fh1 and T1).
TModeArgs ModeArgs(const TConnectionInput& In, const TConnectionRes& Res);

// The modes of a joint; for a steel–timber joint those of the plate (Thin or
// Thick; the plate in the middle has one set for any thickness).
std::span<const TModeRow> JointModes(TJoint Joint, TPlate Plate);
