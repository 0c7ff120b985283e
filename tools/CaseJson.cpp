// The results of one case as JSON (see tools/CaseJson.h).
#include "tools/CaseJson.h"

#include "calc/LoadCases.h"
#include <array>
#include "calc/Loads.h"
#include "calc/LoadsPass.h"
#include "calc/MemberLoads.h"
#include "calc/Reactions.h"
#include "markup/MarkupUtil.h"

nlohmann::json ReactionsJson(const TMemberReactions& R) {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 0; i < R.SupportX.size(); ++i) {
        nlohmann::json o = {{"support", i + 1}, {"x", R.SupportX[i]}};
        for (const TActionReactions& a : R.Actions)
            o[ReactionKey(a.Action)] = {a.Min.at(i), a.Max.at(i)};
        out.push_back(o);
    }
    return out;
}

nlohmann::json CaseJson(const TTimberInput& Typed, const TTimberRes& Res) {
    // The actions of a list of loads as the combinations have them.
    const TTimberInput In = ResolvedLoads(Typed);
    nlohmann::json checks = nlohmann::json::array();
    for (const TCheck& c : Res.Checks)
        checks.push_back({{"point", c.Point},
                          {"title", MarkupToPlain(c.Title)},
                          {"clause", c.Clause},
                          {"eta", c.Eta},
                          {"pass", Passes(c.Eta)},
                          {"fire", c.Fire}});
    const TBeamModel model = InputBeam(In.Loads);
    // The spans of a placement from 1, then its overhangs ("left", "right").
    const auto segments = [&model](unsigned Mask) {
        nlohmann::json a = PlacementSpans(model, Mask);
        for (const std::string& o : PlacementOverhangs(model, Mask)) a.push_back(o);
        return a;
    };
    // The spans that carry each variable action of C under Mask, from 1.
    const auto placement = [&](const TCombination& C, unsigned Mask) {
        nlohmann::json o = nlohmann::json::object();
        for (const int a : VariableOrder(In.Loads))
            if (C.Member[static_cast<std::size_t>(a)] &&
                (CombinationAction(In.Loads, a, C.Uplift).Line != 0 ||
                 HasParts(In.Loads, a, a == ActW && C.Uplift)))
                o[MarkupToPlain(ActionLetter(In.Loads, a))] = segments(Mask);
        return o;
    };
    const auto position = [&](int Position, double X) {
        return nlohmann::json{{"name", PositionName(model, Position)}, {"x", X}};
    };
    // In the loads mode each check of the section names the case of its
    // largest η: the combination and, beyond the simple beam, its placement
    // and position.
    const bool beyond = In.Loads.On && !SimpleBeam(In.Loads);
    const std::vector<TCheckCase>& cases = Res.Loads.CheckCases;
    for (std::size_t k = 0; k < cases.size() && k < checks.size(); ++k) {
        const TCheckCase& c = cases[k];
        nlohmann::json o = {{"combination", c.Combination}};
        if (beyond) {
            o["placement"] = placement(Res.Loads.Combinations.at(c.Combination), c.Placement);
            o["position"] = position(c.Position, c.X);
        }
        checks[k]["case"] = o;
    }
    // Beyond the simple beam the deflection checks name their points, the
    // fire checks the case of the accidental combination.
    if (beyond) {
        const TDeflection& d = Res.Loads.Deflection;
        const bool beam = ModelLoads(In.Loads);
        for (std::size_t k = 0; k < d.Checks.size(); ++k) {
            const TDeflection& p = d.Checks[k];
            const std::string point = DeflectionPoint(In, static_cast<int>(k) + 1);
            // The legacy continuous beam keeps x from the span's left support.
            const std::size_t seg = static_cast<std::size_t>(p.Span);
            const double x = beam ? p.X : model.SupportX.at(seg) + p.X;
            for (nlohmann::json& c : checks)
                if (c["point"] == point && !c["fire"].get<bool>())
                    c["case"] = {{"placement", segments(p.Placement)},
                                 {"position", position(static_cast<int>(model.SupportCount() + seg), x)}};
        }
    }
    if (In.Loads.On && Res.FireChecked) {
        // Each check in fire at its own case of the accidental combination.
        const std::vector<TCheckCase>& fire = Res.Loads.FireCheckCases;
        std::size_t k = 0;
        for (nlohmann::json& c : checks)
            if (c["fire"].get<bool>()) {
                const bool own = k < fire.size();
                const unsigned mask = own ? fire[k].Placement : Res.Loads.FirePlacement;
                const int at = own ? fire[k].Position : Res.Loads.FirePosition;
                const double x = own ? fire[k].X : Res.Loads.FireX;
                ++k;
                nlohmann::json o = {{"accidental", true}};
                if (beyond) {
                    o["placement"] = placement(Res.Loads.Accidental, mask);
                    o["position"] = position(at, x);
                }
                c["case"] = o;
            }
    }
    // eta_max covers the checks at normal temperature; the fire values are
    // null when fire is not checked (eta_max_fire also when the section burns
    // through), and pass needs both.
    nlohmann::json j = {{"element", In.Element},
                        {"checks", checks},
                        {"eta_max", Res.EtaMax},
                        {"eta_max_fire", nullptr},
                        {"pass_fire", nullptr},
                        {"pass", SectionPasses(Res)}};
    if (Res.FireChecked) {
        if (!Res.FireBurnThrough) j["eta_max_fire"] = Res.EtaMaxFire;
        j["pass_fire"] = FirePasses(Res);
    }
    if (In.Loads.On) {
        if (beyond) {
            static constexpr std::array<const char*, StaticSystemCount> Systems = {
                "prosta greda", "konzola", "kontinuirana greda", "stup"};
            j["system"] = Systems.at(static_cast<std::size_t>(In.Loads.System));
            j["spans"] = model.Spans;
        }
        nlohmann::json combinations = nlohmann::json::array();
        for (const TCombination& c : Res.Loads.Combinations) {
            nlohmann::json o = {{"name", MarkupToPlain(CombinationName(In.Loads, c))},
                                {"k_mod", c.KMod},
                                {"q_d", c.Qd},
                                {"n_d", c.Nd},
                                {"m_yd", c.Myd},
                                {"v_zd", c.Vzd},
                                {"eta_max", c.EtaMax}};
            // A purlin on a pitched roof, a post with e_y: the actions about the other axis.
            if (In.Loads.Pitch != 0 || (In.Loads.System == SystemPost && In.Loads.EccY != 0)) {
                o["m_zd"] = c.Mzd;
                o["v_yd"] = c.Vyd;
            }
            if (beyond) {
                o["placement"] = placement(c, c.Placement);
                o["position"] = position(c.Position, c.X);
            }
            combinations.push_back(o);
        }
        j["combinations"] = combinations;
        j["governing"] = Res.Loads.Governing;
        if (beyond) {
            const TCombination& g = Res.Loads.Combinations.at(Res.Loads.Governing);
            j["placement"] = placement(g, g.Placement);
            j["position"] = position(g.Position, g.X);
            // A post's supports hold it across: its loads go down its length.
            if (In.Loads.System == SystemPost)
                j["reactions"] = nullptr;
            else
                j["reactions"] = Res.Loads.Reactions;
        }
        // A post without wind across it has no deflections.
        const TDeflection& d = Res.Loads.Deflection;
        if (DeflectionChecked(In.Loads))
            j["deflection"] = {{"w_inst", d.WInst}, {"w_fin", d.WFin}, {"w_net_fin", d.WNetFin}};
        else
            j["deflection"] = nullptr;
        // A post's: its axial forces at its foot, on the member below.
        j["reactions_k"] = ReactionsJson(CharacteristicReactions(In));
    }
    return j;
}
