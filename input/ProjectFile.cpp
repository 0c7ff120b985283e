// Project files: reading (members through the case reader) and writing
// (members through the case writer).
#include "input/ProjectFile.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "calc/Error.h"
#include "input/ConnectionFile.h"
#include "input/InputFields.h"
#include "input/InputRules.h"
#include "input/JsonText.h"

namespace {

// Ordered, so that a member handed to the case reader keeps the order of its
// keys (a "q_duration" after "q_category" overrides the category's duration).
using ojson = nlohmann::ordered_json;

[[noreturn]] void Fail(const std::string& Message) { throw EError(Message); }

// The project's JSON, refused for the faults the parser lets through: a NUL
// byte (it would end the text there) and a key twice in one object.
ojson Parse(const std::string& Json) {
    if (const std::size_t nul = FirstNulByte(Json))
        Fail("Datoteka projekta nije ispravan JSON (greška kod bajta " + std::to_string(nul) + ").");
    ojson doc;
    TKeyRepeats repeats;
    try {
        doc = ojson::parse(Json, [&repeats](int, ojson::parse_event_t Event, ojson& Parsed) {
            repeats.Note(Event, Parsed);
            return true;
        });
    } catch (const ojson::parse_error& e) {
        Fail("Datoteka projekta nije ispravan JSON (greška kod bajta " + std::to_string(e.byte) + ").");
    } catch (const ojson::exception&) {
        Fail("Datoteka projekta sadrži broj izvan raspona.");
    }
    std::string key;
    int line = 0;
    if (repeats.Found() && FindRepeatedKey(Json, key, line)) Fail(RepeatedKeyText(key, line));
    return doc;
}

bool IsProject(const ojson& Doc) {
    if (!Doc.is_object()) return false;
    const auto format = Doc.find("format");
    if (format != Doc.end() && format->is_string() && format->get<std::string>() == ProjectFormatName)
        return true;
    return Doc.contains("members");
}

std::string KeyText(const std::string& Key, const std::string& What) {
    return "Ključ \"" + Key + "\": " + What;
}

void CheckProjectFormat(const ojson& Doc) {
    if (auto it = Doc.find("format"); it != Doc.end()) {
        if (!it->is_string() || it->get<std::string>() != ProjectFormatName)
            Fail(KeyText("format", "datoteka nije projekt programa Lamvera (očekuje se \"" +
                                       std::string(ProjectFormatName) + "\")"));
    }
    if (auto it = Doc.find("version"); it != Doc.end()) {
        if (!it->is_number_unsigned() || it->get<std::uint64_t>() == 0)
            Fail(KeyText("version", "neispravna inačica formata " + it->dump()));
        if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(ProjectFormatVersion))
            Fail(KeyText("version", "projekt je spremljen novijom inačicom programa (inačica formata " +
                                        it->dump() + ", ovaj program čita do " +
                                        std::to_string(ProjectFormatVersion) + ")"));
    }
}

TProjectInfo ReadInfo(const ojson& Obj) {
    if (!Obj.is_object()) Fail(KeyText("project", "očekuje se JSON objekt s podacima o projektu"));
    TProjectInfo info;
    for (auto it = Obj.begin(); it != Obj.end(); ++it) {
        const TInfoKey* key = nullptr;
        for (const TInfoKey& k : InfoKeys)
            if (it.key() == k.Key) key = &k;
        if (!key) Fail(KeyText("project." + it.key(), "nepoznat ključ"));
        if (!it->is_string()) Fail(KeyText(std::string("project.") + key->Key, "očekuje se tekst"));
        info.*(key->Text) = it->get<std::string>();
    }
    if (!info.Phase.empty() && PhaseName(info.Phase).empty()) {
        std::string ids;
        for (const TProjectPhase& p : ProjectPhases)
            ids += std::string(ids.empty() ? "" : ", ") + "\"" + p.Id + "\"";
        Fail(KeyText("project.phase", "očekuje se " + ids + " ili prazan tekst"));
    }
    return info;
}

// The element designation of a member object as written, for its messages.
std::string ElementOf(const ojson& Member) {
    if (!Member.is_object()) return {};
    const auto it = Member.find("element");
    return it != Member.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

bool TProjectInfo::Empty() const {
    for (const TInfoKey& k : InfoKeys)
        if (!(this->*(k.Text)).empty()) return false;
    return true;
}

std::string PhaseName(const std::string& Id) {
    for (const TProjectPhase& p : ProjectPhases)
        if (Id == p.Id) return p.Name;
    return {};
}

std::string MemberPrefix(std::size_t Index, const std::string& Element) {
    std::string p = "Element " + std::to_string(Index + 1);
    if (!Element.empty()) p += " (" + Element + ")";
    return p + ": ";
}

// As IsProject on the parsed text, but nothing below the top level is kept:
// telling a project from an array of many cases does not hold the whole file
// as parsed values.
bool IsProjectText(const std::string& Json) {
    bool object = false, members = false, format = false, formatNext = false;
    const ojson::parser_callback_t look = [&](int Depth, ojson::parse_event_t Event, ojson& Parsed) {
        using E = ojson::parse_event_t;
        if (Depth == 0 && Event == E::object_start) object = true;
        if (Depth == 1 && Event == E::key) {
            const std::string& key = Parsed.get_ref<const std::string&>();
            members = members || key == "members";
            formatNext = key == "format";
        }
        if (Depth >= 1 && (Event == E::value || Event == E::object_end || Event == E::array_end)) {
            if (Depth == 1 && formatNext) {
                // The last "format" counts, as the last value of a repeated key does.
                format = Parsed.is_string() && Parsed.get_ref<const std::string&>() == ProjectFormatName;
                formatNext = false;
            }
            return false;
        }
        return true;
    };
    const ojson doc = ojson::parse(Json, look, false);
    return !doc.is_discarded() && object && (format || members);
}

TProject ReadProjectText(const std::string& Json) {
    const ojson doc = Parse(Json);
    TProject project;
    if (!IsProject(doc)) {
        // A case file: the case reader's own messages.
        if (!doc.is_object()) Fail("Datoteka projekta mora biti JSON objekt.");
        if (IsConnectionText(Json)) {
            project.Connections.push_back(ReadConnectionText(Json));
            project.FromCase = true;
            return project;
        }
        bool isArray = false;
        project.Members.push_back(ReadCaseFile(Json, isArray).front().Texts);
        project.FromCase = true;
        return project;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "format" && it.key() != "version" && it.key() != "project" &&
            it.key() != "members")
            Fail(KeyText(it.key(), "nepoznat ključ"));
    CheckProjectFormat(doc);
    if (auto it = doc.find("project"); it != doc.end()) project.Info = ReadInfo(*it);
    const auto members = doc.find("members");
    if (members == doc.end()) Fail("Projekt nema elemenata.");
    if (!members->is_array()) Fail(KeyText("members", "očekuje se niz elemenata"));
    for (std::size_t i = 0; i < members->size(); ++i) {
        const ojson& m = (*members)[i];
        if (!m.is_object())
            Fail(MemberPrefix(i, {}) + "element mora biti JSON objekt s ključevima polja.");
        try {
            const std::string text = m.dump();
            if (IsConnectionText(text)) {
                project.Connections.push_back(ReadConnectionText(text));
                continue;
            }
            bool isArray = false;
            project.Members.push_back(ReadCaseFile(text, isArray).front().Texts);
        } catch (const EError& e) {
            Fail(MemberPrefix(i, ElementOf(m)) + e.what());
        }
    }
    if (project.Members.empty()) Fail("Projekt nema elemenata.");
    return project;
}

std::vector<TTimberInput> ValidateProject(const TProject& Project) {
    std::vector<TTimberInput> inputs(Project.Members.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const TInputTexts& t = Project.Members[i];
        try {
            ReadInputTexts(t, inputs[i]);
        } catch (const ENumberError& e) {
            Fail(MemberPrefix(i, t.Element) + KeyText(NumRow(e.Field).Key, e.what()));
        } catch (const EError& e) {
            Fail(MemberPrefix(i, t.Element) + e.what());
        }
    }
    return inputs;
}

std::string WriteProjectText(const TProject& Project) {
    ojson o;
    o["format"] = ProjectFormatName;
    o["version"] = ProjectFormatVersion;
    ojson info = ojson::object();
    for (const TInfoKey& k : InfoKeys)
        if (k.Always || !(Project.Info.*(k.Text)).empty()) info[k.Key] = Project.Info.*(k.Text);
    o["project"] = info;
    ojson members = ojson::array();
    for (const TInputTexts& t : Project.Members) members.push_back(ojson::parse(WriteCaseText(t)));
    for (const TConnectionInput& c : Project.Connections) members.push_back(ojson::parse(WriteConnectionText(c)));
    o["members"] = members;
    return o.dump(2, ' ', false, ojson::error_handler_t::replace) + "\n";
}
