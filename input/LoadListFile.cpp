// The keys "load_list" and "bearings" of a case file.
#include "input/LoadListFile.h"

#include <string>

#include "input/JsonText.h"

// Converts the two arrays between JSON and text rows, in both directions. Reading goes from the
// array to one object at a time and then key by key, while writing walks the rows and leaves out
// most texts that are empty. Only the JSON types, the key names and the fixed choices are tested
// here: whether a text is a number, or a key suits the row's kind, is left to ReadLoadRows and
// ReadBearingRows. The loops over LoadValueKeys serve both directions, so a value key added to
// that table is read and written without a change here.
const char* const LoadListMeaning =
    "popis opterećenja: niz objekata s \"action\" (G, Q, S, W), \"category\" (samo Q: A ... H, "
    "prazno = A), \"kind\" i vrijednostima vrste: uniform q, n; partial q_a, q_b, x_a, x_b; "
    "point F, x; area p, width (prazno = spacing), per (\"surface\" ili \"plan\"); kN/m, kN, "
    "kN/m2, x u m od lijevog kraja elementa; u projektu reaction from (oznaka elementa), support "
    "(ležaj s lijeva, od 1), x ili axial (true: uzdužna sila), factor (prazno = 1)";
const char* const BearingsMeaning =
    "ležaj svakog oslonca s lijeva: niz objekata s \"l\" i \"a\" (mm) i \"support\" "
    "(\"diskretni\" ili \"kontinuirani\"); prazno = l_bearing, a_bearing i support";

namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// "opterećenje 2" or "ležaj 2" (Index from 0).
std::string ItemText(const std::string& Item, std::size_t Index) {
    return Item + " " + std::to_string(Index + 1);
}

// Being [[noreturn]], it can end NumberOrText, which then needs no return after it.
[[noreturn]] void Fail(const std::string& Item, std::size_t Index, const std::string& What) {
    throw EError(ItemText(Item, Index) + ", " + What);
}

// Must run before the key loops: nlohmann lets a number or an array be iterated too, but it.key()
// throws the library's own exception there instead of an EError.
void NeedObject(const std::string& Item, std::size_t Index, const json& V) {
    if (!V.is_object()) throw EError(ItemText(Item, Index) + " mora biti JSON objekt");
}

std::string KeyText(const std::string& Key, const std::string& What) {
    return "ključ \"" + Key + "\": " + What;
}

// A number or the text of one, as the other number keys take it.
std::string NumberOrText(const char* Item, std::size_t Index, const std::string& Key,
                         const json& V) {
    // A number becomes text so that a row has one form whatever its origin. A text passes unread,
    // so "abc" is accepted here, while true, null, an array or an object is refused.
    if (V.is_number()) return JsonNumberText(V);
    if (V.is_string()) return V.get<std::string>();
    Fail(Item, Index, KeyText(Key, "očekuje se broj ili tekst broja"));
}

constexpr const char* LoadItem = "opterećenje";
constexpr const char* BearingItem = "ležaj";

// The texts of a row: the action, the category, the kind.
constexpr struct {
    const char* Key;
    std::string TLoadRow::*Text;
} TextKeys[] = {
    {"action", &TLoadRow::Action}, {"category", &TLoadRow::Category}, {"kind", &TLoadRow::Kind}};

TLoadRow ReadLoad(std::size_t Index, const json& Obj) {
    NeedObject(LoadItem, Index, Obj);
    TLoadRow row;
    // This json type keeps its keys sorted, so of two wrong keys the alphabetically first is
    // reported, not the first one in the file.
    for (auto it = Obj.begin(); it != Obj.end(); ++it) {
        const std::string& key = it.key();
        // Set by whichever test below matches; a new key that forgets to set it would be refused
        // as unknown.
        bool known = false;
        for (const auto& t : TextKeys) {
            if (key != t.Key) continue;
            if (!it->is_string()) Fail(LoadItem, Index, KeyText(key, "očekuje se tekst"));
            // Stored as given: an action or kind that does not exist is refused only when the rows
            // become records.
            row.*t.Text = it->get<std::string>();
            known = true;
        }
        for (const TLoadValueKey& v : LoadValueKeys()) {
            if (key != v.Key) continue;
            row.*v.Text = NumberOrText(LoadItem, Index, key, *it);
            known = true;
        }
        if (key == "from") {
            if (!it->is_string()) Fail(LoadItem, Index, KeyText(key, "očekuje se tekst (oznaka elementa)"));
            row.From = it->get<std::string>();
            known = true;
        }
        if (key == "support") {
            row.Support = NumberOrText(LoadItem, Index, key, *it);
            known = true;
        }
        if (key == "factor") {
            row.Factor = NumberOrText(LoadItem, Index, key, *it);
            known = true;
        }
        if (key == "axial") {
            if (!it->is_boolean()) Fail(LoadItem, Index, KeyText(key, "očekuje se true ili false"));
            row.Axial = it->get<bool>();
            known = true;
        }
        if (key == "per") {
            // is_string() has to come first, as get<std::string>() on another type throws the
            // library's exception. "surface" leaves PerPlan false, so the row cannot tell it from
            // an absent "per".
            const bool surface = it->is_string() && it->get<std::string>() == PerSurfaceName;
            row.PerPlan = it->is_string() && it->get<std::string>() == PerPlanName;
            if (!surface && !row.PerPlan)
                Fail(LoadItem, Index,
                     KeyText(key, std::string("očekuje se \"") + PerSurfaceName + "\" ili \"" +
                                      PerPlanName + "\""));
            known = true;
        }
        // Without this a misspelt optional key would pass silently as absent, and its default
        // would be used.
        if (!known) Fail(LoadItem, Index, "nepoznat ključ \"" + key + "\"");
    }
    return row;
}

TBearingRow ReadBearing(std::size_t Index, const json& Obj) {
    NeedObject(BearingItem, Index, Obj);
    // The order of the choices matters: item 0 is the support that is not continuous, item 1 the
    // continuous one. BearingsJson relies on the same two positions.
    const std::vector<std::string> supports = ChoiceItems(cfSupport);
    TBearingRow row;
    for (auto it = Obj.begin(); it != Obj.end(); ++it) {
        const std::string& key = it.key();
        if (key == "l") {
            row.L = NumberOrText(BearingItem, Index, key, *it);
        } else if (key == "a") {
            row.A = NumberOrText(BearingItem, Index, key, *it);
        } else if (key == "support") {
            const std::string name = it->is_string() ? it->get<std::string>() : "";
            if (name != supports[0] && name != supports[1])
                Fail(
                    BearingItem, Index,
                    KeyText(key, "očekuje se \"" + supports[0] + "\" ili \"" + supports[1] + "\""));
            row.Continuous = name == supports[1];
        } else {
            Fail(BearingItem, Index, "nepoznat ključ \"" + key + "\"");
        }
    }
    // A missing "l" is not noticed here; the row keeps its initial text and ReadBearingRows
    // decides.
    return row;
}

} // namespace

std::vector<TLoadRow> ReadLoadListJson(const json& Value) {
    if (!Value.is_array()) throw EError("očekuje se niz opterećenja");
    std::vector<TLoadRow> rows;
    for (std::size_t i = 0; i < Value.size(); ++i)
        rows.push_back(ReadLoad(i, Value[i]));
    return rows;
}

std::vector<TBearingRow> ReadBearingsJson(const json& Value) {
    if (!Value.is_array()) throw EError("očekuje se niz ležajeva");
    std::vector<TBearingRow> rows;
    for (std::size_t i = 0; i < Value.size(); ++i)
        rows.push_back(ReadBearing(i, Value[i]));
    return rows;
}

ojson LoadListJson(const std::vector<TLoadRow>& Rows) {
    ojson list = ojson::array();
    for (const TLoadRow& r : Rows) {
        ojson o;
        // A reaction row may carry no action, so an empty one is left out there. Any other kind
        // writes the key even when it is empty.
        if (!r.Action.empty() || r.Kind != ReactionKindName) o["action"] = r.Action;
        if (!r.Category.empty()) o["category"] = r.Category;
        o["kind"] = r.Kind;
        if (!r.From.empty()) o["from"] = r.From;
        if (!r.Support.empty()) o["support"] = r.Support;
        // Values go out as the typed texts, not as numbers, so "4.50" stays "4.50". An empty one
        // is omitted, which keeps an absent q_b absent and lets it follow q_a.
        for (const TLoadValueKey& v : LoadValueKeys())
            if (!(r.*v.Text).empty()) o[v.Key] = r.*v.Text;
        const TLoadKind* kind = LoadKindNamed(r.Kind);
        // kind is null for an unknown name, which must still be saved. An area load states
        // "surface" outright; a row of another kind writes "per" only when PerPlan is set, so that
        // the flag survives a round trip.
        if (r.PerPlan || (kind && kind->Per)) o["per"] = r.PerPlan ? PerPlanName : PerSurfaceName;
        if (r.Axial) o["axial"] = true;
        if (!r.Factor.empty()) o["factor"] = r.Factor;
        list.push_back(std::move(o));
    }
    return list;
}

ojson BearingsJson(const std::vector<TBearingRow>& Rows) {
    const std::vector<std::string> supports = ChoiceItems(cfSupport);
    ojson list = ojson::array();
    for (const TBearingRow& r : Rows) {
        ojson o;
        // Written even when empty: NumberOrText takes an empty text back unchanged.
        o["l"] = r.L;
        o["a"] = r.A;
        o["support"] = supports[r.Continuous ? 1 : 0];
        list.push_back(std::move(o));
    }
    return list;
}
