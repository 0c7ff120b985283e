// Inputs shared by the calculation tests.
#pragma once

#include "calc/TimberCalc.h"

// b = 100, h = 200 mm, C24, service class 1, "srednjetrajno", k_mod 0.80,
// γ_M 1.30, k_cr 0.67, k_m 0.7, no action; stability lengths set but both
// stability checks off.
inline TTimberInput BaseInput() {
    TTimberInput in;
    in.B = 100;
    in.H = 200;
    in.Material = Materials[5]; // C24
    in.ServiceClass = 1;
    in.LoadDuration = 2;
    in.KMod = 0.80;
    in.GammaM = 1.30;
    in.KCr = 0.67;
    in.Km = 0.7;
    in.Lt90 = 200;
    in.Lcy = 3.0;
    in.Lcz = 3.0;
    in.Lef = 4.0;
    return in;
}

// The example the window opens with.
inline TTimberInput DefaultExampleInput() {
    TTimberInput in = BaseInput();
    in.Element = "Greda G1";
    in.B = 160;
    in.H = 240;
    in.Nd = -50;
    in.Myd = 12;
    in.Vzd = 15;
    in.Td = 0.5;
    in.Ft90Force = 0;
    in.Lt90 = 200;
    in.CheckBuckling = true;
    in.CheckLTB = false;
    in.Lcy = 3.0;
    in.Lcz = 3.0;
    in.Lef = 4.0;
    return in;
}

// Sets the characteristic line load (kN/m) and axial force (kN) of one action
// of the loads mode.
inline void SetAction(TTimberInput& In, int Action, double Line, double Axial = 0) {
    In.Loads.Actions[static_cast<std::size_t>(Action)].Line = Line;
    In.Loads.Actions[static_cast<std::size_t>(Action)].Axial = Axial;
}
