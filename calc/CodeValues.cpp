// The recommended values of HRN EN 1995-1-1, HRN EN 1995-1-2 and HRN EN 1990.
#include "calc/CodeValues.h"

namespace {
std::vector<double> Steps(double From, double To, double Step) {
    std::vector<double> v;
    for (double x = From; x <= To; x += Step)
        v.push_back(x);
    return v;
}

const std::vector<double> SolidSizes = {40,  50,  60,  80,  100, 120, 140, 160,
                                        180, 200, 220, 240, 260, 280, 300};

const TKindValues Solid = {
    "puno drvo",
    1.30,              // table 2.3
    0.2,               // 6.29
    150, 0.2, 1.3,     // 3.2(3)
    1.25, 1.5, 1.5, 0, // 6.1.5(4)
    0.8,               // EN 1995-1-2 table 3.1
    1.25,              // EN 1995-1-2 table 2.1
    5.0,               // 6.63
    0,                 // G_mean from E_0,mean (EN 338)
    SolidSizes,
    SolidSizes,
};

const TKindValues Glulam = {
    "lijepljeno lamelirano drvo",
    1.25,                // table 2.3
    0.1,                 // 6.29
    600, 0.1, 1.1,       // 3.3(3)
    1.5, 1.0, 1.75, 400, // 6.1.5(4)
    0.7,                 // EN 1995-1-2 table 3.1
    1.15,                // EN 1995-1-2 table 2.1
    6.5,                 // 6.63
    650,                 // G_g,mean, EN 14080
    Steps(80, 300, 20),
    Steps(120, 2000, 40),
};

const TMemberValues Member = {
    {0.6, 0.8, 2.0}, // table 3.2
    16,
    {{
        {0.7, 0.5, 0.3}, // A
        {0.7, 0.5, 0.3}, // B
        {0.7, 0.7, 0.6}, // C
        {0.7, 0.7, 0.6}, // D
        {1.0, 0.9, 0.8}, // E
        {0.0, 0.0, 0.0}, // H
    }},
    {0.5, 0.2, 0.0}, // snow
    {0.7, 0.5, 0.2}, // snow above 1000 m
    {0.6, 0.2, 0.0}, // wind
    7.0,
    1.1, // 6.6(2)
    9.81,
    1.2,
};
} // namespace

const TKindValues& KindValues(bool IsGlulam) { return IsGlulam ? Glulam : Solid; }

const TMemberValues& MemberValues() { return Member; }
