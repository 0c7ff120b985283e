// Field texts of the main window: defaults, fill-in rules, strict reading and validation.
#include "input/InputRules.h"
#include "calc/CodeValues.h"
#include "calc/Loads.h"
#include "calc/MemberLoads.h"
#include "input/LoadList.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

#include "markup/ReportLines.h"

namespace {

// Blanks and control characters, as the trimming of field texts takes them.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The two indexes close in on the text from both ends and stop when they meet, so a text of blanks
// alone gives an empty string. IsBlank compares unsigned bytes, which keeps the bytes of UTF-8
// letters such as "š" from being cut off as control characters.
std::string Trim(const std::string& S) {
    std::size_t first = 0, last = S.size();
    while (first < last && IsBlank(S[first])) ++first;
    while (last > first && IsBlank(S[last - 1])) --last;
    return S.substr(first, last - first);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text in the C form that std::from_chars takes ("-12.5e3"), or empty when
// Text (already trimmed, not empty) breaks the grammar.
std::string CanonicalNumber(const std::string& Text) {
    // The grammar is an optional sign, digits with at most one separator, and an optional
    // exponent. "+12,5E3" becomes "12.5e3": the leading plus is dropped because std::from_chars
    // refuses one, a comma turns into a point and the E into a small e, which DecimalMagnitude
    // searches for.
    std::string out;
    std::size_t i = 0;
    const std::size_t n = Text.size();
    // Reads the first character without a length check, which is why the caller must rule out an
    // empty text beforehand.
    if (Text[i] == '+' || Text[i] == '-') {
        if (Text[i] == '-') out.push_back('-');
        ++i;
    }
    int digits = 0;
    bool separator = false;
    for (; i < n; ++i) {
        const char c = Text[i];
        if (IsDigit(c)) {
            out.push_back(c);
            ++digits;
        } else if (c == ',' || c == '.') {
            // Comma and point count as the same separator, so a second one of either sort refuses
            // the text: "1.234,5" is an error and is not read as a grouped thousand.
            if (separator) return {};
            separator = true;
            out.push_back('.');
        } else {
            break;
        }
    }
    // Refuses a lone sign, a lone separator and a bare "e5". Digits on one side of the separator
    // are enough, so ",5" and "5," both pass.
    if (digits == 0) return {};
    if (i < n && (Text[i] == 'e' || Text[i] == 'E')) {
        out.push_back('e');
        ++i;
        if (i < n && (Text[i] == '+' || Text[i] == '-')) out.push_back(Text[i++]);
        int expDigits = 0;
        for (; i < n && IsDigit(Text[i]); ++i, ++expDigits) out.push_back(Text[i]);
        if (expDigits == 0) return {};
    }
    // Whatever the loops did not consume refuses the whole text, for instance a unit typed after
    // the number ("12mm") or a blank inside it ("1 000").
    if (i != n) return {};
    return out;
}

// Decimal order of magnitude of a canonical number with a non-zero digit: the
// exponent of its leading digit, saturated far beyond the range of a double.
long long DecimalMagnitude(const std::string& Canonical) {
    // Without an exponent, find gives npos and substr then takes the whole text as the mantissa.
    const std::size_t e = Canonical.find('e');
    const std::string mantissa = Canonical.substr(0, e);
    long long exponent = 0;
    if (e != std::string::npos) {
        std::size_t i = e + 1;
        const bool negative = i < Canonical.size() && Canonical[i] == '-';
        if (i < Canonical.size() && (Canonical[i] == '-' || Canonical[i] == '+')) ++i;
        // Digits stop being added once the exponent has reached 1000000000, so it stays below
        // 10^10 however many digits were typed, and the later sum cannot overflow a long long.
        for (; i < Canonical.size(); ++i)
            if (exponent < 1000000000) exponent = exponent * 10 + (Canonical[i] - '0');
        if (negative) exponent = -exponent;
    }
    long long position = 0; // digits before the separator, minus one per digit passed
    long long firstNonZero = -1, digitIndex = 0, pointIndex = -1;
    // Notes the index of the first non-zero digit and the number of digits before the point. For
    // "0.0012" these are 3 and 1, so the position is 1 - 3 - 1 = -3, as in 1.2e-3; for "123.4"
    // they are 0 and 3, which gives 2.
    for (char c : mantissa) {
        if (c == '.') {
            pointIndex = digitIndex;
        } else if (IsDigit(c)) {
            if (firstNonZero < 0 && c != '0') firstNonZero = digitIndex;
            ++digitIndex;
        }
    }
    if (pointIndex < 0) pointIndex = digitIndex;
    // A negative result puts zero on the small side of the caller's test, whatever its exponent.
    if (firstNonZero < 0) return -1; // zero
    position = pointIndex - firstNonZero - 1;
    return position + exponent;
}

// One decimal count per material edit, in the order Fmk .. RhoK.
constexpr std::array<int, 9> MaterialDecimals = {1, 1, 2, 1, 1, 1, 0, 0, 0};

// Throws ENumberError with the field itself, unlike ReadNumField, which knows only a name. An
// empty text is no error here: it reads as 0, and the rules that follow decide whether 0 is
// acceptable.
double ReadField(const TInputTexts& T, TNumField Field) {
    double value = 0;
    if (!ParseNumberText(T.Num[Field], value))
        throw ENumberError(Field, NumberErrorText(NumFieldName(Field)));
    return value;
}

// The spans of the continuous beam: numbers separated by ";" ("4,0; 4,5").
// Their count and sizes are rules of the loads mode (CheckLoadsRules).
std::vector<double> ReadSpans(const std::string& Text) {
    // "4,0; 4,5" gives 4.0 and 4.5. An empty piece parses as 0, so "4,0;" gives a second span of 0
    // and an empty text a single one; CheckLoadsRules then refuses them, since a span must be
    // above zero.
    std::vector<double> spans;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = Text.find(';', from);
        double value = 0;
        if (!ParseNumberText(Trim(Text.substr(from, end - from)), value))
            throw ENumberError(nfSpans, "Rasponi polja: upišite brojeve odvojene s \";\" "
                                        "(npr. 4,0; 4,5; 4,0).");
        spans.push_back(value);
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return spans;
}

} // namespace

// The members of TInputTexts that hold the choices, by TChoiceField.
namespace {

// Gives access to a choice in one of two ways: an int member comes back as the result, a bool
// member through Flag with a null result. Callers must test Flag first. Both are null for a field
// without a case here, so a new TChoiceField needs its case, or ChoiceItem gives -1 and
// SetChoiceItem does nothing.
int* ChoiceMember(TInputTexts& T, TChoiceField Field, bool*& Flag) {
    Flag = nullptr;
    switch (Field) {
    case cfMaterial: return &T.Material;
    case cfGlulam: Flag = &T.Glulam; return nullptr;
    case cfServiceClass: return &T.ServiceClass;
    case cfLoadDuration: return &T.LoadDuration;
    case cfBuckling: Flag = &T.Buckling; return nullptr;
    case cfLTB: Flag = &T.LTB; return nullptr;
    case cfKSys: Flag = &T.KSys; return nullptr;
    case cfBearing: Flag = &T.Bearing; return nullptr;
    case cfSupport: Flag = &T.ContinuousSupport; return nullptr;
    case cfFire: Flag = &T.Fire; return nullptr;
    case cfFireSides: return &T.FireSides;
    case cfNotch: Flag = &T.Notch; return nullptr;
    case cfNotchAt: return &T.NotchAt;
    case cfNotchSide: Flag = &T.NotchTop; return nullptr;
    case cfLoads: Flag = &T.Loads; return nullptr;
    case cfSystem: return &T.System;
    case cfOrientation: return &T.Orientation;
    case cfEMoment: return &T.EMoment;
    case cfQCategory: return &T.QCategory;
    case cfQDuration: return &T.QDuration;
    case cfSDuration: return &T.SDuration;
    case cfWDuration: return &T.WDuration;
    case cfVibration: Flag = &T.Vibration; return nullptr;
    case cfSelfWeight: Flag = &T.SelfWeight; return nullptr;
    case cfSnowHigh: Flag = &T.SnowHigh; return nullptr;
    default: return nullptr;
    }
}

} // namespace

// The const_cast only lets reading and writing share ChoiceMember; nothing is changed through the
// pointers here.
int ChoiceItem(const TInputTexts& T, TChoiceField Field) {
    bool* flag = nullptr;
    const int* item = ChoiceMember(const_cast<TInputTexts&>(T), Field, flag);
    if (flag) return *flag ? 1 : 0;
    if (!item) return -1;
    // The exposed sides are kept as their number, 3 or 4, and listed as 0 or 1.
    return Field == cfFireSides ? (*item == 4 ? 1 : 0) : *item;
}

// The inverse of ChoiceItem. A box is ticked by 1 alone and cleared by any other value, and the
// exposed sides become 4 for item 1 and 3 otherwise. Other lists take Item unchecked, so the range
// tests are left to the code that uses the value.
void SetChoiceItem(TInputTexts& T, TChoiceField Field, int Item) {
    bool* flag = nullptr;
    int* item = ChoiceMember(T, Field, flag);
    if (flag) *flag = Item == 1;
    else if (item) *item = Field == cfFireSides ? (Item == 1 ? 4 : 3) : Item;
}

// Tells the rows that depend on the chosen static system and not just on the loads box. RowActive
// deals with the two span rows before it asks this, so there a true result means a row of the
// post.
bool SystemRow(const TInputRow& Row) {
    if (Row.Kind == TRowKind::List) return Row.Id == cfEMoment;
    return Row.Kind == TRowKind::Number && (Row.Id == nfSpan || Row.Id == nfSpans ||
                                            Row.Id == nfEccY || Row.Id == nfEccZ ||
                                            Row.Id == nfBetaC);
}

// Decides whether ReadInputTexts reads a row at all. The special cases must come before the
// general box test at the end, because that test looks only at the row's own box and would let
// through, for example, a post's eccentricity for a beam.
bool RowActive(const TInputRow& Row, const TInputTexts& T) {
    if (Row.Box == TRowBox::NotLoads) return !T.Loads;
    // The continuous beam has its spans; the other systems the one span.
    if (Row.Kind == TRowKind::Number && (Row.Id == nfSpan || Row.Id == nfSpans))
        return T.Loads && (T.System == SystemContinuous) == (Row.Id == nfSpans);
    // A post's eccentricity and buckling lengths.
    if (SystemRow(Row)) return T.Loads && T.System == SystemPost;
    // The vibration's rows need the loads box as well as their own.
    if (Row.Box == TRowBox::Vibration && !T.Loads) return false;
    // A row that no box enables gives ChoiceFieldCount and is active at all times; the comparison
    // must come first, as ChoiceFieldCount is not a choice to look up.
    const TChoiceField box = BoxChoice(Row.Box);
    return box == ChoiceFieldCount || ChoiceItem(T, box) != 0;
}

// Takes texts and items from the table, then runs the fill-in rules. These come after the loop
// because they need the material, service class and duration already set, and they overwrite the
// table's texts for the material values, gama_M and k_mod.
TInputTexts DefaultInputTexts() {
    TInputTexts t;
    for (const TInputRow& r : InputRows()) {
        if (r.Kind == TRowKind::Text) t.Element = r.Default;
        if (r.Kind == TRowKind::Number) t.Num[static_cast<std::size_t>(r.Id)] = r.Default;
        if (r.Kind == TRowKind::List || r.Kind == TRowKind::Check)
            SetChoiceItem(t, static_cast<TChoiceField>(r.Id), r.DefaultItem);
    }
    ApplyMaterialChoice(t);
    ApplyKModChoice(t);
    return t;
}

// Fills the nine material texts, the glulam box and gama_M from the chosen material. An index
// outside the table returns false and leaves all texts as they are, so values typed for a material
// of one's own survive.
bool ApplyMaterialChoice(TInputTexts& T) {
    if (T.Material < 0 || T.Material >= MaterialCount) return false;
    const TMaterial& m = Materials[static_cast<std::size_t>(T.Material)];
    // The order must match both the run nfFmk to nfRhoK in TNumField and MaterialDecimals, because
    // the loop below addresses the texts as nfFmk + k. With k = 2 it writes Ft90k with two
    // decimals into nfFt90k.
    const std::array<double, 9> values = {m.Fmk,   m.Ft0k,   m.Ft90k, m.Fc0k, m.Fc90k,
                                          m.Fvk,   m.E0Mean, m.E005,  m.RhoK};
    for (std::size_t k = 0; k < values.size(); ++k)
        T.Num[nfFmk + k] = FixStr(values[k], MaterialDecimals[k]);
    T.Glulam = m.Glulam;
    ApplyGlulamChoice(T);
    return true;
}

void ApplyGlulamChoice(TInputTexts& T) { T.Num[nfGammaM] = FixStr(KindValues(T.Glulam).GammaM, 2); }

// Looks up k_mod by service class (0 to 2) and load duration (0 to 4), both counted from zero. An
// index outside these limits would read past the table, so the text is then left alone and the
// result is false.
bool ApplyKModChoice(TInputTexts& T) {
    if (T.ServiceClass < 0 || T.ServiceClass > 2 || T.LoadDuration < 0 || T.LoadDuration > 4)
        return false;
    T.Num[nfKMod] = FixStr(KModTable[static_cast<std::size_t>(T.ServiceClass)]
                                    [static_cast<std::size_t>(T.LoadDuration)],
                           2);
    return true;
}

// Replaces the duration chosen for the imposed load by the one that belongs to its category; an
// unknown category keeps the present one.
void ApplyCategoryChoice(TInputTexts& T) {
    if (T.QCategory >= 0 && T.QCategory < ImposedCategoryCount)
        T.QDuration = CategoryDuration(T.QCategory);
}

// Value is written only on success, so a caller's variable keeps its old content when the result
// is false. An empty or blank text succeeds with 0, which lets optional fields stay empty.
bool ParseNumberText(const std::string& Text, double& Value) {
    const std::string trimmed = Trim(Text);
    if (trimmed.empty()) {
        Value = 0;
        return true;
    }
    const std::string canonical = CanonicalNumber(trimmed);
    if (canonical.empty()) return false;
    double v = 0;
    const char* end = canonical.data() + canonical.size();
    const auto [ptr, ec] = std::from_chars(canonical.data(), end, v);
    if (ptr != end) return false;
    // std::from_chars reports the same error for too large and too small and leaves v unchanged,
    // so the magnitude has to tell them apart: "1e400" gives 400 and is refused, "1e-400" gives
    // -400 and reads as 0.
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: a value too small reads as zero (of its
        // sign), a value too large is not a number.
        if (DecimalMagnitude(canonical) > 0) return false;
        v = canonical[0] == '-' ? -0.0 : 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(v)) return false;
    Value = v;
    return true;
}

std::string NumberErrorText(const std::string& FieldName) {
    return "Neispravan broj u polju: " + FieldName;
}

double ReadNumField(const std::string& Text, const std::string& FieldName) {
    double value = 0;
    if (!ParseNumberText(Text, value)) throw EError(NumberErrorText(FieldName));
    return value;
}

// Fills Input in stages: choices, numbers of the active rows, the loads mode's own values, then
// the rules, the ranges and finally the reactions. It writes straight into Input and throws at the
// first fault, so after an exception Input may be partly filled. Numbers of inactive rows are not
// touched and keep what Input held before.
void ReadInputTexts(const TInputTexts& T, TTimberInput& Input, const TReactionLoads* Reactions) {
    Input.Reserved1.clear();
    Input.Element = Trim(T.Element);
    Input.Reserved2.clear();
    // The whole record is copied before the glulam flag and the number rows are read, so that
    // these have the last word over the table. An index outside the table changes only the name
    // here.
    if (T.Material >= 0 && T.Material < MaterialCount)
        Input.Material = Materials[static_cast<std::size_t>(T.Material)];
    else
        Input.Material.Name = CustomMaterialName;
    Input.Material.Glulam = T.Glulam;
    // The list counts from 0 and the calculation from 1, so item 0 is service class 1. The load
    // duration stays counted from 0.
    Input.ServiceClass = T.ServiceClass + 1;
    Input.LoadDuration = T.LoadDuration;
    Input.CheckBuckling = T.Buckling;
    Input.CheckLTB = T.LTB;
    Input.SystemStrength = T.KSys;
    Input.CheckBearing = T.Bearing;
    if (T.Bearing) Input.ContinuousSupport = T.ContinuousSupport;
    Input.CheckFire = T.Fire;
    if (T.Fire) Input.FireSides = T.FireSides;
    Input.CheckNotch = T.Notch;
    if (T.Notch) {
        Input.NotchAt = T.NotchAt;
        Input.NotchTop = T.NotchTop;
    }
    TLoadsInput& L = Input.Loads;
    L.On = T.Loads;
    // Needs both boxes, as RowActive does for the vibration rows; otherwise the check would run
    // with numbers that were not read.
    Input.Vibration.On = T.Loads && T.Vibration;
    L.SelfWeight = T.Loads && T.SelfWeight;
    L.SnowHigh = T.Loads && T.SnowHigh;

    // Every number of a ticked box, in the table's order; in the loads mode
    // N_d, M_y,d, V_z,d and k_mod come from the combinations. The first value
    // outside its field's range is refused after the rules below, so that a
    // value that breaks one of them keeps that rule's message.
    const TInputRow* outside = nullptr;
    const auto keep = [&outside](const TInputRow& Row, double Value) {
        if (!outside && !InRange(Row, Value)) outside = &Row;
    };
    // Inactive rows are skipped before parsing, so an unreadable text under an unticked box does
    // not stop the reading. The list of spans and the bottom edge's length are handled apart,
    // because a row's Target takes just one plain number.
    for (const TInputRow& r : InputRows()) {
        if (r.Kind != TRowKind::Number || !RowActive(r, T)) continue;
        const auto field = static_cast<TNumField>(r.Id);
        if (field == nfSpans) {
            L.Spans = ReadSpans(T.Num[nfSpans]);
            for (const double s : L.Spans) keep(r, s);
        } else if (field == nfLefUplift) {
            // Empty: the bottom edge is held as the top one is.
            const bool typed = !Trim(T.Num[nfLefUplift]).empty();
            // An empty text takes Input.Lef, so the row of nfLef must stand earlier in the table.
            // A typed 0 is not the same as empty: it stays 0 and can be refused by
            // CheckLoadsRules.
            L.LefUplift = typed ? ReadField(T, nfLefUplift) : Input.Lef;
            keep(r, L.LefUplift);
        } else {
            const double value = ReadField(T, field);
            r.Target(Input, value);
            keep(r, value);
        }
    }
    if (T.Loads) {
        // Follows the index order of L.Actions. The first action's duration is fixed at 0, as the
        // texts offer no choice for it.
        const std::array<int, ActionCount> durations = {0, T.QDuration, T.SDuration, T.WDuration};
        for (std::size_t a = 0; a < durations.size(); ++a) L.Actions[a].Duration = durations[a];
        L.QCategory = T.QCategory;
        L.RoofNormal = T.Orientation == 1;
        L.System = T.System;
        L.EccConstant = T.EMoment == 1;
        // The single-span row is inactive for a continuous beam, so L.Span takes the first span
        // here; CheckLoadsRules demands a positive L.Span of every system.
        if (T.System == SystemContinuous && !L.Spans.empty()) L.Span = L.Spans.front();
        // A post's buckling lengths from its height and β, over the typed ones.
        if (T.System == SystemPost && L.BetaC > 0) Input.Lcy = Input.Lcz = L.BetaC * L.Span;
        L.LoadList = ReadLoadRows(T.LoadRows, Reactions != nullptr);
        L.Bearings = ReadBearingRows(T.BearingRows);
        // Clears forces left from an earlier reading or typed for the other mode. With N_d and
        // M_y,d at zero, the buckling and l_ef rules below stay quiet, and CheckLoadsRules tests
        // the same conditions on the combinations instead. Setting k_mod to 1 lets it pass the
        // rule that it must be above zero.
        Input.Nd = Input.Myd = Input.Vzd = Input.Mzd = Input.Vyd = 0;
        Input.KMod = 1;
    }

    const TTimberInput& in = Input;
    const TMaterial& m = in.Material;
    // The rules are written as a negated condition so that a NaN, for which each comparison is
    // false, is refused too.
    if (!(in.B > 0 && in.H > 0)) throw EError("Dimenzije presjeka b i h moraju biti veće od nule.");
    if (!(in.KMod > 0 && in.GammaM > 0)) throw EError("k_mod i gama_M moraju biti veći od nule.");
    // f_c,90,k and E_0,mean are not demanded here, because only some checks need them:
    // ValidateExtraChecks asks for the first with the bearing box ticked, CheckLoadsRules for the
    // second in the loads mode.
    if (!(m.Fmk > 0 && m.Ft0k > 0 && m.Ft90k > 0 && m.Fc0k > 0 && m.Fvk > 0 && m.E005 > 0))
        throw EError("Sva svojstva materijala moraju biti veća od nule.");
    if (!(in.KCr > 0 && in.KCr <= 1)) throw EError("k_cr mora biti u rasponu 0 < k_cr <= 1.");
    if (in.Ft90Force != 0 && !(in.Lt90 > 0))
        throw EError("Za vlak okomito na vlakna zadajte duljinu l_t,90 > 0.");
    // Compression is negative, so the buckling lengths are needed only for N_d below zero; a
    // tension member may leave them empty.
    if (in.Nd < 0 && in.CheckBuckling && !(in.Lcy > 0 && in.Lcz > 0))
        throw EError("Za proračun izvijanja zadajte duljine L_c,y i L_c,z > 0.");
    if (in.Myd != 0 && in.CheckLTB && !(in.Lef > 0))
        throw EError("Za bočno-torzijsko izvijanje zadajte l_ef > 0.");
    ValidateExtraChecks(in);
    CheckLoadsRules(in);
    if (L.On) KeepLoadsOnMember(L);
    if (outside) throw EError(RangeErrorText(*outside));
    if (L.On) CheckLoadListRanges(L);
    // Replaces each load that names a source in From by the loads Reactions returns for it, in the
    // same place: a plain load, a reference giving two loads and another plain load become four in
    // that order. A separate list is built so that i remains the index in the original list. It
    // runs last, so the rules above see the rows as they were entered.
    if (L.On && Reactions) {
        std::vector<TListLoad> list;
        for (std::size_t i = 0; i < L.LoadList.size(); ++i) {
            if (L.LoadList[i].From.empty()) {
                list.push_back(L.LoadList[i]);
                continue;
            }
            for (const TListLoad& l : (*Reactions)(i, L.LoadList[i])) list.push_back(l);
        }
        L.LoadList = std::move(list);
    }
}

// Builds the message from the row's own range, so it cannot differ from what the row states. A
// range of 10 to 2000 in mm ends in "između 10 i 2000 mm.", with "0 ili " in front when OrZero is
// set.
std::string RangeErrorText(const TInputRow& Row) {
    const TRange& r = Row.Range;
    std::string text = std::string("Vrijednost u polju ") + Row.Name + " mora biti ";
    if (r.OrZero) text += "0 ili ";
    text += "između " + ShortestText(r.Min, 0) + " i " + ShortestText(r.Max, 0);
    const std::string unit = RangeUnit(Row);
    if (!unit.empty()) text += " " + unit;
    return text + ".";
}

// Adds decimals until the text parses back to exactly the same value: 0.25 needs two, 300 none. A
// value such as 1/3 never matches and ends with six decimals. MinDecimals above 6 would skip the
// loop and give an empty text.
std::string ShortestText(double Value, int MinDecimals) {
    std::string text;
    for (int d = MinDecimals; d <= 6; ++d) {
        text = FixStr(Value, d);
        double back = 0;
        if (ParseNumberText(text, back) && back == Value) break;
    }
    return text;
}

// Tests only the checks that are switched on, since the numbers of the others are not read.
// Input.Loads must be filled beforehand, because the notch rule depends on the static system.
void ValidateExtraChecks(const TTimberInput& In) {
    if (In.CheckBearing) {
        if (!std::isfinite(In.Fc90Force))
            throw EError("Sila na ležaju F_c,90,d mora biti konačan broj.");
        if (!(In.BearingL > 0))
            throw EError("Za tlak okomito na vlakna zadajte duljinu dodira l > 0.");
        if (!(In.BearingA >= 0))
            throw EError("Udaljenost a od ruba ležaja do kraja elementa mora biti >= 0.");
        if (!(In.BearingL1 >= 0))
            throw EError("Udaljenost l_1 do susjednog ležaja ili opterećenja mora biti >= 0.");
        if (!(In.Material.Fc90k > 0))
            throw EError("Za tlak okomito na vlakna f_c,90,k mora biti veći od nule.");
    }
    if (In.CheckFire) {
        if (!(In.FireTime > 0 && std::isfinite(In.FireTime)))
            throw EError("Vrijeme požarne otpornosti t mora biti veće od nule.");
        if (!(In.EtaFi > 0 && In.EtaFi <= 1))
            throw EError("Faktor eta_fi mora biti u rasponu 0 < eta_fi <= 1.");
        if (In.FireSides != 3 && In.FireSides != 4)
            throw EError("Požaru mogu biti izložene 3 ili 4 strane presjeka.");
    }
    if (In.CheckNotch) {
        if (In.NotchAt < 0 || In.NotchAt > 2)
            throw EError("Zasječeni ležaj mora biti lijevi, desni ili oba.");
        // Both ends are excluded: for h = 200 a depth of 200 is no notch and is refused, as is 0.
        if (!(In.NotchHef > 0 && In.NotchHef < In.H))
            throw EError("Visina u zasjeku h_ef mora biti u rasponu 0 < h_ef < h.");
        if (!(In.NotchX >= 0 && std::isfinite(In.NotchX)))
            throw EError("Udaljenost x od reakcije do kuta zasjeka mora biti >= 0.");
        if (!(In.NotchI >= 0 && std::isfinite(In.NotchI)))
            throw EError("Nagib zasjeka i mora biti >= 0 (0 = pravokutni zasjek).");
        // NotchAt is 0 for the left support, 1 for the right and 2 for both, so a cantilever
        // accepts 0 alone.
        if (In.Loads.On && In.Loads.System == SystemCantilever && In.NotchAt != 0)
            throw EError("Konzola ima ležaj samo na lijevom kraju: zasjek može biti samo na "
                         "lijevom ležaju.");
    }
}

// Does nothing outside the loads mode. The order matters: system, spans and the single loads are
// tested first, because the combinations at the end are computed from them and need valid values.
void CheckLoadsRules(const TTimberInput& Input) {
    const TLoadsInput& L = Input.Loads;
    if (!L.On) return;
    if (L.System < 0 || L.System >= StaticSystemCount)
        throw EError("Statički sustav nije odabran.");
    if (L.System == SystemContinuous) {
        if (L.Spans.size() < MinContinuousSpans || L.Spans.size() > MaxContinuousSpans)
            throw EError("Kontinuirana greda ima 2 do 5 polja.");
        for (const double s : L.Spans)
            if (!(s > 0 && std::isfinite(s)))
                throw EError("Rasponi polja kontinuirane grede moraju biti veći od nule.");
    }
    if (!(L.Span > 0 && std::isfinite(L.Span))) throw EError("Raspon L mora biti veći od nule.");
    if (!(L.Pitch >= 0 && L.Pitch < 90))
        throw EError("Nagib krova alfa mora biti u rasponu 0 <= alfa < 90.");
    CheckPostInput(Input);
    CheckLoadListRules(L);
    // The self-weight and the loads of the list are loads of their own.
    bool any = L.SelfWeight || AnyListLoad(L);
    // Besides checking each action, the loop gathers in "any" whether something acts at all. It
    // starts from the self-weight and the list, so a member loaded only by those passes with all
    // the lines at zero.
    for (std::size_t a = 0; a < L.Actions.size(); ++a) {
        const TLoadAction& A = L.Actions[a];
        // Wind alone may act upwards (suction); the other loads act downwards.
        if (a == ActW && !std::isfinite(A.Line))
            throw EError("Opterećenje vjetrom w_k mora biti konačan broj.");
        if (a != ActW && !(A.Line >= 0 && std::isfinite(A.Line)))
            throw EError("Opterećenja g_k, q_k i s_k moraju biti >= 0 (djeluju prema dolje; "
                         "odizanje se zadaje vjetrom w_k < 0).");
        if (!std::isfinite(A.Axial)) throw EError("Uzdužne sile djelovanja moraju biti brojevi.");
        if (A.Duration < 0 || A.Duration > 4)
            throw EError("Razred trajanja djelovanja nije odabran.");
        any = any || A.Line != 0 || A.Axial != 0;
    }
    if (L.QCategory < 0 || L.QCategory >= ImposedCategoryCount)
        throw EError("Kategorija uporabnog opterećenja nije odabrana.");
    if (!(L.GammaG > 0 && L.GammaQ > 0))
        throw EError("gama_G i gama_Q moraju biti veći od nule.");
    if (!(L.GammaGInf > 0 && std::isfinite(L.GammaGInf)))
        throw EError("gama_G,inf mora biti veći od nule.");
    // These are the denominators of the limits: 300 stands for L/300, so zero would leave no limit
    // to compare with.
    if (!(L.WInstLimit > 0 && L.WNetFinLimit > 0 && L.WFinLimit > 0))
        throw EError("Granične vrijednosti progiba L/... moraju imati nazivnik veći od nule.");
    if (!(L.Precamber >= 0 && std::isfinite(L.Precamber)))
        throw EError("Nadvišenje w_c mora biti >= 0.");
    if (!any) throw EError("Zadajte barem jedno opterećenje ili uzdužnu silu.");
    if (!(Input.Material.E0Mean > 0))
        throw EError("Za proračun progiba zadajte E_0,mean > 0.");
    // The list's loads as the combinations take them; a partial or point load bends.
    const TTimberInput resolved = ResolvedLoads(Input);
    // The single design forces of Input are zero in this mode, so the need for buckling and
    // tilting lengths is read from all the combinations: one with N_d below zero or M_y,d other
    // than zero is enough.
    bool compression = false, bending = !resolved.Loads.Parts.empty();
    for (const TCombination& C : LoadCombinations(resolved)) {
        compression = compression || C.Nd < 0;
        bending = bending || C.Myd != 0;
    }
    if (compression && Input.CheckBuckling && !(Input.Lcy > 0 && Input.Lcz > 0))
        throw EError("Za proračun izvijanja zadajte duljine L_c,y i L_c,z > 0.");
    if (bending && Input.CheckLTB && !(Input.Lef > 0))
        throw EError("Za bočno-torzijsko izvijanje zadajte l_ef > 0.");
    // Asked for in addition to l_ef of the top edge. An empty field has already taken over l_ef in
    // ReadInputTexts, so this normally meets a length typed as 0.
    if (bending && Input.CheckLTB && !(L.LefUplift > 0))
        throw EError("Za bočno-torzijsko izvijanje donjeg ruba zadajte l_ef,donji rub > 0.");
    CheckVibrationRules(Input);
}

// Works in both directions: other systems must not carry a post's values, and a post must not
// carry a beam's. The values are refused and not ignored, so that a case does not seem to include
// something the calculation leaves out.
void CheckPostInput(const TTimberInput& Input) {
    const TLoadsInput& L = Input.Loads;
    if (L.System != SystemPost) {
        if (L.EccY != 0 || L.EccZ != 0 || L.BetaC != 0)
            throw EError("Ekscentricitet e_y, e_z i beta_c zadaju se samo stupu (ključ \"system\": "
                         "\"stup\").");
        return;
    }
    const std::array<TLoadAction, ActionCount>& A = L.Actions;
    if (A[ActG].Line != 0 || A[ActQ].Line != 0 || A[ActS].Line != 0)
        throw EError("Stup: poprečno na stup djeluje samo vjetar w_k; g_k, q_k i s_k moraju biti 0 "
                     "(uzdužne sile na vrhu zadaju n_g, n_q, n_s, n_w ili opterećenja vrste "
                     "\"axial\").");
    // Stricter than the general rule in CheckLoadsRules, where wind may be negative as suction;
    // for a post the side it blows from makes no difference, so just the amount is given.
    if (A[ActW].Line < 0)
        throw EError("Stup: vjetar w_k zadaje se iznosom >= 0 (djeluje poprečno, s bilo koje strane).");
    if (L.Pitch != 0) throw EError("Stup nema nagiba: nagib alfa (ključ \"pitch\") mora biti 0.");
    if (L.SelfWeight)
        throw EError("Stup: vlastita težina (ključ \"self_weight\") djeluje uzduž stupa; zadajte je "
                     "uzdužnom silom n_g.");
    if (Input.CheckBearing)
        throw EError("Stup: tlak okomito na vlakna na ležaju (ključ \"bearing\") provjerava se na "
                     "elementu na koji se stup oslanja.");
    if (Input.CheckNotch)
        throw EError("Stup nema zasjeka na ležaju (ključ \"notch\").");
}

// Applies only with both the loads mode and the vibration check on. In several fields 0, which is
// also what an empty text reads as, means "derive it", so those rules accept 0 and then ask for
// the values it is derived from.
void CheckVibrationRules(const TTimberInput& Input) {
    const TVibrationInput& V = Input.Vibration;
    if (!Input.Loads.On || !V.On) return;
    const auto finite = [](double X) { return std::isfinite(X); };
    if (Input.Loads.System == SystemCantilever || Input.Loads.System == SystemPost)
        throw EError("Vibracije stropa provjeravaju se za prostu i kontinuiranu gredu.");
    if (!(V.FloorWidth > 0 && finite(V.FloorWidth)))
        throw EError("Širina stropa B mora biti veća od nule.");
    if (!(V.Spacing > 0 && finite(V.Spacing)))
        throw EError("Razmak nosača s mora biti veći od nule.");
    // A mass of 0 is taken from the permanent load, so the next rule then requires self-weight or
    // a permanent line load above zero.
    if (!(V.Mass >= 0 && finite(V.Mass)))
        throw EError("Masa stropa m mora biti >= 0 (prazno = iz stalnog opterećenja).");
    // The permanent uniform loads of the list count as the key's g_k.
    if (V.Mass == 0 && !Input.Loads.SelfWeight && !(ResolvedLoads(Input).Loads.Actions[ActG].Line > 0))
        throw EError("Za vibracije stropa zadajte masu stropa m ili stalno opterećenje g_k > 0.");
    if (!(V.EIB >= 0 && finite(V.EIB)))
        throw EError("Krutost ploče (EI)_B mora biti >= 0 (prazno = iz t i E ploče).");
    // With (EI)_B at 0 the stiffness comes from the deck, which takes both its thickness and its
    // modulus; one of them alone is refused.
    if (V.EIB == 0 && !(V.DeckT > 0 && finite(V.DeckT) && V.DeckE > 0 && finite(V.DeckE)))
        throw EError("Za vibracije stropa zadajte (EI)_B ili debljinu t i modul E ploče > 0.");
    // Damping is a fraction and not a percentage: 2 % is entered as 0.02, and 2 is refused.
    if (!(V.Damping > 0 && V.Damping < 1))
        throw EError("Prigušenje zeta mora biti u rasponu 0 < zeta < 1.");
    if (!(V.LimitA > 0 && finite(V.LimitA))) throw EError("Granica a mora biti veća od nule.");
    if (!(V.LimitB > 1 && finite(V.LimitB))) throw EError("Granica b mora biti veća od 1.");
    // Zero has to pass although the message gives the range as above 0, because an empty field
    // arrives here as 0 and means that the factor is derived.
    if (!(V.KDist >= 0 && V.KDist <= 1))
        throw EError("k_dist mora biti u rasponu 0 < k_dist <= 1 (prazno = iz (EI)_B i s).");
}
