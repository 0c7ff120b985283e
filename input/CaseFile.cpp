// Case files: reading (report tool and window) and writing (window, --save-case).
#include "input/CaseFile.h"

#include <array>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>

#include "calc/Loads.h"
#include "input/JsonText.h"
#include "input/LoadListFile.h"

namespace {

using json = nlohmann::json;

[[noreturn]] void Fail(const std::string& Message) { throw EError(Message); }

// A fault of one key's value (Key set) or of the case as a whole (Key empty);
// the readers below turn it into their own message.
struct TKeyFault {
    std::string Key;
    std::string What;
};

[[noreturn]] void FailKey(const std::string& Key, const std::string& What) {
    throw TKeyFault{Key, What};
}

std::string KeyError(const std::string& Key, const std::string& What) {
    return "Ključ \"" + Key + "\": " + What;
}

std::string FaultText(const TKeyFault& F) { return F.Key.empty() ? F.What : KeyError(F.Key, F.What); }

std::string NumOrText(const std::string& Key, const json& V) {
    if (V.is_number()) return JsonNumberText(V);
    if (V.is_string()) return V.get<std::string>();
    FailKey(Key, "očekuje se broj ili tekst broja");
}

bool Flag(const std::string& Key, const json& V) {
    if (!V.is_boolean()) FailKey(Key, "očekuje se true ili false");
    return V.get<bool>();
}

int MaterialItem(const json& V) {
    if (!V.is_string()) FailKey("material", "očekuje se naziv klase čvrstoće");
    const std::string name = V.get<std::string>();
    for (int i = 0; i < MaterialCount; ++i)
        if (name == Materials[static_cast<std::size_t>(i)].Name) return i;
    if (name == CustomMaterialCaption || name == CustomMaterialName) return CustomMaterialItem;
    FailKey("material", "nepoznata klasa čvrstoće \"" + name + "\"");
}

// A JSON integer within Lo..Hi. Read as a 64-bit value first: a plain int
// would wrap 4294967297 to 1 and take it as a valid choice.
bool IntegerIn(const json& V, int Lo, int Hi, int& N) {
    if (!V.is_number_integer()) return false;
    if (V.is_number_unsigned()) {
        const std::uint64_t u = V.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(Hi)) return false;
        N = static_cast<int>(u);
    } else {
        const std::int64_t i = V.get<std::int64_t>();
        if (i < Lo || i > Hi) return false;
        N = static_cast<int>(i);
    }
    return N >= Lo;
}

int ServiceClassItem(const json& V) {
    int n = 0;
    if (V.is_number()) {
        if (!IntegerIn(V, 1, 3, n)) n = 0;
    } else if (V.is_string()) {
        const std::string s = V.get<std::string>();
        if (s == "1" || s == "2" || s == "3") n = s[0] - '0';
    } else {
        FailKey("service_class", "očekuje se razred uporabe 1, 2 ili 3");
    }
    if (n < 1 || n > 3) FailKey("service_class", "razred uporabe mora biti 1, 2 ili 3");
    return n - 1;
}

// A load duration by name or as its list item 0..4, for the key Key.
int LoadDurationItem(const std::string& Key, const json& V) {
    if (int n = 0; IntegerIn(V, 0, 4, n)) return n;
    if (V.is_string()) {
        const std::string s = V.get<std::string>();
        for (int i = 0; i < 5; ++i)
            if (s == LoadDurationNames[static_cast<std::size_t>(i)]) return i;
    }
    FailKey(Key, "očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili "
                 "trenutno (ili 0 do 4)");
}

// The names "support" takes, by TInputTexts::ContinuousSupport.
constexpr const char* DiscreteSupportName = "diskretni";
constexpr const char* ContinuousSupportName = "kontinuirani";

bool ContinuousSupportItem(const json& V) {
    if (V.is_string()) {
        const std::string s = V.get<std::string>();
        if (s == DiscreteSupportName) return false;
        if (s == ContinuousSupportName) return true;
    }
    FailKey("support", std::string("očekuje se \"") + DiscreteSupportName + "\" ili \"" +
                           ContinuousSupportName + "\"");
}

// 3 or 4, as a number or a text, like the service class.
int FireSidesItem(const json& V) {
    int n = 0;
    if (V.is_number()) {
        if (!IntegerIn(V, 3, 4, n)) n = 0;
    } else if (V.is_string()) {
        const std::string s = V.get<std::string>();
        if (s == "3" || s == "4") n = s[0] - '0';
    } else {
        FailKey("fire_sides", "očekuje se broj strana izloženih požaru, 3 ili 4");
    }
    if (n != 3 && n != 4) FailKey("fire_sides", "požaru mogu biti izložene 3 ili 4 strane");
    return n;
}

// The names "notch_at" and "notch_side" take, by their list items.
constexpr std::array<const char*, 3> NotchAtNames = {"lijevi", "desni", "oba"};
constexpr std::array<const char*, 2> NotchSideNames = {"donji rub", "gornji rub"};

template <std::size_t N>
int NamedItem(const char* Key, const std::array<const char*, N>& Names, const json& V) {
    if (V.is_string())
        for (std::size_t i = 0; i < N; ++i)
            if (V.get<std::string>() == Names[i]) return static_cast<int>(i);
    std::string expected;
    for (std::size_t i = 0; i < N; ++i)
        expected += std::string(i == 0 ? "\"" : i + 1 == N ? " ili \"" : ", \"") + Names[i] + "\"";
    FailKey(Key, "očekuje se " + expected);
}

// The names "orientation" takes, by TInputTexts::Orientation.
constexpr std::array<const char*, 2> OrientationNames = {"vertikalno", "okomito na krov"};

int OrientationItem(const json& V) {
    if (V.is_string())
        for (std::size_t i = 0; i < OrientationNames.size(); ++i)
            if (V.get<std::string>() == OrientationNames[i]) return static_cast<int>(i);
    FailKey("orientation", "očekuje se \"vertikalno\" ili \"okomito na krov\"");
}

// The names "system" takes, by TInputTexts::System.
constexpr std::array<const char*, StaticSystemCount> SystemNames = {"prosta greda", "konzola",
                                                                    "kontinuirana greda", "stup"};

// The names "e_moment" takes, by TInputTexts::EMoment.
constexpr std::array<const char*, 2> EMomentNames = {"top", "constant"};

int SystemItem(const json& V) {
    if (V.is_string())
        for (std::size_t i = 0; i < SystemNames.size(); ++i)
            if (V.get<std::string>() == SystemNames[i]) return static_cast<int>(i);
    FailKey("system",
            "očekuje se \"prosta greda\", \"konzola\", \"kontinuirana greda\" ili \"stup\"");
}

int CategoryItem(const json& V) {
    if (V.is_string()) {
        const std::string s = V.get<std::string>();
        for (int i = 0; i < ImposedCategoryCount; ++i)
            if (s == ImposedCategoryNames[static_cast<std::size_t>(i)]) return i;
    }
    FailKey("q_category", "očekuje se kategorija A, B, C, D, E ili H");
}

// The table's row of Key, or null when no field has that key.
const TInputRow* KeyRow(const std::string& Key) {
    for (const TInputRow* r : CaseRows())
        if (Key == r->Key) return r;
    return nullptr;
}

bool IsFormatKey(const std::string& Key) { return Key == "format" || Key == "version"; }

// The keys whose values are lists of rows rather than fields.
bool IsListKey(const std::string& Key) { return Key == LoadListKey || Key == BearingsKey; }

// The rows of the list key Key, its reader's refusal as the key's fault.
template <class TRead> auto ListRows(const char* Key, const json& V, TRead Read) {
    try {
        return Read(V);
    } catch (const EError& e) {
        FailKey(Key, e.what());
    }
}

// "format" and "version": optional, but when given they must name this
// format and a version this program reads.
void CheckFormat(const json& Obj) {
    if (auto it = Obj.find("format"); it != Obj.end()) {
        if (!it->is_string()) FailKey("format", "očekuje se tekst \"" + std::string(CaseFormatName) + "\"");
        if (it->get<std::string>() != CaseFormatName)
            FailKey("format", "datoteka nije slučaj programa Lamvera (očekuje se \"" +
                                  std::string(CaseFormatName) + "\")");
    }
    if (auto it = Obj.find("version"); it != Obj.end()) {
        // Whole numbers from 1 up: nlohmann reads those as unsigned.
        if (!it->is_number_integer()) FailKey("version", "očekuje se cijeli broj");
        if (!it->is_number_unsigned() || it->get<std::uint64_t>() == 0)
            FailKey("version", "neispravna inačica formata " + it->dump());
        if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(CaseFormatVersion))
            FailKey("version", "slučaj je spremljen novijom inačicom programa (inačica formata " +
                                   it->dump() + ", ovaj program čita do " +
                                   std::to_string(CaseFormatVersion) + ")");
    }
}

// Where the keys whose order matters stand in one case object, as written:
// the position among the object's keys of the last "q_category" and of the
// last "q_duration" (the values JSON keeps for a repeated key are the last
// ones too), -1 when absent.
struct TKeyOrder {
    long Keys = 0;
    long Category = -1;
    long Duration = -1;
};

// The next key of a case object, as written.
void NoteKey(TKeyOrder& Order, const std::string& Key) {
    if (Key == "q_category") Order.Category = Order.Keys;
    if (Key == "q_duration") Order.Duration = Order.Keys;
    ++Order.Keys;
}

// How the case reader names the file in its messages.
constexpr const char* CaseFileName = "Ulazna datoteka";

// Parses a case file (ParseJsonText's refusals, in the case reader's words),
// noting the key order of each case: of the object when the file is one, of
// each object of the array when it is an array. The reading stops at the
// first element of an array that is not an object, so the n-th order noted
// belongs to the n-th element whenever that is read.
json ParseCases(const std::string& Text, std::vector<TKeyOrder>& Orders) {
    Orders.clear();
    bool topArray = false;
    const json::parser_callback_t note = [&](int Depth, json::parse_event_t Event, json& Parsed) {
        if (Depth == 0 && Event == json::parse_event_t::array_start) topArray = true;
        if (Event == json::parse_event_t::object_start && Depth == (topArray ? 1 : 0))
            Orders.emplace_back();
        if (Event == json::parse_event_t::key && Depth == (topArray ? 2 : 1) && !Orders.empty())
            NoteKey(Orders.back(), Parsed.get_ref<const std::string&>());
        return true;
    };
    return ParseJsonText<json>(Text, CaseFileName, note);
}

TKeyOrder OrderOf(const std::vector<TKeyOrder>& Orders, std::size_t Index) {
    return Index < Orders.size() ? Orders[Index] : TKeyOrder{};
}

// Applies one case object in the order a user fills the window: the class
// (with its values, glulam box and γ_M), the glulam box, the service class and
// load duration (with k_mod), the boxes and choices of the bearing, the fire
// resistance and the loads mode (the imposed-load category with its duration,
// then a "q_duration" written after the category over it), then every typed
// field, which overrides what the choices filled in. A saved case has every
// key, so its typed texts and its durations are what it ends with.
TCase ReadCase(const json& Obj, const TKeyOrder& Order) {
    if (!Obj.is_object()) FailKey("", "Slučaj mora biti JSON objekt s ključevima polja.");
    for (auto it = Obj.begin(); it != Obj.end(); ++it)
        if (!KeyRow(it.key()) && !IsFormatKey(it.key()) && !IsListKey(it.key()))
            FailKey(it.key(), "nepoznat ključ");
    CheckFormat(Obj);

    TCase c{DefaultInputTexts()};
    TInputTexts& t = c.Texts;
    if (auto it = Obj.find("material"); it != Obj.end()) {
        t.Material = MaterialItem(*it);
        ApplyMaterialChoice(t);
    }
    if (auto it = Obj.find("glulam"); it != Obj.end()) {
        t.Glulam = Flag("glulam", *it);
        ApplyGlulamChoice(t);
    }
    bool kmodChoice = false;
    if (auto it = Obj.find("service_class"); it != Obj.end()) {
        t.ServiceClass = ServiceClassItem(*it);
        kmodChoice = true;
    }
    if (auto it = Obj.find("load_duration"); it != Obj.end()) {
        t.LoadDuration = LoadDurationItem("load_duration", *it);
        kmodChoice = true;
    }
    if (kmodChoice) ApplyKModChoice(t);
    if (auto it = Obj.find("element"); it != Obj.end()) {
        if (!it->is_string()) FailKey("element", "očekuje se tekst");
        t.Element = it->get<std::string>();
    }
    if (auto it = Obj.find("buckling"); it != Obj.end()) t.Buckling = Flag("buckling", *it);
    if (auto it = Obj.find("ltb"); it != Obj.end()) t.LTB = Flag("ltb", *it);
    if (auto it = Obj.find("k_sys"); it != Obj.end()) t.KSys = Flag("k_sys", *it);

    if (auto it = Obj.find("bearing"); it != Obj.end()) t.Bearing = Flag("bearing", *it);
    if (auto it = Obj.find("support"); it != Obj.end()) t.ContinuousSupport = ContinuousSupportItem(*it);
    if (auto it = Obj.find("fire"); it != Obj.end()) t.Fire = Flag("fire", *it);
    if (auto it = Obj.find("fire_sides"); it != Obj.end()) t.FireSides = FireSidesItem(*it);
    if (auto it = Obj.find("notch"); it != Obj.end()) t.Notch = Flag("notch", *it);
    if (auto it = Obj.find("notch_at"); it != Obj.end())
        t.NotchAt = NamedItem("notch_at", NotchAtNames, *it);
    if (auto it = Obj.find("notch_side"); it != Obj.end())
        t.NotchTop = NamedItem("notch_side", NotchSideNames, *it) == 1;
    if (auto it = Obj.find("loads"); it != Obj.end()) t.Loads = Flag("loads", *it);
    if (auto it = Obj.find("orientation"); it != Obj.end()) t.Orientation = OrientationItem(*it);
    if (auto it = Obj.find("system"); it != Obj.end()) t.System = SystemItem(*it);
    if (auto it = Obj.find("e_moment"); it != Obj.end())
        t.EMoment = NamedItem("e_moment", EMomentNames, *it);
    const auto category = Obj.find("q_category");
    const auto qDuration = Obj.find("q_duration");
    const int categoryItem = category != Obj.end() ? CategoryItem(*category) : -1;
    const int qDurationItem = qDuration != Obj.end() ? LoadDurationItem("q_duration", *qDuration) : -1;
    if (categoryItem >= 0) {
        t.QCategory = categoryItem;
        ApplyCategoryChoice(t);
    }
    // The category writes its duration; a duration written after it wins.
    if (qDurationItem >= 0 && (categoryItem < 0 || Order.Duration > Order.Category))
        t.QDuration = qDurationItem;
    if (auto it = Obj.find("s_duration"); it != Obj.end()) t.SDuration = LoadDurationItem("s_duration", *it);
    if (auto it = Obj.find("w_duration"); it != Obj.end()) t.WDuration = LoadDurationItem("w_duration", *it);
    if (auto it = Obj.find("vibration"); it != Obj.end()) t.Vibration = Flag("vibration", *it);
    if (auto it = Obj.find("self_weight"); it != Obj.end()) t.SelfWeight = Flag("self_weight", *it);
    if (auto it = Obj.find("snow_high"); it != Obj.end()) t.SnowHigh = Flag("snow_high", *it);

    for (const TInputRow* r : CaseRows())
        if (auto it = Obj.find(r->Key); r->Kind == TRowKind::Number && it != Obj.end())
            t.Num[static_cast<std::size_t>(r->Id)] = NumOrText(r->Key, *it);
    if (auto it = Obj.find(LoadListKey); it != Obj.end())
        t.LoadRows = ListRows(LoadListKey, *it, ReadLoadListJson);
    if (auto it = Obj.find(BearingsKey); it != Obj.end())
        t.BearingRows = ListRows(BearingsKey, *it, ReadBearingsJson);
    return c;
}

// The line on which Key is written as a key of the outermost object of Text
// (a JSON text that parsed), or 0 when it is not found there. Strings are
// skipped whole, so a key's name inside a value never matches.
int KeyLine(const std::string& Text, const std::string& Key) {
    int depth = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const std::size_t start = i;
            for (++i; i < Text.size() && Text[i] != '"'; ++i)
                if (Text[i] == '\\') ++i;
            if (depth != 1) continue;
            std::size_t j = i + 1;
            while (j < Text.size() && (Text[j] == ' ' || Text[j] == '\t' || Text[j] == '\r' || Text[j] == '\n')) ++j;
            if (j >= Text.size() || Text[j] != ':') continue;
            // The key as JSON decodes it, escapes and all.
            const json name = json::parse(Text.substr(start, i + 1 - start), nullptr, false);
            if (name.is_string() && name.get<std::string>() == Key) return LineAt(Text, start);
        }
    }
    return 0;
}

// The line of the first character that is not white space (where a value starts).
int FirstLine(const std::string& Text) {
    const std::size_t p = Text.find_first_not_of(" \t\r\n");
    return p == std::string::npos ? 0 : LineAt(Text, p);
}

// A choice as a saved case writes it. A list item outside its list is written
// as the item that reads the same: a material outside the classes as
// "Korisnički unos", a service class, load duration, category or duration
// outside its list as the first item.
nlohmann::ordered_json ChoiceValue(const TInputTexts& T, TChoiceField Field) {
    const auto durationName = [](int Item) {
        return LoadDurationNames[static_cast<std::size_t>(Item >= 0 && Item <= 4 ? Item : 0)];
    };
    const int item = ChoiceItem(T, Field);
    switch (Field) {
    case cfMaterial:
        return item >= 0 && item < MaterialCount ? Materials[static_cast<std::size_t>(item)].Name
                                                 : std::string(CustomMaterialCaption);
    case cfServiceClass: return item >= 0 && item <= 2 ? item + 1 : 1;
    case cfSupport: return item == 1 ? ContinuousSupportName : DiscreteSupportName;
    case cfFireSides: return T.FireSides == 4 ? 4 : 3;
    case cfOrientation: return OrientationNames[item == 1 ? 1 : 0];
    case cfEMoment: return EMomentNames[item == 1 ? 1 : 0];
    case cfNotchAt: return NotchAtNames[static_cast<std::size_t>(item >= 0 && item <= 2 ? item : 0)];
    case cfNotchSide: return NotchSideNames[item == 1 ? 1 : 0];
    case cfSystem:
        return SystemNames[static_cast<std::size_t>(item >= 0 && item < StaticSystemCount ? item : 0)];
    case cfQCategory:
        return ImposedCategoryNames[static_cast<std::size_t>(
            item >= 0 && item < ImposedCategoryCount ? item : 0)];
    case cfLoadDuration:
    case cfQDuration:
    case cfSDuration:
    case cfWDuration: return durationName(item);
    default: return item != 0; // a box
    }
}

} // namespace

const std::vector<TCaseKey>& CaseKeys() {
    static const std::vector<TCaseKey> keys = [] {
        std::vector<TCaseKey> v;
        for (const TInputRow* r : CaseRows()) v.push_back({r->Key, r->Meaning});
        v.push_back({LoadListKey, LoadListMeaning});
        v.push_back({BearingsKey, BearingsMeaning});
        v.push_back({"format", "\"lamvera-case\" (spremljeni slučaj; nije obavezno)"});
        v.push_back({"version", "inačica formata, 1 (nije obavezno)"});
        return v;
    }();
    return keys;
}

std::vector<TCase> ReadCaseFile(const std::string& Json, bool& IsArray) {
    std::vector<TKeyOrder> orders;
    const json doc = ParseCases(Json, orders);
    std::vector<TCase> cases;
    IsArray = doc.is_array();
    if (IsArray) {
        if (doc.empty()) Fail("Ulazna datoteka ne sadrži nijedan slučaj.");
        std::size_t n = 0;
        for (const json& obj : doc) {
            ++n;
            try {
                cases.push_back(ReadCase(obj, OrderOf(orders, n - 1)));
            } catch (const TKeyFault& f) {
                Fail("Slučaj " + std::to_string(n) + ": " + FaultText(f));
            }
        }
    } else {
        try {
            cases.push_back(ReadCase(doc, OrderOf(orders, 0)));
        } catch (const TKeyFault& f) {
            Fail(FaultText(f));
        }
    }
    return cases;
}

TInputTexts ReadCaseObject(const nlohmann::ordered_json& Obj) {
    TKeyOrder order;
    if (Obj.is_object())
        for (auto it = Obj.begin(); it != Obj.end(); ++it) NoteKey(order, it.key());
    try {
        return ReadCase(json(Obj), order).Texts;
    } catch (const TKeyFault& f) {
        Fail(FaultText(f));
    }
}

bool ReadCaseArray(const std::string& Json, const std::function<void(std::size_t, TCase&&)>& Each) {
    const std::size_t start = Json.find_first_not_of(" \t\n\r");
    if (start == std::string::npos || Json[start] != '[') return false;
    // Faults are kept until the whole text has been parsed, so that the
    // message is the one ReadCaseFile (which parses first) would give: a
    // JSON error before a case's fault, a case's fault before one of Each.
    std::size_t n = 0;
    TKeyOrder order;
    std::string fault;
    std::exception_ptr eachFault;
    const json::parser_callback_t element = [&](int Depth, json::parse_event_t Event, json& Parsed) {
        if (Depth == 1 && Event == json::parse_event_t::object_start) order = {};
        if (Depth == 2 && Event == json::parse_event_t::key) NoteKey(order, Parsed.get_ref<const std::string&>());
        const bool whole = Depth == 1 && (Event == json::parse_event_t::value ||
                                          Event == json::parse_event_t::object_end ||
                                          Event == json::parse_event_t::array_end);
        if (!whole) return true;
        ++n;
        if (fault.empty()) {
            try {
                TCase c = ReadCase(Parsed, order);
                if (!eachFault) Each(n - 1, std::move(c));
            } catch (const TKeyFault& f) {
                fault = "Slučaj " + std::to_string(n) + ": " + FaultText(f);
            } catch (const EError&) {
                eachFault = std::current_exception();
            }
        }
        return false; // read: the element is not kept in the parsed array
    };
    // Every element was dropped: nothing of the parsed array is left to keep.
    ParseJsonText<json>(Json, CaseFileName, element);
    if (n == 0) Fail("Ulazna datoteka ne sadrži nijedan slučaj.");
    if (!fault.empty()) Fail(fault);
    if (eachFault) std::rethrow_exception(eachFault);
    return true;
}

TInputTexts ReadCaseText(const std::string& Json) {
    json doc;
    std::vector<TKeyOrder> orders;
    try {
        doc = ParseCases(Json, orders);
    } catch (const EJsonText& e) {
        // The window's words: the line rather than the byte.
        if (e.Kind == EJsonText::OutOfRange) throw ECaseError("Datoteka sadrži broj izvan raspona.", 0, "");
        if (e.Kind == EJsonText::RepeatedKey)
            throw ECaseError(RepeatedKeyText(e.Key, e.Line) + ".", e.Line, e.Key);
        // Byte counts from 1 and points at the character that broke the text.
        const int line = LineAt(Json, e.Byte > 0 ? e.Byte - 1 : 0);
        throw ECaseError("Datoteka nije ispravan JSON: greška u retku " + std::to_string(line) + ".", line, "");
    }
    try {
        return ReadCase(doc, OrderOf(orders, 0)).Texts;
    } catch (const TKeyFault& f) {
        if (f.Key.empty()) {
            const int line = FirstLine(Json);
            throw ECaseError("Redak " + std::to_string(line) + ": " + f.What, line, "");
        }
        const int line = KeyLine(Json, f.Key);
        const std::string where = line > 0 ? "Redak " + std::to_string(line) + ", ključ \"" : "Ključ \"";
        throw ECaseError(where + f.Key + "\": " + f.What + ".", line, f.Key);
    }
}

std::string WriteCaseText(const TInputTexts& T) {
    nlohmann::ordered_json o;
    o["format"] = CaseFormatName;
    o["version"] = CaseFormatVersion;
    const TInputTexts defaults = DefaultInputTexts();
    for (const TInputRow* r : CaseRows()) {
        const auto field = static_cast<std::size_t>(r->Id);
        if (r->Kind == TRowKind::Text)
            o[r->Key] = T.Element;
        else if (r->Kind != TRowKind::Number) {
            const auto field = static_cast<TChoiceField>(r->Id);
            if (!(r->Flags & rfSparse) || ChoiceItem(T, field) != ChoiceItem(defaults, field))
                o[r->Key] = ChoiceValue(T, field);
        }
        else if (!(r->Flags & rfSparse) || T.Num[field] != defaults.Num[field])
            o[r->Key] = T.Num[field];
    }
    // The lists after every field, only when they hold a row, so that a case
    // without them is saved as before they existed.
    if (!T.LoadRows.empty()) o[LoadListKey] = LoadListJson(T.LoadRows);
    if (!T.BearingRows.empty()) o[BearingsKey] = BearingsJson(T.BearingRows);
    // Text that is not UTF-8 cannot come from the window; should it come
    // anyway, its bad bytes are replaced rather than failing the save.
    return o.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
