// Built-in engineering tables, the rule that records a check and the verdicts
// of a result.
#include "calc/TimberCalc.h"
#include "markup/ReportLines.h"

#include <cmath>
#include <ctime>

// clang-format off
const std::array<TMaterial, MaterialCount> Materials = {{
    //  Name     Glulam  Fmk  Ft0k  Ft90k Fc0k  Fc90k Fvk  E0Mean E005   RhoK  RhoMean
    {"C14",   false, 14, 7.2,  0.4, 16,   2.0, 3.0, 7000,  4700,  290,  350},
    {"C16",   false, 16, 8.5,  0.4, 17,   2.2, 3.2, 8000,  5400,  310,  370},
    {"C18",   false, 18, 10.0, 0.4, 18,   2.2, 3.4, 9000,  6000,  320,  380},
    {"C20",   false, 20, 11.5, 0.4, 19,   2.3, 3.6, 9500,  6400,  330,  400},
    {"C22",   false, 22, 13.0, 0.4, 20,   2.4, 3.8, 10000, 6700,  340,  410},
    {"C24",   false, 24, 14.5, 0.4, 21,   2.5, 4.0, 11000, 7400,  350,  420},
    {"C27",   false, 27, 16.5, 0.4, 22,   2.5, 4.0, 11500, 7700,  360,  430},
    {"C30",   false, 30, 19.0, 0.4, 24,   2.7, 4.0, 12000, 8000,  380,  460},
    {"C35",   false, 35, 22.5, 0.4, 25,   2.7, 4.0, 13000, 8700,  390,  470},
    {"C40",   false, 40, 26.0, 0.4, 27,   2.8, 4.0, 14000, 9400,  400,  480},
    {"GL24h", true,  24, 19.2, 0.5, 24,   2.5, 3.5, 11500, 9600,  385,  420},
    {"GL24c", true,  24, 17.0, 0.5, 21.5, 2.5, 3.5, 11000, 9100,  365,  400},
    {"GL28h", true,  28, 22.3, 0.5, 28,   2.5, 3.5, 12600, 10500, 425,  460},
    {"GL32h", true,  32, 25.6, 0.5, 32,   2.5, 3.5, 14200, 11800, 440,  490},
}};

const std::array<const char*, 5> LoadDurationNames = {
    "stalno", "dugotrajno", "srednjetrajno", "kratkotrajno", "trenutno"};

const std::array<std::array<double, 5>, 3> KModTable = {{
    {0.60, 0.70, 0.80, 0.90, 1.10},
    {0.60, 0.70, 0.80, 0.90, 1.10},
    {0.50, 0.55, 0.65, 0.70, 0.90},
}};

const std::array<double, 10> TorsionRatios = {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 10.0};
const std::array<double, 10> TorsionAlphas = {0.208, 0.219, 0.231, 0.246, 0.258,
                                              0.267, 0.282, 0.291, 0.299, 0.312};
// clang-format on

void AppendCheck(TTimberRes& Res, const std::string& Point, const std::string& Title,
                 const std::string& Clause, double Eta, std::uint8_t Figure) {
    Res.Checks.push_back(TCheck{Point, Title, Clause, Eta, Figure});
    // A utilisation that is not a number (only absurd input gets there) makes the
    // largest one undefined too, so the section can never be reported as passing.
    if (Eta > Res.EtaMax || std::isnan(Eta)) Res.EtaMax = Eta;
}

bool FirePasses(const TTimberRes& Res) {
    return !Res.FireChecked || (!Res.FireBurnThrough && Passes(Res.EtaMaxFire));
}

bool SectionPasses(const TTimberRes& Res) {
    return Passes(Res.EtaMax) && FirePasses(Res);
}

namespace {
std::string FixedDateText;
}

void SetReportDateText(const std::string& Text) { FixedDateText = Text; }

std::string ReportDateText() {
    if (!FixedDateText.empty()) return FixedDateText;
    std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now); // the Windows C library's form, arguments swapped
#else
    localtime_r(&now, &local);
#endif
    return DateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}
