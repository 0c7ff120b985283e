// The design actions that the section calculation checks: typed in, or
// formed by the layer above the section (a load combination).
#pragma once

#include <cstdint>

struct TDesignActions {
    double Nd = 0;        // N_d, kN (+ tension)
    double Myd = 0;       // M_y,d, kNm
    double Vzd = 0;       // V_z,d, kN
    double Mzd = 0;       // M_z,d, kNm
    double Vyd = 0;       // V_y,d, kN
    double Fc90Force = 0; // support reaction F_c,90,d, kN
    double VEndLeft = 0;  // shear at the left end support, kN (a notch there)
    double VEndRight = 0; // shear at the right end support, kN
    double KMod = 0;      // k_mod of the shortest load duration among the actions
    int LoadDuration = 0; // that duration class, 0..4
    // The support (from 0) beside which V_z,d leaves out the point loads on
    // the top within h of its edge (HRN EN 1995-1-1 6.1.7(3)); -1: none.
    int ShearSupport = -1;
    // Which of the resolved list's parts (bit i: Loads.Parts[i], the first
    // 64) it leaves out, for the report.
    std::uint64_t ShearParts = 0;
};
