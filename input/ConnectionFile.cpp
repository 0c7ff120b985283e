// Reading and writing a connection object (see input/ConnectionFile.h).
#include "input/ConnectionFile.h"
#include "input/JsonText.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "calc/Error.h"
#include "input/ConnectionRules.h"
#include "input/InputRules.h"

namespace {

using ojson = nlohmann::ordered_json;

// Being [[noreturn]], it lets value-returning readers such as Number and Named end in a call to it
// without a return statement.
[[noreturn]] void FailKey(const std::string& Key, const std::string& What) {
    throw EError(ConnectionKeyText(Key, What));
}

struct TNamed {
    const char* Key;
    int Value;
};
// Reading, writing and the error messages share this table, so a renamed key here also changes
// which saved files can be read. The first row doubles as NameOf's fallback.
constexpr TNamed Fasteners[] = {{"nail", static_cast<int>(TFastener::Nail)},
                                {"screw", static_cast<int>(TFastener::Screw)},
                                {"bolt", static_cast<int>(TFastener::Bolt)},
                                {"dowel", static_cast<int>(TFastener::Dowel)}};
constexpr TNamed Joints[] = {{"timber-single", static_cast<int>(TJoint::TimberSingle)},
                             {"timber-double", static_cast<int>(TJoint::TimberDouble)},
                             {"steel-single", static_cast<int>(TJoint::SteelSingle)},
                             {"steel-double-inner", static_cast<int>(TJoint::SteelDoubleInner)},
                             {"steel-double-outer", static_cast<int>(TJoint::SteelDoubleOuter)}};

// Matches the string exactly, letter case included, and returns the enum value as an int for the
// caller to cast back. A value that isn't a string falls through to the same error, only without
// being quoted.
template <std::size_t N>
int Named(const std::string& Key, const ojson& V, const TNamed (&List)[N], const char* What) {
    if (V.is_string())
        for (const TNamed& n : List)
            if (V.get<std::string>() == n.Key) return n.Value;
    // The accepted names come from the table, so a new row shows up in the message too: "glue" as
    // fastener gives nepoznato spajalo "glue" (očekuje se "nail", "screw", "bolt", "dowel").
    std::string names;
    for (const TNamed& n : List) names += std::string(names.empty() ? "" : ", ") + "\"" + n.Key + "\"";
    FailKey(Key, std::string(What) + (V.is_string() ? " \"" + V.get<std::string>() + "\"" : "") +
                     " (očekuje se " + names + ")");
}

// A value outside the list gives the first key, so the result is never null and the written name
// can be read back.
template <std::size_t N>
const char* NameOf(int Value, const TNamed (&List)[N]) {
    for (const TNamed& n : List)
        if (n.Value == Value) return n.Key;
    return List[0].Key;
}

// Accepts a JSON number as it is, or a string that ParseNumberText can read; true, null, arrays
// and objects are refused. No range is checked here.
double Number(const std::string& Key, const ojson& V) {
    double v = 0;
    if (V.is_number()) return V.get<double>();
    if (V.is_string() && ParseNumberText(V.get<std::string>(), v)) return v;
    FailKey(Key, "očekuje se broj ili tekst broja");
}

int Count(const std::string& Key, const ojson& V) {
    const double v = Number(Key, V);
    // The range test comes before the cast because converting a double that doesn't fit an int is
    // undefined, and its negated form refuses NaN as well. Thus 3.0 passes, 2.5 fails because the
    // cast gives 2, and 0 is let through.
    if (!(v >= 0 && v <= 1e6) || v != static_cast<double>(static_cast<int>(v)))
        FailKey(Key, "očekuje se cijeli broj");
    return static_cast<int>(v);
}

bool Flag(const std::string& Key, const ojson& V) {
    if (!V.is_boolean()) FailKey(Key, "očekuje se true ili false");
    return V.get<bool>();
}

// The result is an index into LoadDurationNames, given either directly or by name. A number must
// be written as an integer: 2 is taken, 2.0 is not.
int LoadDuration(const ojson& V) {
    if (V.is_number_integer()) {
        const std::int64_t i = V.get<std::int64_t>();
        if (i >= 0 && i <= 4) return static_cast<int>(i);
    }
    if (V.is_string())
        for (std::size_t i = 0; i < LoadDurationNames.size(); ++i)
            if (V.get<std::string>() == LoadDurationNames[i]) return static_cast<int>(i);
    FailKey("load_duration", "očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili trenutno (ili 0 do 4)");
}

int ServiceClass(const ojson& V) {
    if (V.is_number_integer() || V.is_string()) {
        // An integer is turned into its text, so 2 and "2" go through one comparison; the digit
        // then becomes a number by '2' - '0' = 2.
        const std::string s = V.is_string() ? V.get<std::string>() : V.dump();
        if (s == "1" || s == "2" || s == "3") return s[0] - '0';
    }
    FailKey("service_class", "razred uporabe mora biti 1, 2 ili 3");
}

// T arrives as a copy of the current timber and only the given keys overwrite it, so {"t": 40}
// keeps the material, density and angle it had. Errors name the nested key, for example
// "timber1.rho_k".
TConnTimber ReadTimber(const std::string& Key, const ojson& V, TConnTimber T) {
    if (!V.is_object()) FailKey(Key, "očekuje se JSON objekt (material ili rho_k, t, alpha)");
    // Both keys set RhoK, so with both present the result would depend on their order in the
    // object.
    if (V.contains("material") && V.contains("rho_k"))
        FailKey(Key, "zadaje se \"material\" ili \"rho_k\", ne oboje");
    for (auto it = V.begin(); it != V.end(); ++it) {
        const std::string k = Key + "." + it.key();
        if (it.key() == "material") {
            if (!it->is_string()) FailKey(k, "očekuje se naziv klase čvrstoće");
            const std::string name = it->get<std::string>();
            const TMaterial* m = nullptr;
            for (const TMaterial& x : Materials)
                if (x.Name == name) m = &x;
            if (!m) FailKey(k, "nepoznata klasa čvrstoće \"" + name + "\"");
            T.Material = m->Name;
            T.RhoK = m->RhoK;
        } else if (it.key() == "rho_k") {
            // An empty material marks the density as entered by hand. TimberJson relies on this:
            // with a name left in place it would write the material and lose the entered density.
            T.Material.clear();
            T.RhoK = Number(k, *it);
        } else if (it.key() == "t") {
            T.T = Number(k, *it);
        } else if (it.key() == "alpha") {
            T.Alpha = Number(k, *it);
        } else {
            FailKey(k, "nepoznat ključ");
        }
    }
    return T;
}

// Both keys may be missing. The parser stores non-negative integers as unsigned, so -1 and 1.0 are
// refused by type, and the comparison in 64 bits keeps a huge version from wrapping into an
// accepted one.
void CheckFormat(const ojson& Doc) {
    if (auto it = Doc.find("format"); it != Doc.end())
        if (!it->is_string() || it->get<std::string>() != CaseFormatName)
            FailKey("format", std::string("datoteka nije slučaj programa Lamvera (očekuje se \"") +
                                  CaseFormatName + "\")");
    if (auto it = Doc.find("version"); it != Doc.end())
        if (!it->is_number_unsigned() || it->get<std::uint64_t>() == 0 ||
            it->get<std::uint64_t>() > static_cast<std::uint64_t>(CaseFormatVersion))
            FailKey("version", "neispravna ili novija inačica formata " + it->dump());
}

using TReader = void (*)(TConnectionInput&, const std::string&, const ojson&);
// One accepted key: Read checks the value and stores it, Meaning is handed out by ConnectionKeys.
// A new key needs a row in Keys and, to survive saving, a line in WriteConnectionText. The rows
// for "format" and "version" store nothing, since CheckFormat has already judged them, but without
// them the keys would count as unknown.
struct TKey {
    const char* Key;
    TReader Read;
    const char* Meaning;
};

// Taking the field as a template argument gives each one its own plain function with TReader's
// signature, so a simple numeric key needs no lambda.
template <double TConnectionInput::*M>
void Num(TConnectionInput& In, const std::string& K, const ojson& V) { In.*M = Number(K, V); }

// clang-format off
const TKey Keys[] = {
    {"kind", [](TConnectionInput&, const std::string& K, const ojson& V) {
         // Checked here too because ReadConnectionObject doesn't call IsConnectionObject; an
         // object without "kind" is still read.
         if (!V.is_string() || V.get<std::string>() != ConnectionKind) FailKey(K, "očekuje se \"connection\"");
     }, "\"connection\": element je spoj"},
    {"format", [](TConnectionInput&, const std::string&, const ojson&) {}, "\"lamvera-case\""},
    {"version", [](TConnectionInput&, const std::string&, const ojson&) {}, "inačica formata (1)"},
    {"element", [](TConnectionInput& In, const std::string& K, const ojson& V) {
         if (!V.is_string()) FailKey(K, "očekuje se tekst");
         In.Element = V.get<std::string>();
     }, "oznaka elementa"},
    {"fastener", [](TConnectionInput& In, const std::string& K, const ojson& V) {
         In.Fastener = static_cast<TFastener>(Named(K, V, Fasteners, "nepoznato spajalo"));
     }, "spajalo: \"nail\", \"screw\", \"bolt\", \"dowel\""},
    {"predrilled", [](TConnectionInput& In, const std::string& K, const ojson& V) { In.Predrilled = Flag(K, V); },
     "čavli i vijci: s predbušenjem (true/false)"},
    {"d", Num<&TConnectionInput::D>, "promjer d, mm"},
    {"d_ef", Num<&TConnectionInput::DEf>, "djelotvorni promjer vijka d_ef, mm"},
    {"f_uk", Num<&TConnectionInput::Fuk>, "vlačna čvrstoća spajala f_u,k, N/mm²"},
    {"f_axk", Num<&TConnectionInput::FaxRk>, "nosivost na izvlačenje F_ax,Rk, kN (učinak užeta)"},
    {"joint", [](TConnectionInput& In, const std::string& K, const ojson& V) {
         In.Joint = static_cast<TJoint>(Named(K, V, Joints, "nepoznata vrsta spoja"));
     }, "spoj: \"timber-single\", \"timber-double\", \"steel-single\", \"steel-double-inner\", \"steel-double-outer\""},
    {"t_steel", Num<&TConnectionInput::TSteel>, "debljina čeličnog lima, mm"},
    {"timber1", [](TConnectionInput& In, const std::string& K, const ojson& V) { In.Timber1 = ReadTimber(K, V, In.Timber1); },
     "bočno drvo (uz glavu): {material ili rho_k, t (mm), alpha (°)}"},
    {"timber2", [](TConnectionInput& In, const std::string& K, const ojson& V) { In.Timber2 = ReadTimber(K, V, In.Timber2); },
     "drugo drvo: {material ili rho_k, t (mm), alpha (°)}"},
    {"n", [](TConnectionInput& In, const std::string& K, const ojson& V) { In.N = Count(K, V); }, "spajala u redu uzduž vlakanaca"},
    {"rows", [](TConnectionInput& In, const std::string& K, const ojson& V) { In.Rows = Count(K, V); }, "broj redova"},
    {"a1", Num<&TConnectionInput::A1>, "razmak uzduž vlakanaca a_1, mm"},
    {"a2", Num<&TConnectionInput::A2>, "razmak okomito na vlakanca a_2, mm"},
    {"a3t", Num<&TConnectionInput::A3t>, "udaljenost od opterećenog kraja a_3,t, mm"},
    {"a3c", Num<&TConnectionInput::A3c>, "udaljenost od neopterećenog kraja a_3,c, mm"},
    {"a4t", Num<&TConnectionInput::A4t>, "udaljenost od opterećenog ruba a_4,t, mm"},
    {"a4c", Num<&TConnectionInput::A4c>, "udaljenost od neopterećenog ruba a_4,c, mm"},
    {"f_ved", Num<&TConnectionInput::FvEd>, "proračunska sila na spoj F_v,Ed, kN"},
    {"load_duration", [](TConnectionInput& In, const std::string&, const ojson& V) { In.LoadDuration = LoadDuration(V); },
     "razred trajanja djelovanja"},
    {"service_class", [](TConnectionInput& In, const std::string&, const ojson& V) { In.ServiceClass = ServiceClass(V); },
     "razred uporabe 1, 2 ili 3"},
};
// clang-format on

ojson TimberJson(const TConnTimber& T) {
    // Writes either "rho_k" or "material", never both, as ReadTimber demands.
    ojson o;
    if (T.Material.empty())
        o["rho_k"] = T.RhoK;
    else
        o["material"] = T.Material;
    o["t"] = T.T;
    o["alpha"] = T.Alpha;
    return o;
}

} // namespace

const char* FastenerKey(TFastener F) { return NameOf(static_cast<int>(F), Fasteners); }
const char* JointKey(TJoint J) { return NameOf(static_cast<int>(J), Joints); }

// The type is tested before get, so {"kind": 1} gives false instead of a JSON exception.
bool IsConnectionObject(const ojson& Doc) {
    if (!Doc.is_object()) return false;
    const auto it = Doc.find("kind");
    return it != Doc.end() && it->is_string() && it->get<std::string>() == ConnectionKind;
}

bool IsConnectionText(const std::string& Json) {
    // With exceptions turned off, broken JSON yields a discarded value and the answer is false;
    // the error message is left to the function that reads the text.
    const ojson doc = ojson::parse(Json, nullptr, false);
    return !doc.is_discarded() && IsConnectionObject(doc);
}

TConnectionInput ReadConnectionObject(const ojson& Doc) {
    if (!Doc.is_object()) throw EError("Spoj mora biti JSON objekt s ključevima spoja.");
    // Runs before the key loop, so a file of a newer version is refused for its version and not
    // for some key this program doesn't know.
    CheckFormat(Doc);
    TConnectionInput in;
    // Keys are applied in document order over the defaults of TConnectionInput, so a missing key
    // keeps its default.
    for (auto it = Doc.begin(); it != Doc.end(); ++it) {
        const TKey* key = nullptr;
        for (const TKey& k : Keys)
            if (it.key() == k.Key) key = &k;
        if (!key) FailKey(it.key(), "nepoznat ključ");
        key->Read(in, it.key(), *it);
    }
    // Waits until every key is applied, since the keys may come in any order and a half-filled
    // input would be judged with defaults.
    ValidateConnection(in);
    return in;
}

TConnectionInput ReadConnectionText(const std::string& Json) {
    // Refused as a case file is, in the case reader's words.
    return ReadConnectionObject(ParseJsonText<ojson>(Json, "Ulazna datoteka"));
}

// The ordered JSON type keeps insertion order, so the assignments below fix the order of keys in
// the file. Quantities are written as JSON numbers, not as field texts.
std::string WriteConnectionText(const TConnectionInput& In) {
    ojson o;
    o["format"] = CaseFormatName;
    o["version"] = CaseFormatVersion;
    o["kind"] = ConnectionKind;
    o["element"] = In.Element;
    o["fastener"] = FastenerKey(In.Fastener);
    o["predrilled"] = In.Predrilled;
    o["d"] = In.D;
    o["d_ef"] = In.DEf;
    o["f_uk"] = In.Fuk;
    o["f_axk"] = In.FaxRk;
    o["joint"] = JointKey(In.Joint);
    o["t_steel"] = In.TSteel;
    o["timber1"] = TimberJson(In.Timber1);
    o["timber2"] = TimberJson(In.Timber2);
    o["n"] = In.N;
    o["rows"] = In.Rows;
    o["a1"] = In.A1;
    o["a2"] = In.A2;
    o["a3t"] = In.A3t;
    o["a3c"] = In.A3c;
    o["a4t"] = In.A4t;
    o["a4c"] = In.A4c;
    o["f_ved"] = In.FvEd;
    // Unlike the fastener and joint names, an index outside the table has no fallback: at() throws
    // std::out_of_range.
    o["load_duration"] = LoadDurationNames.at(static_cast<std::size_t>(In.LoadDuration));
    o["service_class"] = In.ServiceClass;
    // Croatian letters stay as UTF-8 because ASCII escaping is off. The replace handler puts
    // U+FFFD for invalid bytes, for example in Element, where the default handler would throw.
    return o.dump(2, ' ', false, ojson::error_handler_t::replace) + "\n";
}

// Built from Keys on the first call and kept for the program's life, so callers may hold the
// reference.
const std::vector<TCaseKey>& ConnectionKeys() {
    static const std::vector<TCaseKey> keys = [] {
        std::vector<TCaseKey> v;
        for (const TKey& k : Keys) v.push_back({k.Key, k.Meaning});
        return v;
    }();
    return keys;
}
