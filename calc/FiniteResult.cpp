// The guard against results that are not finite numbers.
#include "calc/FiniteResult.h"

#include <array>
#include <cmath>
#include <string>

#include "calc/Error.h"

namespace {

// Stops a calculation that holds a NaN or an infinity by raising EError with a message naming the
// value. Three constant tables pair a shown name with a pointer to member, so plain loops cover
// the single values of the input, the material and the result; the nested lists of the loads mode
// are walked by hand. Input is tested before results, so a bad typed value is reported under its
// own name and not as a result it spoiled. The first hit ends the check, and nothing is modified.
struct TResValue {
    const char* Name; // as the messages write it
    double TTimberRes::*Member;
};

// clang-format off
constexpr std::array<TResValue, 51> ResValues = {{
    {"A", &TTimberRes::A}, {"W_y", &TTimberRes::Wy}, {"I_y", &TTimberRes::Iy},
    {"W_z", &TTimberRes::Wz}, {"I_z", &TTimberRes::Iz}, {"i_y", &TTimberRes::RadY},
    {"i_z", &TTimberRes::RadZ},
    {"f_m,d", &TTimberRes::Fmd}, {"f_t,0,d", &TTimberRes::Ft0d}, {"f_t,90,d", &TTimberRes::Ft90d},
    {"f_c,0,d", &TTimberRes::Fc0d}, {"f_v,d", &TTimberRes::Fvd},
    {"k_h,m", &TTimberRes::KhM}, {"k_h,t", &TTimberRes::KhT}, {"k_h,m,z", &TTimberRes::KhMz},
    {"beta_c", &TTimberRes::BetaC},
    {"sigma_t,0,d", &TTimberRes::SigmaT0d}, {"sigma_t,90,d", &TTimberRes::SigmaT90d},
    {"sigma_c,0,d", &TTimberRes::SigmaC0d}, {"sigma_m,y,d", &TTimberRes::SigmaMyd},
    {"tau_d", &TTimberRes::TauD}, {"tau_tor,d", &TTimberRes::TauTord},
    {"sigma_m,z,d", &TTimberRes::SigmaMzd}, {"tau_y,d", &TTimberRes::TauYd},
    {"lambda_y", &TTimberRes::LambdaY}, {"lambda_z", &TTimberRes::LambdaZ},
    {"lambda_rel,y", &TTimberRes::LambdaRelY}, {"lambda_rel,z", &TTimberRes::LambdaRelZ},
    {"k_c,y", &TTimberRes::KcY}, {"k_c,z", &TTimberRes::KcZ},
    {"sigma_m,crit", &TTimberRes::SigmaMCrit}, {"lambda_rel,m", &TTimberRes::LambdaRelM},
    {"k_crit", &TTimberRes::KCrit}, {"alfa", &TTimberRes::AlphaTor}, {"k_shape", &TTimberRes::KShape},
    {"eta_max", &TTimberRes::EtaMax},
    {"e_1", &TTimberRes::BearingE1}, {"e_2", &TTimberRes::BearingE2},
    {"l_ef (ležaj)", &TTimberRes::BearingLef}, {"A_ef", &TTimberRes::BearingAef},
    {"sigma_c,90,d", &TTimberRes::SigmaC90d}, {"f_c,90,d", &TTimberRes::Fc90d},
    {"k_c,90", &TTimberRes::Kc90},
    {"beta_n", &TTimberRes::BetaN}, {"d_char,n", &TTimberRes::DChar}, {"k_0", &TTimberRes::K0},
    {"d_ef", &TTimberRes::DEf}, {"b_fi", &TTimberRes::BFi}, {"h_fi", &TTimberRes::HFi},
    {"k_fi", &TTimberRes::KFi}, {"eta_max,fi", &TTimberRes::EtaMaxFire},
}};
// clang-format on

struct TInputValue {
    const char* Name;
    // Applied as In.*Member, so one loop reads the whole table. A new input field is checked once
    // it has a row.
    double TTimberInput::*Member;
};

// clang-format off
constexpr std::array<TInputValue, 23> InputValues = {{
    {"b", &TTimberInput::B}, {"h", &TTimberInput::H}, {"k_mod", &TTimberInput::KMod},
    {"gama_M", &TTimberInput::GammaM}, {"k_cr", &TTimberInput::KCr}, {"k_m", &TTimberInput::Km},
    {"N_d", &TTimberInput::Nd}, {"M_y,d", &TTimberInput::Myd}, {"V_z,d", &TTimberInput::Vzd},
    {"M_z,d", &TTimberInput::Mzd}, {"V_y,d", &TTimberInput::Vyd}, {"T_d", &TTimberInput::Td},
    {"F_t,90,d", &TTimberInput::Ft90Force}, {"l_t,90", &TTimberInput::Lt90},
    {"L_c,y", &TTimberInput::Lcy}, {"L_c,z", &TTimberInput::Lcz}, {"l_ef", &TTimberInput::Lef},
    {"F_c,90,d", &TTimberInput::Fc90Force}, {"l (ležaj)", &TTimberInput::BearingL},
    {"a (ležaj)", &TTimberInput::BearingA}, {"l_1 (ležaj)", &TTimberInput::BearingL1},
    {"t (požar)", &TTimberInput::FireTime}, {"eta_fi", &TTimberInput::EtaFi},
}};

struct TMaterialValue {
    const char* Name;
    double TMaterial::*Member;
};

// The size must equal the number of rows, here and in the tables above: an extra row does not
// compile, while a missing one leaves an entry with null pointers that the loops would
// dereference.
constexpr std::array<TMaterialValue, 9> MaterialValues = {{
    {"f_m,k", &TMaterial::Fmk}, {"f_t,0,k", &TMaterial::Ft0k}, {"f_t,90,k", &TMaterial::Ft90k},
    {"f_c,0,k", &TMaterial::Fc0k}, {"f_c,90,k", &TMaterial::Fc90k}, {"f_v,k", &TMaterial::Fvk},
    {"E_0,mean", &TMaterial::E0Mean}, {"E_0,05", &TMaterial::E005}, {"rho_k", &TMaterial::RhoK},
}};
// clang-format on

// An input value that is not finite: the report would print it.
void RequireInput(double Value, const std::string& Name) {
    // Tests finiteness alone: zero, negative and out-of-range values pass.
    if (!std::isfinite(Value)) throw EError("Ulazni podatak " + Name + " nije konačan broj.");
}

// Name follows "za" in the sentence, so callers pass a wording that fits there, such as
// "kombinaciju 3".
[[noreturn]] void Refuse(const std::string& Name) {
    throw EError("Proračun ne daje konačnu vrijednost za " + Name +
                 "; provjerite ulazne podatke.");
}

void Require(double Value, const std::string& Name) {
    if (!std::isfinite(Value)) Refuse(Name);
}

void RequireDeflection(const TDeflection& D) {
    // The three values share one name, so the message does not tell which of them failed.
    for (double w : {D.WInst, D.WFin, D.WNetFin}) Require(w, "progib w");
    for (double w : {D.WInstLim, D.WNetFinLim, D.WFinLim}) Require(w, "granica progiba");
}

} // namespace

void RequireFiniteResult(const TTimberInput& In, const TTimberRes& Res) {
    for (const TInputValue& v : InputValues) RequireInput(In.*v.Member, v.Name);
    for (const TMaterialValue& v : MaterialValues) RequireInput(In.Material.*v.Member, v.Name);
    const TLoadsInput& LI = In.Loads;
    // With the loads mode off its input is not looked at, so a non-finite leftover there does not
    // stop the calculation.
    if (LI.On) {
        for (double v : {LI.Span, LI.Pitch, LI.GammaG, LI.GammaQ, LI.GammaGInf, LI.LefUplift,
                         LI.WInstLimit, LI.WNetFinLimit, LI.WFinLimit})
            RequireInput(v, "opterećenja");
        for (const TLoadAction& a : LI.Actions)
            for (double v : {a.Line, a.Axial}) RequireInput(v, "opterećenja");
        for (double v : LI.Spans) RequireInput(v, "rasponi polja");
    }
    // Each row is read whether or not its check ran, so a field that a calculation skips must
    // still hold a finite number. A burnt-through section with b_fi = -5 passes here, but a NaN
    // size, which EvaluateFire also counts as burnt through, is refused.
    for (const TResValue& v : ResValues) Require(Res.*v.Member, v.Name);
    // EvaluateFire moves its checks into this same list, so their η is covered too.
    for (const TCheck& c : Res.Checks) Require(c.Eta, "eta (točka " + c.Point + ")");
    // Not tied to LI.On: empty lists pass without effect, but the deflection values below must be
    // finite in every mode.
    const TLoadsRes& L = Res.Loads;
    for (std::size_t i = 0; i < L.Combinations.size(); ++i) {
        const TCombination& c = L.Combinations[i];
        // Numbered from 1 for the reader: index 0 is reported as "kombinaciju 1".
        const std::string name = "kombinaciju " + std::to_string(i + 1);
        for (double v : {c.KMod, c.Qd, c.Nd, c.Myd, c.Vzd, c.Qdy, c.Mzd, c.Vyd, c.Reaction, c.EtaMax,
                         c.EtaMaxFire})
            Require(v, name);
    }
    RequireDeflection(L.Deflection);
    // The call above covers the values held by Deflection itself; each entry of its Checks needs
    // its own pass.
    for (const TDeflection& d : L.Deflection.Checks) RequireDeflection(d);
    for (const TPositionRow& p : L.Positions)
        for (double v : {p.Myd, p.Vzd, p.Mzd, p.Vyd, p.EtaMax}) Require(v, "položaj na gredi");
    for (double r : L.Reactions) Require(r, "reakcije ležajeva");
}
