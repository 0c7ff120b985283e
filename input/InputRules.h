// What the main window's fields hold, the rules that fill fields from the
// built-in tables, and the strict reading and validation of the fields into
// a TTimberInput. Plain C++ without Qt: the window, the command-line tool and
// the fuzzer all go through these functions.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "calc/Error.h"
#include "calc/TimberCalc.h"
#include "input/InputFields.h"

// Item of the strength-class list after the 14 classes: a hand-entered material.
inline constexpr int CustomMaterialItem = MaterialCount;
inline constexpr const char* CustomMaterialCaption = "Korisnički unos";
inline constexpr const char* CustomMaterialName = "Korisnički";

// The texts and choices of the window's fields, as typed (UTF-8).
struct TInputTexts {
    std::string Element;
    std::array<std::string, NumFieldCount> Num; // indexed by TNumField
    int Material = 0;      // list item: 0..13 a row of Materials, 14 hand-entered, -1 none
    int ServiceClass = 0;  // list item 0..2 = service class 1..3, -1 none
    int LoadDuration = 0;  // list item 0..4 of LoadDurationNames, -1 none
    bool Glulam = false;
    bool Buckling = false;
    bool LTB = false;
    bool KSys = false; // "Sustav nosača (k_sys)"
    // "Dodatne provjere": the bearing and the fire resistance.
    bool Bearing = false;
    bool ContinuousSupport = false; // false: "diskretni", true: "kontinuirani"
    bool Fire = false;
    int FireSides = 3;              // 3 or 4 exposed sides
    // "Zasjek na ležaju".
    bool Notch = false;
    int NotchAt = 0;       // 0 "lijevi", 1 "desni", 2 "oba"
    bool NotchTop = false; // false: "donji rub" (the supported side), true: "gornji rub"
    // "Djelovanja iz opterećenja".
    bool Loads = false;
    int System = 0;      // TStaticSystem: prosta greda, konzola, kontinuirana greda, stup
    int Orientation = 0; // 0 upright ("vertikalno"), 1 turned with the roof
    int EMoment = 0;     // a post's N · e: 0 from the top to 0 at the foot ("top"), 1 constant
    int QCategory = 0;  // 0..5: A, B, C, D, E, H
    int QDuration = 2;  // list items 0..4 of LoadDurationNames
    int SDuration = 3;
    int WDuration = 4;
    bool SelfWeight = false; // "Vlastita težina", read only with the loads box
    bool SnowHigh = false;   // "Snijeg iznad 1000 m n. v.", read only with the loads box
    bool Vibration = false; // "Vibracije stropa (7.3)", read only with the loads box
    // The table of loads, read only with the loads box: one row per load of
    // the key load_list, as typed.
    struct TLoadRow {
        std::string Action;   // "G", "Q", "S", "W"
        std::string Category; // Q: "A" … "E", "H"; empty for the others
        std::string Kind;     // "uniform", "partial", "point", "area", "reaction"
        // The values as typed (decimal comma), empty where the kind has none:
        // q; q_a, q_b, x_a, x_b; F, x; p, width (empty: the spacing); n.
        std::string Q, QA, QB, XA, XB, F, X, P, Width, N;
        bool PerPlan = false; // an area load given on plan ("per": "plan")
        // A load taken from a support of another member of the project
        // ("reaction"): the member's element designation, the support (from
        // 1) and the factor as typed (empty: 1); an axial force (else a point
        // load at X).
        std::string From, Support, Factor;
        bool Axial = false;
        bool operator==(const TLoadRow&) const = default;
    };
    std::vector<TLoadRow> LoadRows;
    // The bearing of each support from the left (the key bearings), as typed;
    // empty: every support takes l_bearing, a_bearing and support.
    struct TBearingRow {
        std::string L, A;
        bool Continuous = false;
        bool operator==(const TBearingRow&) const = default;
    };
    std::vector<TBearingRow> BearingRows;

    // Every text and choice the same.
    bool operator==(const TInputTexts&) const = default;
};

// The item of a list or the tick (0/1) of a box, by its field.
int ChoiceItem(const TInputTexts& T, TChoiceField Field);
void SetChoiceItem(TInputTexts& T, TChoiceField Field, int Item);

// Whether the reading takes the number of Row: its box is ticked (a row of
// no box always; N_d, M_y,d, V_z,d and k_mod only while the loads box is not;
// the rows of a static system only with it, SystemRow).
bool RowActive(const TInputRow& Row, const TInputTexts& T);
// The row belongs to some static systems of the loads mode: the span (not the
// continuous beam), the spans (the continuous beam), a post's e_y, e_z,
// e_moment and beta_c.
bool SystemRow(const TInputRow& Row);

// The worked example the window opens with, material values, γ_M and k_mod
// already filled from the preselected choices.
TInputTexts DefaultInputTexts();

// ---------------------------------------------------------------------------
// Fill-in rules. Each overwrites whatever was typed in the fields it writes.

// A class chosen (item 0..13): writes its nine values, its glulam flag and then
// the γ_M of that flag; returns true. Hand-entered or no choice: changes
// nothing and returns false.
bool ApplyMaterialChoice(TInputTexts& T);
// Writes the default γ_M for the glulam flag: 1,25 glulam, 1,30 solid timber.
void ApplyGlulamChoice(TInputTexts& T);
// Writes k_mod from KModTable when both the service class and the load
// duration are chosen and returns true; otherwise changes nothing, false.
bool ApplyKModChoice(TInputTexts& T);

// ---------------------------------------------------------------------------
// Reading

// Strict number text: blanks and control characters around it are dropped,
// "," and "." both count as the decimal separator, an empty text is 0; then an
// optional sign, digits with at most one separator, an optional exponent and
// nothing else. False when Text is not such a number or its value is not a
// finite double (1e400); Value is then unchanged.
bool ParseNumberText(const std::string& Text, double& Value);

// "Neispravan broj u polju: " + FieldName.
std::string NumberErrorText(const std::string& FieldName);

// ParseNumberText or raises EError with NumberErrorText(FieldName).
double ReadNumField(const std::string& Text, const std::string& FieldName);

// A number field that does not hold a number; Field tells which one.
class ENumberError : public EError {
public:
    ENumberError(TNumField Field, const std::string& Message) : EError(Message), Field(Field) {}
    TNumField Field;
};

// Writes the load duration of the chosen imposed-load category (A to D
// "srednjetrajno", E "dugotrajno", H "kratkotrajno"); an item out of range
// changes nothing.
void ApplyCategoryChoice(TInputTexts& T);

// The refusal of a number outside the range of its field (Row's): "Vrijednost
// u polju širina b mora biti između 1 i 10000 mm." (with "0 ili " before
// "između" for a field that also takes 0).
std::string RangeErrorText(const TInputRow& Row);

// Value with at least MinDecimals decimals, and more (up to six) until the
// text reads back to the value itself, so a value just past a limit never
// shows as the limit ("1,104", not "1,10").
std::string ShortestText(double Value, int MinDecimals);

// Reads every field into Input in the fixed order, then tests the seven rules.
// The fields of a box that is not ticked are not read (Input keeps its own
// values there). While the loads box is ticked, N_d, M_y,d, V_z,d and k_mod
// are not read either: each load combination brings its own, and the rules
// on them are those of CheckLoadsRules. Only while it is ticked are γ_G,inf
// and the l_ef of the bottom edge read, an empty text of the latter giving
// l_ef's value.
// Raises ENumberError for the first field that is not a number (fields read
// before it are already written into Input) and EError with the rule's
// message for the first rule that fails; then, when every rule holds, EError
// with RangeErrorText for the first value of a field that is read (in the
// table's order, each span of the continuous beam) outside its field's range.
// In the loads mode the rows of the list of loads and of the bearings are
// read into Loads.LoadList and Loads.Bearings (input/LoadList.h: their
// refusals name the row and the key), their rules are CheckLoadsRules', a
// position a rounding past the member's end is put at the end, and the
// ranges of their values are tested after those of the fields.
// The list items must be in range
// (ServiceClass 0..2, LoadDuration 0..4) as the window's lists guarantee.
// A load taken from a support of another member (the kind "reaction") is
// read only with Reactions, the project's (input/LoadTransfer.h): its row
// stands, for every rule, as its load of a reaction of 1 kN upwards on the
// source (a point load F = factor at x, or an axial force N = -factor, of
// G), and once every rule holds each such row is replaced by the loads
// Reactions gives for it (Row from 0). Without Reactions such a row is
// refused.
using TReactionLoads =
    std::function<std::vector<TListLoad>(std::size_t Row, const TListLoad& Unit)>;
void ReadInputTexts(const TInputTexts& T, TTimberInput& Input,
                    const TReactionLoads* Reactions = nullptr);

// The rules of the opt-in checks, each only while its box is ticked. Bearing:
// F_c,90,d finite, l > 0, a ≥ 0, l_1 ≥ 0, f_c,90,k > 0. Fire: t > 0 and finite,
// 0 < η_fi ≤ 1, 3 or 4 exposed sides. Notch: 0 < h_ef < h, x ≥ 0, i ≥ 0, the
// notched end one of the three, and in the loads mode an end support there
// (a cantilever has only its fixed end, "lijevi"). Raises EError naming the field;
// ReadInputTexts ends with it.
void ValidateExtraChecks(const TTimberInput& Input);

// The rules of the loads mode ("Djelovanja iz opterećenja"), tested only while
// Input.Loads.On, after the fields are read: L > 0 and finite; line loads
// finite, g_k, q_k and s_k >= 0 (downwards), w_k of either sign (negative:
// wind suction); axial forces finite; γ_G, γ_Q, γ_G,inf > 0 and finite;
// the three limit denominators > 0; the rules of the list of loads, the
// overhangs and the bearings (CheckLoadListRules); at least one nonzero load
// (a line load, the self-weight, a load of the list) or axial force; E_0,mean > 0 (the deflections divide by it); category 0..5 and
// durations 0..4. Then the stability lengths of ReadInputTexts' rules for the
// actions of the combinations: L_c,y, L_c,z > 0 when buckling is checked and
// some combination compresses the member, l_ef > 0 when lateral-torsional
// buckling is checked and some combination bends it, and then also the l_ef of
// the bottom edge > 0. Raises EError with the first failure.
void CheckLoadsRules(const TTimberInput& Input);
// The rules of a post, tested by CheckLoadsRules: e_y, e_z and beta_c only
// on a post; a post has no g_k, q_k, s_k across it, no wind w_k < 0, no
// pitch, no self-weight (it acts along the post), no bearing check and no
// notch. The rules of its list are CheckLoadListRules's.
void CheckPostInput(const TTimberInput& Input);
// The rules of the floor's vibration, tested by CheckLoadsRules while the
// loads mode and the vibration box are on: not a cantilever; B, s > 0; m >= 0
// (0: from g_k, which must then be > 0); (EI)_B >= 0 (0: from the deck's t and
// E, both > 0); 0 < ζ < 1; a > 0; b > 1; 0 <= k_dist <= 1 (0: from the formula).
void CheckVibrationRules(const TTimberInput& Input);
