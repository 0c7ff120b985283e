// The table of input fields: one row for every field of the window's input
// column, in the column's order, with its case-file key, its name in messages,
// its caption and unit, its default text, the box that enables it, where
// the reading puts its value and the range a value must keep to. The defaults, the reading and validation, the
// case files, --help and the window's input column all walk this table, so a
// new field is one row here (plus its rule, where it has one).
#pragma once

#include <string>
#include <vector>

#include "calc/TimberCalc.h"

// The number fields, in the order in which they are read (the column's order).
enum TNumField {
    nfB, nfH,
    nfFmk, nfFt0k, nfFt90k, nfFc0k, nfFc90k, nfFvk, nfE0Mean, nfE005, nfRhoK,
    nfKMod, nfGammaM, nfKCr, nfKm,
    nfNd, nfMyd, nfMzd, nfVzd, nfVyd, nfTd, nfFt90d, nfLt90,
    nfLcy, nfLcz, nfLef,
    // l_ef of the bottom edge: a row of the stability group, read only while
    // the loads box is ticked (an empty text is l_ef itself).
    nfLefUplift,
    // Read only while their box is ticked: the bearing, the fire resistance,
    // and the loads mode.
    nfFc90d, nfBearingL, nfBearingA, nfBearingL1,
    nfFireTime, nfEtaFi,
    nfNotchHef, nfNotchX, nfNotchI,
    nfSpan, nfSpans, nfOverhangLeft, nfOverhangRight, nfEccY, nfEccZ, nfBetaC, nfPitch, nfGk, nfNg, nfUnitWeight, nfQk, nfNq, nfSk, nfNs, nfWk, nfNw, nfGammaG, nfGammaGInf, nfGammaQ,
    nfWInstLimit, nfWNetLimit, nfWFinLimit,
    nfWc,
    nfSpacing, nfFloorWidth, nfFloorMass, nfFloorEiB, nfDeckT, nfDeckE, nfDamping, nfVibA, nfVibB, nfKDist,
    NumFieldCount
};

// The lists and boxes (the choices), in the column's order.
enum TChoiceField {
    cfMaterial, cfGlulam, cfServiceClass, cfLoadDuration, cfKSys, cfBuckling, cfLTB,
    cfBearing, cfSupport, cfFire, cfFireSides, cfNotch, cfNotchAt, cfNotchSide, cfLoads, cfSystem, cfEMoment, cfOrientation,
    cfSelfWeight, cfQCategory, cfQDuration, cfSDuration, cfSnowHigh, cfWDuration, cfVibration,
    ChoiceFieldCount
};

enum class TRowKind {
    Group,  // a group's heading; Caption is its text
    Text,   // the element's designation
    Number, // a number field; Id is its TNumField
    List,   // a drop-down list; Id is its TChoiceField, the value its item
    Check,  // a box; Id is its TChoiceField, the value 0 or 1
};

// The box whose tick enables a row. NotLoads: read only while the loads box is
// not ticked (the loads mode brings these values itself).
enum class TRowBox { None, NotLoads, Bearing, Fire, Loads, Notch, Vibration };

enum TRowFlag : unsigned {
    rfWide = 1,       // the window's edit is as wide as a list
    rfSparse = 2,     // saved only when its text differs from the default example's
    rfSavedLast = 4,  // listed and saved after every other key
    rfEditList = 8,   // an edit with a list of usual values (the fire's time)
    rfOptional = 16,  // a group of optional checks: its keys follow the others
};

// The values a number field accepts: Min … Max, both included, in the unit
// of the field; with OrZero also 0 (a length that is given only when a check
// needs it, a value the calculation only prints). A field that the reading
// refuses at 0 or below by a rule of its own still has its whole range here;
// the range is tested after those rules. Unit, when given, is the unit the
// message names for a field whose row shows none of its own (the spans).
struct TRange {
    double Min = 0;
    double Max = 0;
    bool OrZero = false;
    const char* Unit = nullptr;
};

struct TInputRow {
    TRowKind Kind;
    int Id;              // TNumField or TChoiceField by Kind, -1 for a group and the text
    const char* Widget;  // the window's object name ("EdB"), "" for a group
    const char* Caption; // the caption in the window
    const char* Unit;    // the unit after the field, "" for none
    const char* Key;     // the case-file key, "" for a group
    const char* Name;    // the number field's name in messages, "" for the others
    const char* Default; // the default example's text of a number or the text, "" for none
    int DefaultItem;     // the default example's item of a list (0/1 of a box)
    const char* Meaning; // the key's meaning for --help
    TRowBox Box;
    unsigned Flags;
    // Where the reading puts a number (null for the others and for fields that
    // the reading places itself).
    void (*Target)(TTimberInput&, double);
    TRange Range; // a number field's accepted values
};

// Every row in the column's order.
const std::vector<TInputRow>& InputRows();
// The row of a number field, of a choice.
const TInputRow& NumRow(TNumField Field);
const TInputRow& ChoiceRow(TChoiceField Field);
// The name of a number field in messages ("širina b").
const char* NumFieldName(TNumField Field);
// Whether Value keeps to the range of the number field of Row.
bool InRange(const TInputRow& Row, double Value);
// The unit of a number field's range ("mm"; "" for a factor).
const char* RangeUnit(const TInputRow& Row);

// The rows that have a case-file key, in the order the keys are listed by
// --help and written: the text and the choices of the groups without a box,
// their numbers, then the rows of the boxes, then those saved last.
const std::vector<const TInputRow*>& CaseRows();

// The box whose tick enables the rows of Box (cfBearing, cfFire, cfLoads, cfNotch,
// cfVibration, the last only while the loads box is ticked too), or
// ChoiceFieldCount for the rows that no box enables.
TChoiceField BoxChoice(TRowBox Box);

// The items of a list as the window shows them.
std::vector<std::string> ChoiceItems(TChoiceField Field);
