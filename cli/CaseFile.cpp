// Case files of the report tool.
#include "cli/CaseFile.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// clang-format off
struct TNumKey { const char* Key; TNumField Field; const char* Meaning; };
// Each row ties one JSON key to a slot of the Num array through Field, so the row order need not
// follow the enum. ReadCase, FindNumKey and CaseKeys all walk this table, which means a new
// numeric field needs just one row here to be accepted, applied and listed.
const TNumKey NumKeys[] = {
    {"b",       nfB,      "širina b, mm"},
    {"h",       nfH,      "visina h, mm"},
    {"fmk",     nfFmk,    "f_m,k, N/mm2"},
    {"ft0k",    nfFt0k,   "f_t,0,k, N/mm2"},
    {"ft90k",   nfFt90k,  "f_t,90,k, N/mm2"},
    {"fc0k",    nfFc0k,   "f_c,0,k, N/mm2"},
    {"fc90k",   nfFc90k,  "f_c,90,k, N/mm2"},
    {"fvk",     nfFvk,    "f_v,k, N/mm2"},
    {"e0mean",  nfE0Mean, "E_0,mean, N/mm2"},
    {"e005",    nfE005,   "E_0,05, N/mm2"},
    {"rho_k",   nfRhoK,   "rho_k, kg/m3"},
    {"k_mod",   nfKMod,   "k_mod"},
    {"gamma_m", nfGammaM, "gama_M"},
    {"k_cr",    nfKCr,    "k_cr"},
    {"k_m",     nfKm,     "k_m"},
    {"n_d",     nfNd,     "N_d, kN (+ vlak / - tlak)"},
    {"m_yd",    nfMyd,    "M_y,d, kNm"},
    {"v_zd",    nfVzd,    "V_z,d, kN"},
    {"t_d",     nfTd,     "T_d, kNm"},
    {"f_t90d",  nfFt90d,  "F_t,90,d, kN"},
    {"l_t90",   nfLt90,   "l_t,90, mm"},
    {"l_cy",    nfLcy,    "L_c,y, m"},
    {"l_cz",    nfLcz,    "L_c,z, m"},
    {"l_ef",    nfLef,    "l_ef, m"},
};
// clang-format on

[[noreturn]] void Fail(const std::string& Message) { throw EError(Message); }

// Shared wording for errors about one key, so the user can find the entry at fault; ReadCaseFile
// adds the case number in front when the input is an array.
std::string KeyError(const std::string& Key, const std::string& What) {
    return "Ključ \"" + Key + "\": " + What;
}

// A JSON number as the text a user would type for the same value: the
// shortest text that reads back to exactly that double.
std::string NumberText(const json& V) {
    // 64 characters hold any result: a 64-bit integer needs at most 20 and the shortest form of a
    // double about 24, so r.ec is not tested.
    char buf[64];
    std::to_chars_result r;
    // Integers take their own branches because a trip through double would round values above
    // 2^53. For the library an unsigned number also counts as an integer, hence the double test.
    // The JSON value 0.67 gives "0.67" and 24.0 gives "24".
    if (V.is_number_integer() && V.is_number_unsigned())
        r = std::to_chars(buf, buf + sizeof buf, V.get<std::uint64_t>());
    else if (V.is_number_integer())
        r = std::to_chars(buf, buf + sizeof buf, V.get<std::int64_t>());
    else
        r = std::to_chars(buf, buf + sizeof buf, V.get<double>());
    // to_chars writes no terminating zero, so the end has to come from r.ptr.
    return std::string(buf, r.ptr);
}

std::string NumOrText(const std::string& Key, const json& V) {
    if (V.is_number()) return NumberText(V);
    // Text is passed on exactly as given, without checking that it reads as a number, so "0,67"
    // keeps its comma here.
    if (V.is_string()) return V.get<std::string>();
    Fail(KeyError(Key, "očekuje se broj ili tekst broja"));
}

bool Flag(const std::string& Key, const json& V) {
    // No conversion is attempted: 0, 1 and "true" are all refused.
    if (!V.is_boolean()) Fail(KeyError(Key, "očekuje se true ili false"));
    return V.get<bool>();
}

int MaterialItem(const json& V) {
    if (!V.is_string()) Fail(KeyError("material", "očekuje se naziv klase čvrstoće"));
    const std::string name = V.get<std::string>();
    // The returned index is the position in Materials, and names must match exactly, case
    // included.
    for (int i = 0; i < MaterialCount; ++i)
        if (name == Materials[static_cast<std::size_t>(i)].Name) return i;
    // The custom choice lies outside the table and is accepted under either of its two names.
    if (name == CustomMaterialCaption || name == CustomMaterialName) return CustomMaterialItem;
    Fail(KeyError("material", "nepoznata klasa čvrstoće \"" + name + "\""));
}

// A JSON integer within Lo..Hi. Read as a 64-bit value first: a plain int
// would wrap 4294967297 to 1 and take it as a valid choice.
bool IntegerIn(const json& V, int Lo, int Hi, int& N) {
    // A number written with a fraction or exponent, such as 2.0, is stored as floating point and
    // is refused even when its value is whole.
    if (!V.is_number_integer()) return false;
    if (V.is_number_unsigned()) {
        const std::uint64_t u = V.get<std::uint64_t>();
        // The cast of Hi relies on Hi not being negative. The upper bound is tested before
        // narrowing to int, so 4294967297 stops here for a range of 1 to 3.
        if (u > static_cast<std::uint64_t>(Hi)) return false;
        N = static_cast<int>(u);
    } else {
        const std::int64_t i = V.get<std::int64_t>();
        if (i < Lo || i > Hi) return false;
        N = static_cast<int>(i);
    }
    // Completes the range test for the unsigned branch, which has checked Hi alone. N may have
    // been written even when the result is false, so callers must not use it then.
    return N >= Lo;
}

int ServiceClassItem(const json& V) {
    int n = 0;
    if (V.is_number()) {
        // Out-of-range and fractional numbers become 0, so they share the range error below
        // instead of the wrong-type error.
        if (!IntegerIn(V, 1, 3, n)) n = 0;
    } else if (V.is_string()) {
        const std::string s = V.get<std::string>();
        if (s == "1" || s == "2" || s == "3") n = s[0] - '0';
    } else {
        Fail(KeyError("service_class", "očekuje se razred uporabe 1, 2 ili 3"));
    }
    if (n < 1 || n > 3) Fail(KeyError("service_class", "razred uporabe mora biti 1, 2 ili 3"));
    // The user counts classes from 1 and the window's list from 0: class 2 is stored as 1.
    return n - 1;
}

int LoadDurationItem(const json& V) {
    // Numbers are list positions already, 0 to 4, so unlike the service class nothing is
    // subtracted. A number that fails the test is not a string either and ends in the error below.
    if (int n = 0; IntegerIn(V, 0, 4, n)) return n;
    if (V.is_string()) {
        const std::string s = V.get<std::string>();
        for (int i = 0; i < 5; ++i)
            if (s == LoadDurationNames[static_cast<std::size_t>(i)]) return i;
    }
    Fail(KeyError("load_duration", "očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili "
                                   "trenutno (ili 0 do 4)"));
}

const TNumKey* FindNumKey(const std::string& Key) {
    for (const TNumKey& k : NumKeys)
        if (Key == k.Key) return &k;
    return nullptr;
}

// Must name the same keys that ReadCase looks up by hand. A key missing here is rejected as
// unknown, while one listed here but not looked up there would be accepted without effect.
bool IsChoiceKey(const std::string& Key) {
    return Key == "element" || Key == "material" || Key == "glulam" ||
           Key == "service_class" || Key == "load_duration" || Key == "buckling" || Key == "ltb";
}

// Applies one case object in the order a user fills the window: the class
// (with its values, glulam box and γ_M), the glulam box, the service class and
// load duration (with k_mod), then every typed field, which overrides what
// the choices filled in.
TCase ReadCase(const json& Obj) {
    if (!Obj.is_object()) Fail("Slučaj mora biti JSON objekt s ključevima polja.");
    // Unknown keys are refused before any value is applied, so a misspelt key cannot leave a
    // default silently in place.
    for (auto it = Obj.begin(); it != Obj.end(); ++it)
        if (!IsChoiceKey(it.key()) && !FindNumKey(it.key()))
            Fail(KeyError(it.key(), "nepoznat ključ"));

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
        t.LoadDuration = LoadDurationItem(*it);
        kmodChoice = true;
    }
    // Runs once, after both choices are set, so k_mod is derived from the final pair. With just
    // one of the keys given, the other choice keeps its default.
    if (kmodChoice) ApplyKModChoice(t);
    if (auto it = Obj.find("element"); it != Obj.end()) {
        if (!it->is_string()) Fail(KeyError("element", "očekuje se tekst"));
        t.Element = it->get<std::string>();
    }
    if (auto it = Obj.find("buckling"); it != Obj.end()) t.Buckling = Flag("buckling", *it);
    if (auto it = Obj.find("ltb"); it != Obj.end()) t.LTB = Flag("ltb", *it);
    // Must stay last. For {"k_mod": 0.7, "service_class": 1} the service class fills in k_mod
    // first and the typed 0.7 then replaces it, whatever the order of the keys in the JSON.
    for (const TNumKey& k : NumKeys)
        if (auto it = Obj.find(k.Key); it != Obj.end())
            t.Num[static_cast<std::size_t>(k.Field)] = NumOrText(k.Key, *it);
    return c;
}

} // namespace

const std::vector<TCaseKey>& CaseKeys() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The entries hold plain pointers, which is sound because they point to string
    // literals.
    static const std::vector<TCaseKey> keys = [] {
        std::vector<TCaseKey> v = {
            {"element", "oznaka elementa (tekst)"},
            {"material", "klasa čvrstoće: C14 ... C40, GL24h, GL24c, GL28h, GL32h ili "
                         "\"Korisnički unos\"; upisuje devet svojstava, GL i gama_M"},
            {"glulam", "lijepljeno lamelirano drvo (true/false); upisuje gama_M"},
            {"service_class", "razred uporabe 1, 2 ili 3; upisuje k_mod"},
            {"load_duration", "trajanje djelovanja: stalno, dugotrajno, srednjetrajno, "
                              "kratkotrajno, trenutno (ili 0..4); upisuje k_mod"},
            {"buckling", "izvijanje tlačnog štapa (true/false)"},
            {"ltb", "bočno-torzijsko izvijanje (true/false)"},
        };
        for (const TNumKey& k : NumKeys) v.push_back({k.Key, k.Meaning});
        return v;
    }();
    return keys;
}

std::vector<TCase> ReadCaseFile(const std::string& Json, bool& IsArray) {
    json doc;
    try {
        doc = json::parse(Json);
    } catch (const json::parse_error& e) {
        Fail("Ulazna datoteka nije ispravan JSON (greška kod bajta " + std::to_string(e.byte) +
             ").");
    } catch (const json::exception&) {
        // A number too large for a double ("1e400").
        Fail("Ulazna datoteka sadrži broj izvan raspona.");
    }
    std::vector<TCase> cases;
    // Set once parsing has succeeded; after a JSON error the caller's variable is unchanged.
    IsArray = doc.is_array();
    if (IsArray) {
        if (doc.empty()) Fail("Ulazna datoteka ne sadrži nijedan slučaj.");
        std::size_t n = 0;
        for (const json& obj : doc) {
            // Counted before reading, so that the message numbers cases from 1.
            ++n;
            try {
                cases.push_back(ReadCase(obj));
            } catch (const EError& e) {
                // The first bad case ends the reading, and no partial list is returned.
                Fail("Slučaj " + std::to_string(n) + ": " + e.what());
            }
        }
    } else {
        // A bare number, string or null also arrives here and is refused by ReadCase as not being
        // an object.
        cases.push_back(ReadCase(doc));
    }
    return cases;
}
