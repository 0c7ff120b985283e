// The validation rules of the loads mode, each failure with its message, and
// the rules that only the combinations' actions trigger.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/calc/CalcTestInput.h"
#include "input/InputRules.h"

namespace {

// Gives the table below its common starting point: a loads-mode member of span 5 with permanent
// line load 2 and imposed line load 3, everything else coming from BaseInput. It must itself pass
// CheckLoadsRules, which the "valid" row proves; otherwise a refusal in another row could come
// from the base and not from that row's change.
TTimberInput Valid() {
    TTimberInput in = BaseInput();
    // Without the mode switched on CheckLoadsRules refuses nothing, not even a negative span (see
    // "mode_off_tests_nothing"), so the rows that expect a message would fail.
    in.Loads.On = true;
    in.Loads.Span = 5;
    in.Loads.Actions[ActG].Line = 2;
    in.Loads.Actions[ActQ].Line = 3;
    return in;
}

// One row of the table: Change edits a fresh Valid() input in place, and Message is the full text
// of the expected EError. As an exception carries a single message, a row should break just one
// rule, or the text depends on which rule is tested first.
struct TRuleCase {
    const char* Name;
    std::function<void(TTimberInput&)> Change;
    const char* Message; // nullptr: passes
};

// Rows that expect nullptr matter as much as the refusals: they fix the permitted side of a limit,
// such as a suction of -0.5 beside a permanent load of -0.5, which is refused.
const TRuleCase RuleCases[] = {
    {"valid", [](TTimberInput&) {}, nullptr},
    {"continuous_valid",
     [](TTimberInput& in) {
         in.Loads.System = SystemContinuous;
         // Five spans are the upper end of the permitted 2 to 5; the next two rows step just
         // outside it with one and six.
         in.Loads.Spans = {1, 2, 3, 4, 5};
     },
     nullptr},
    {"continuous_one_span",
     [](TTimberInput& in) {
         in.Loads.System = SystemContinuous;
         // The single span is a valid length, so only the count can be refused here.
         in.Loads.Spans = {4};
     },
     "Kontinuirana greda ima 2 do 5 polja."},
    {"continuous_six_spans",
     [](TTimberInput& in) {
         in.Loads.System = SystemContinuous;
         in.Loads.Spans = {1, 2, 3, 4, 5, 6};
     },
     "Kontinuirana greda ima 2 do 5 polja."},
    {"continuous_span_zero",
     [](TTimberInput& in) {
         in.Loads.System = SystemContinuous;
         // Two spans satisfy the count, so the refusal has to come from the zero length, and from
         // the second entry: testing only the first span, 4, would let this through.
         in.Loads.Spans = {4, 0};
     },
     "Rasponi polja kontinuirane grede moraju biti veći od nule."},
    {"continuous_span_infinite",
     [](TTimberInput& in) {
         in.Loads.System = SystemContinuous;
         // 1e308 * 10 exceeds the range of a double and becomes infinity. Infinity is greater than
         // zero, so a plain sign test would accept it; the rule has to test for a finite value as
         // well.
         in.Loads.Spans = {4, 1e308 * 10};
     },
     "Rasponi polja kontinuirane grede moraju biti veći od nule."},
    {"span_zero", [](TTimberInput& in) { in.Loads.Span = 0; }, "Raspon L mora biti veći od nule."},
    {"span_infinite", [](TTimberInput& in) { in.Loads.Span = 1e308 * 10; },
     "Raspon L mora biti veći od nule."},
    // Wind may suck upwards; the other line loads act downwards.
    {"wind_suction", [](TTimberInput& in) { in.Loads.Actions[ActW].Line = -0.5; }, nullptr},
    {"wind_suction_alone",
     [](TTimberInput& in) {
         // With both downward loads at zero the wind's -0.5 is the only action left. The row
         // passes only if the "nothing acts" rule counts non-zero values; a test for a positive
         // load or sum would refuse it.
         in.Loads.Actions[ActG].Line = in.Loads.Actions[ActQ].Line = 0;
         in.Loads.Actions[ActW].Line = -0.5;
     },
     nullptr},
    {"wind_infinite", [](TTimberInput& in) { in.Loads.Actions[ActW].Line = -1e308 * 10; },
     "Opterećenje vjetrom w_k mora biti konačan broj."},
    {"permanent_upwards", [](TTimberInput& in) { in.Loads.Actions[ActG].Line = -0.5; },
     "Opterećenja g_k, q_k i s_k moraju biti >= 0 (djeluju prema dolje; odizanje se zadaje "
     "vjetrom w_k < 0)."},
    {"imposed_upwards", [](TTimberInput& in) { in.Loads.Actions[ActQ].Line = -0.5; },
     "Opterećenja g_k, q_k i s_k moraju biti >= 0 (djeluju prema dolje; odizanje se zadaje "
     "vjetrom w_k < 0)."},
    {"snow_upwards", [](TTimberInput& in) { in.Loads.Actions[ActS].Line = -1e-9; },
     "Opterećenja g_k, q_k i s_k moraju biti >= 0 (djeluju prema dolje; odizanje se zadaje "
     "vjetrom w_k < 0)."},
    {"gamma_g_inf_zero", [](TTimberInput& in) { in.Loads.GammaGInf = 0; },
     "gama_G,inf mora biti veći od nule."},
    {"gamma_g_inf_infinite", [](TTimberInput& in) { in.Loads.GammaGInf = 1e308 * 10; },
     "gama_G,inf mora biti veći od nule."},
    {"gamma_g_inf_below_one_is_fine", [](TTimberInput& in) { in.Loads.GammaGInf = 0.9; }, nullptr},
    {"axial_nan", [](TTimberInput& in) { in.Loads.Actions[ActS].Axial = std::nan(""); },
     "Uzdužne sile djelovanja moraju biti brojevi."},
    {"negative_axial_is_fine", [](TTimberInput& in) { in.Loads.Actions[ActS].Axial = -40; },
     nullptr},
    {"gamma_q_zero", [](TTimberInput& in) { in.Loads.GammaQ = 0; },
     "gama_G i gama_Q moraju biti veći od nule."},
    {"limit_zero", [](TTimberInput& in) { in.Loads.WFinLimit = 0; },
     "Granične vrijednosti progiba L/... moraju imati nazivnik veći od nule."},
    {"nothing_acts",
     [](TTimberInput& in) { in.Loads.Actions[ActG].Line = in.Loads.Actions[ActQ].Line = 0; },
     "Zadajte barem jedno opterećenje ili uzdužnu silu."},
    {"axial_alone_acts",
     [](TTimberInput& in) {
         in.Loads.Actions[ActG].Line = in.Loads.Actions[ActQ].Line = 0;
         // The same zeroed line loads are refused in "nothing_acts"; an axial force in a single
         // action is enough to lift that refusal.
         in.Loads.Actions[ActG].Axial = 5;
     },
     nullptr},
    {"no_e0mean", [](TTimberInput& in) { in.Material.E0Mean = 0; },
     "Za proračun progiba zadajte E_0,mean > 0."},
    {"bad_category", [](TTimberInput& in) { in.Loads.QCategory = 6; },
     "Kategorija uporabnog opterećenja nije odabrana."},
    {"bad_duration", [](TTimberInput& in) { in.Loads.Actions[ActW].Duration = 5; },
     "Razred trajanja djelovanja nije odabran."},
    // The typed N_d is not used: a compressive combination asks for the buckling lengths.
    {"buckling_lengths_from_combinations",
     [](TTimberInput& in) {
         // The typed force is zero, so it can't be what asks for the buckling lengths. The demand
         // has to come from the snow's axial -10 below, negative being compression.
         in.Nd = 0;
         in.CheckBuckling = true;
         in.Lcy = 0;
         in.Loads.Actions[ActS].Axial = -10;
     },
     "Za proračun izvijanja zadajte duljine L_c,y i L_c,z > 0."},
    {"ltb_length_from_combinations",
     [](TTimberInput& in) {
         // The typed moment is cleared in the same way; the line loads 2 and 3 kept from Valid()
         // still bend the member, and that alone makes l_ef necessary.
         in.Myd = 0;
         in.CheckLTB = true;
         in.Lef = 0;
     },
     "Za bočno-torzijsko izvijanje zadajte l_ef > 0."},
    {"ltb_bottom_edge_length",
     [](TTimberInput& in) {
         in.CheckLTB = true;
         // A valid l_ef gets the input past the rule of the previous row, leaving the bottom edge
         // length as the one thing missing. The row adds no suction, so the length is asked for
         // without any uplift being entered here.
         in.Lef = 4;
         in.Loads.LefUplift = 0;
     },
     "Za bočno-torzijsko izvijanje donjeg ruba zadajte l_ef,donji rub > 0."},
    {"bottom_edge_length_without_ltb", [](TTimberInput& in) { in.Loads.LefUplift = 0; }, nullptr},
    {"bottom_edge_length_without_bending",
     [](TTimberInput& in) {
         in.CheckLTB = true;
         // Both lengths are zero, yet the row passes: with the line loads removed nothing bends
         // the member, so neither length is needed. The axial 5 keeps the input from being refused
         // as having no load.
         in.Lef = in.Loads.LefUplift = 0;
         in.Loads.Actions[ActG].Line = in.Loads.Actions[ActQ].Line = 0;
         in.Loads.Actions[ActG].Axial = 5;
     },
     nullptr},
    {"precamber_negative", [](TTimberInput& in) { in.Loads.Precamber = -1; }, "Nadvišenje w_c mora biti >= 0."},
    {"precamber_infinite", [](TTimberInput& in) { in.Loads.Precamber = 1e308 * 10; }, "Nadvišenje w_c mora biti >= 0."},
    // The floor's vibration (with its box; the defaults are valid: m from g_k,
    // (EI)_B from the deck, k_dist from the formula).
    {"vibration_valid", [](TTimberInput& in) { in.Vibration.On = true; }, nullptr},
    {"vibration_cantilever",
     [](TTimberInput& in) { in.Vibration.On = true; in.Loads.System = SystemCantilever; },
     "Vibracije stropa provjeravaju se za prostu i kontinuiranu gredu."},
    {"vibration_width_zero", [](TTimberInput& in) { in.Vibration.On = true; in.Vibration.FloorWidth = 0; },
     "Širina stropa B mora biti veća od nule."},
    {"vibration_spacing_nan", [](TTimberInput& in) { in.Vibration.On = true; in.Vibration.Spacing = std::nan(""); },
     "Razmak nosača s mora biti veći od nule."},
    {"vibration_mass_negative", [](TTimberInput& in) { in.Vibration.On = true; in.Vibration.Mass = -1; },
     "Masa stropa m mora biti >= 0 (prazno = iz stalnog opterećenja)."},
    {"vibration_no_mass",
     [](TTimberInput& in) { in.Vibration.On = true; in.Loads.Actions[ActG].Line = 0; },
     "Za vibracije stropa zadajte masu stropa m ili stalno opterećenje g_k > 0."},
    {"vibration_mass_typed_without_g",
     [](TTimberInput& in) { in.Vibration.On = true; in.Vibration.Mass = 35; in.Loads.Actions[ActG].Line = 0; },
     nullptr},
    {"vibration_eib_negative", [](TTimberInput& in) { in.Vibration.On = true; in.Vibration.EIB = -1; },
     "Krutost ploče (EI)_B mora biti >= 0 (prazno = iz t i E ploče)."},
    {"vibration_no_deck", [](TTimberInput& in) { in.Vibration.On = true; in.Vibration.DeckT = 0; },
     "Za vibracije stropa zadajte (EI)_B ili debljinu t i modul E ploče > 0."},
    {"vibration_eib_without_deck",
     [](TTimberInput& in) { in.Vibration.On = true; in.Vibration.EIB = 2.4e9; in.Vibration.DeckE = 0; },
     nullptr},
    {"vibration_damping_zero", [](TTimberInput& in) { in.Vibration.On = true; in.Vibration.Damping = 0; },
     "Prigušenje zeta mora biti u rasponu 0 < zeta < 1."},
    {"vibration_a_zero", [](TTimberInput& in) { in.Vibration.On = true; in.Vibration.LimitA = 0; },
     "Granica a mora biti veća od nule."},
    {"vibration_b_one", [](TTimberInput& in) { in.Vibration.On = true; in.Vibration.LimitB = 1; },
     "Granica b mora biti veća od 1."},
    {"vibration_k_dist_above_one", [](TTimberInput& in) { in.Vibration.On = true; in.Vibration.KDist = 1.2; },
     "k_dist mora biti u rasponu 0 < k_dist <= 1 (prazno = iz (EI)_B i s)."},
    {"vibration_off_tests_nothing", [](TTimberInput& in) { in.Vibration.FloorWidth = -1; }, nullptr},
    {"mode_off_tests_nothing",
     [](TTimberInput& in) {
         in.Loads.On = false;
         // A span of -1 would break the rule that L is above zero if the mode were on.
         in.Loads.Span = -1;
     },
     nullptr},
};

// Runs each row on its own input and compares either the absence of an exception or the complete
// message, so a changed wording fails here too.
TEST(LoadsRules, EachRuleWithItsMessage) {
    for (const TRuleCase& c : RuleCases) {
        SCOPED_TRACE(c.Name);
        // Built anew for each row, so that one row's change can't carry over into the next.
        TTimberInput in = Valid();
        c.Change(in);
        if (!c.Message) {
            EXPECT_NO_THROW(CheckLoadsRules(in));
            // Leaves before the comparison below, where a null Message would be read as a C
            // string.
            continue;
        }
        try {
            CheckLoadsRules(in);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining rows are still tested.
            ADD_FAILURE() << "no error";
        } catch (const EError& e) {
            // The std::string makes this a comparison of contents; two const char* operands would
            // be compared as addresses.
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
    }
}

} // namespace
