// The loads mode, the layer above the section: the combinations of HRN EN
// 1990 expression 6.10 from the characteristic actions on a simply supported
// beam, each with its own k_mod and design actions, and the deflections of
// HRN EN 1995-1-1 2.2.3 and 7.2. Its pass, which has the section calculation
// check each combination, is in calc/LoadsPass.h; its report sections are in
// LoadsReport.cpp; here only the names of the combinations are text.
#pragma once

#include "calc/CodeValues.h"
#include "calc/LoadCases.h"
#include "calc/TimberCalc.h"

#include <array>
#include <string>
#include <vector>


// "A", "B", "C", "D", "E", "H" and what each category covers ("stanovi", ...).
extern const std::array<const char*, ImposedCategoryCount> ImposedCategoryNames;
extern const std::array<const char*, ImposedCategoryCount> ImposedCategoryUses;

// The category of an imposed action (ActQ: the key's q_category; the
// others the remaining categories in their order); -1 for G, S and W.
int ActionCategory(const TLoadsInput& Loads, int Action);
// The action of the imposed loads of Category.
int CategoryAction(const TLoadsInput& Loads, int Category);
// The variable actions in the order of the combinations: the imposed loads
// by category, then S, then W.
using TVariableOrder = std::array<int, ActionCount - 1>;
TVariableOrder VariableOrder(const TLoadsInput& Loads);
// G, then the variable actions in that order.
std::vector<int> ActionOrder(const TLoadsInput& Loads);
// The key w_k acts as suction (w_k < 0, the list not resolved).
bool KeySuction(const TLoadsInput& Loads);
// The action has partial or point loads (of the wind's suction or not).
bool HasParts(const TLoadsInput& Loads, int Action, bool Suction);
// The uniform loads of an action in a combination: the wind's suction in
// the uplift combination, else the action's own.
const TLoadAction& CombinationAction(const TLoadsInput& Loads, int Action, bool Uplift);
// ψ_0, ψ_1, ψ_2 of a variable action: Q after its category (HRN EN 1990,
// table A1.1), snow for sites up to or above 1000 m, wind. G gets 1, 1, 1.
TPsi ActionPsi(const TLoadsInput& Loads, int Action);
// The duration class recommended for an imposed-load category: "srednjetrajno"
// for A to D, "dugotrajno" for E, "kratkotrajno" for H.
int CategoryDuration(int Category);
// k_def of table 3.2 (solid timber and glulam) for service class 1..3.
double KDef(int ServiceClass);
// The action is part of the combinations: G always, a variable action when its
// line load or its axial force is not zero. The wind's suction is favourable
// in those combinations and takes part only in the uplift combination.
bool ActionPresent(const TLoadsInput& Loads, int Action);
// The wind acts as suction (w_k < 0).
bool WindSuction(const TLoadsInput& Loads);
// Two variable actions may act together: the imposed load of roofs
// (category H) stands apart from snow and wind.
bool MayCombine(const TLoadsInput& Loads, int A, int B);
// The action's line load enters the deflections: G always, a variable action
// when its line load acts downwards (suction lessens the deflection).
bool DeflectionAction(const TLoadsInput& Loads, int Action);

// Every combination in the order of 6.10 (γ_G·G alone; then the sets of the
// present variable actions that may act together by size, Q, S, W within a
// size, each member leading in turn; with wind suction, γ_G,inf·G + γ_Q·W last),
// with k_mod and the design actions; EtaMax is left 0. An action with factor 0
// takes no part, and a combination whose factors equal an earlier one's is
// left out.
std::vector<TCombination> LoadCombinations(const TTimberInput& Input);
// The accidental combination of the situation in fire (HRN EN 1990 6.11b
// with ψ_2, as HRN EN 1991-1-2 4.3.1 recommends): G_k + ψ_2,1·Q_k,1 +
// Σ ψ_2,i·Q_k,i, every present variable action with its ψ_2 (one with ψ_2 = 0
// takes no part), with its design actions as a combination of 6.10 has them.
TCombination AccidentalCombination(const TTimberInput& Input);
// The design actions of C: N_d, M_y,d, V_z,d, k_mod and the load duration,
// and as the support reaction F_c,90,d the simple beam's shear force at the end.
TDesignActions CombinationActions(const TCombination& C);
// The rule of the governing value: Candidate governs over Best when it is
// larger; a NaN governs (the section can then never be reported as passing)
// and stays, so that the first of equal values governs.
bool Governs(double Candidate, double Best);
// The utilisation of w_net,fin against its limit: a precamber larger than
// the final deflection leaves the member above the line of its supports,
// which meets the limit (0, never negative).
inline double NetFinUtilisation(double WNetFin, double Limit) { return WNetFin > 0 ? WNetFin / Limit : 0; }
// Deflections for the section with area A (mm²), I_y and I_z (mm⁴); I_z
// serves the parts along y on a pitched roof.
TDeflection Deflections(const TTimberInput& Input, double A, double Iy, double Iz);
// "1,35~xG + 1,5~xQ + 0,75~xS": the factors and the actions in the order G, Q, S, W;
// the uplift combination's γ_G,inf with two decimals at least ("1,00~xG + 1,5~xW").
std::string CombinationName(const TLoadsInput& Loads, const TCombination& C);
// The same for the actions of the keys alone.
std::string CombinationName(const TCombination& C);
// The letter of an action: "G", "Q", "S", "W"; an imposed load beside one
// of another category "Q_{B}".
std::string ActionLetter(const TLoadsInput& Loads, int Action);
// The case of a check as the report names it: "K3: 1,35·G + 1,5·Q", beyond
// the simple beam with the spans of the variable actions (more than one
// span) and the position: "K3: 1,35·G + 1,5·Q, polja 1, 2; ležaj 2, x = 3,00 m".
std::string CheckCaseText(const TLoadsInput& Loads, const TLoadsRes& Res, const TCheckCase& Case);
// The same after the combination's name Name (the accidental combination's in fire).
std::string CaseText(const TLoadsInput& Loads, const std::string& Name, const TCheckCase& Case);
