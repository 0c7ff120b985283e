// Case files: reading (report tool and window) and writing (window, --save-case).
#include "ui/CaseFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// clang-format off
struct TNumKey { const char* Key; TNumField Field; const char* Meaning; };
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

// A JSON number as the text a user would type for the same value: the
// shortest text that reads back to exactly that double.
std::string NumberText(const json& V) {
    char buf[64];
    std::to_chars_result r;
    if (V.is_number_integer() && V.is_number_unsigned())
        r = std::to_chars(buf, buf + sizeof buf, V.get<std::uint64_t>());
    else if (V.is_number_integer())
        r = std::to_chars(buf, buf + sizeof buf, V.get<std::int64_t>());
    else
        r = std::to_chars(buf, buf + sizeof buf, V.get<double>());
    return std::string(buf, r.ptr);
}

std::string NumOrText(const std::string& Key, const json& V) {
    if (V.is_number()) return NumberText(V);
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

int LoadDurationItem(const json& V) {
    if (int n = 0; IntegerIn(V, 0, 4, n)) return n;
    if (V.is_string()) {
        const std::string s = V.get<std::string>();
        for (int i = 0; i < 5; ++i)
            if (s == LoadDurationNames[static_cast<std::size_t>(i)]) return i;
    }
    FailKey("load_duration", "očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili "
                             "trenutno (ili 0 do 4)");
}

const TNumKey* FindNumKey(const std::string& Key) {
    for (const TNumKey& k : NumKeys)
        if (Key == k.Key) return &k;
    return nullptr;
}

bool IsChoiceKey(const std::string& Key) {
    return Key == "element" || Key == "material" || Key == "glulam" ||
           Key == "service_class" || Key == "load_duration" || Key == "buckling" || Key == "ltb";
}

bool IsFormatKey(const std::string& Key) { return Key == "format" || Key == "version"; }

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

// Applies one case object in the order a user fills the window: the class
// (with its values, glulam box and γ_M), the glulam box, the service class and
// load duration (with k_mod), then every typed field, which overrides what
// the choices filled in. A saved case has every key, so its typed texts are
// what it ends with.
TCase ReadCase(const json& Obj) {
    if (!Obj.is_object()) FailKey("", "Slučaj mora biti JSON objekt s ključevima polja.");
    for (auto it = Obj.begin(); it != Obj.end(); ++it)
        if (!IsChoiceKey(it.key()) && !IsFormatKey(it.key()) && !FindNumKey(it.key()))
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
        t.LoadDuration = LoadDurationItem(*it);
        kmodChoice = true;
    }
    if (kmodChoice) ApplyKModChoice(t);
    if (auto it = Obj.find("element"); it != Obj.end()) {
        if (!it->is_string()) FailKey("element", "očekuje se tekst");
        t.Element = it->get<std::string>();
    }
    if (auto it = Obj.find("buckling"); it != Obj.end()) t.Buckling = Flag("buckling", *it);
    if (auto it = Obj.find("ltb"); it != Obj.end()) t.LTB = Flag("ltb", *it);
    for (const TNumKey& k : NumKeys)
        if (auto it = Obj.find(k.Key); it != Obj.end())
            t.Num[static_cast<std::size_t>(k.Field)] = NumOrText(k.Key, *it);
    return c;
}

// 1-based line of the byte at Offset (0-based) of Text.
int LineAt(const std::string& Text, std::size_t Offset) {
    Offset = std::min(Offset, Text.size());
    return 1 + static_cast<int>(std::count(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(Offset), '\n'));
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

} // namespace

const std::vector<TCaseKey>& CaseKeys() {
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
        v.push_back({"format", "\"lamvera-case\" (spremljeni slučaj; nije obavezno)"});
        v.push_back({"version", "inačica formata, 1 (nije obavezno)"});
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
    IsArray = doc.is_array();
    if (IsArray) {
        if (doc.empty()) Fail("Ulazna datoteka ne sadrži nijedan slučaj.");
        std::size_t n = 0;
        for (const json& obj : doc) {
            ++n;
            try {
                cases.push_back(ReadCase(obj));
            } catch (const TKeyFault& f) {
                Fail("Slučaj " + std::to_string(n) + ": " + FaultText(f));
            }
        }
    } else {
        try {
            cases.push_back(ReadCase(doc));
        } catch (const TKeyFault& f) {
            Fail(FaultText(f));
        }
    }
    return cases;
}

TInputTexts ReadCaseText(const std::string& Json) {
    json doc;
    try {
        doc = json::parse(Json);
    } catch (const json::parse_error& e) {
        // e.byte counts from 1 and points at the character that broke the text.
        const int line = LineAt(Json, e.byte > 0 ? e.byte - 1 : 0);
        throw ECaseError("Datoteka nije ispravan JSON: greška u retku " + std::to_string(line) + ".",
                         line, "");
    } catch (const json::exception&) {
        throw ECaseError("Datoteka sadrži broj izvan raspona.", 0, "");
    }
    try {
        return ReadCase(doc).Texts;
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
    o["element"] = T.Element;
    o["material"] = T.Material >= 0 && T.Material < MaterialCount
                        ? Materials[static_cast<std::size_t>(T.Material)].Name
                        : std::string(CustomMaterialCaption);
    o["glulam"] = T.Glulam;
    o["service_class"] = T.ServiceClass >= 0 && T.ServiceClass <= 2 ? T.ServiceClass + 1 : 1;
    o["load_duration"] = LoadDurationNames[static_cast<std::size_t>(
        T.LoadDuration >= 0 && T.LoadDuration <= 4 ? T.LoadDuration : 0)];
    o["buckling"] = T.Buckling;
    o["ltb"] = T.LTB;
    for (const TNumKey& k : NumKeys) o[k.Key] = T.Num[static_cast<std::size_t>(k.Field)];
    // Text that is not UTF-8 cannot come from the window; should it come
    // anyway, its bad bytes are replaced rather than failing the save.
    return o.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
