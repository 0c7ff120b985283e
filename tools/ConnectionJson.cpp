// The results of one connection as JSON (see tools/ConnectionJson.h).
#include "tools/ConnectionJson.h"

#include <string>

#include "markup/MarkupUtil.h"

// Turns one calculated connection into a JSON object: its checks, the values of the fastener
// calculation and the verdict. The verdict comes from ConnectionPasses and is not derived from the
// "pass" of the listed checks.
nlohmann::json ConnectionJson(const TConnectionInput& In, const TConnectionRes& Res) {
    nlohmann::json checks = nlohmann::json::array();
    for (const TCheck& c : Res.Checks)
        checks.push_back({{"point", c.Point},
                          {"title", MarkupToPlain(c.Title)},
                          {"clause", c.Clause},
                          {"eta", c.Eta},
                          {"pass", Passes(c.Eta)}});
    // An array even for a single timber, so readers index it the same way in both cases.
    nlohmann::json fh = nlohmann::json::array({Res.Emb1.Fh});
    if (HasTimber2(In.Joint)) fh.push_back(Res.Emb2.Fh);
    nlohmann::json modes = nlohmann::json::object();
    // Both sets fill one object keyed by letter, so for a letter in both the ThickModes value,
    // written second, stays. F() of 2500 is written as 2.5.
    for (const auto* set : {&Res.Modes, &Res.ThickModes})
        for (const TFailureMode& m : *set) modes[std::string(1, m.Letter)] = m.F() / 1000;
    std::string mode(1, Res.Mode);
    if (Res.Plate == TPlate::Between) mode += std::string("/") + Res.ThickMode;
    const nlohmann::json conn = {{"f_hk", fh},          {"m_yrk", Res.MyRk},     {"modes", modes},
                                 {"mode", mode},        {"f_vrk", Res.FvRk / 1000}, {"n_ef", Res.NEf},
                                 {"f_vrd", Res.Capacity}};
    return {{"element", In.Element}, {"kind", "connection"}, {"connection", conn},
            {"checks", checks},      {"eta_max", Res.EtaMax}, {"pass", ConnectionPasses(Res)}};
}
