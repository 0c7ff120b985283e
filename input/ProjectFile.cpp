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
#include "input/LoadTransfer.h"

namespace {

// Ordered, so that a member handed to the case reader keeps the order of its
// keys (a "q_duration" after "q_category" overrides the category's duration).
using ojson = nlohmann::ordered_json;

// Being [[noreturn]], it lets Parse end in its catch branches without a return value, and lets the
// code after a failed check rely on the condition.
[[noreturn]] void Fail(const std::string& Message) { throw EError(Message); }

// How the project reader names the file in its messages.
constexpr const char* ProjectFileName = "Datoteka projekta";

// A "members" key is enough even when "format" holds something else: the document then counts as a
// project and CheckProjectFormat refuses it. With neither mark, ReadProjectText takes it for a
// case file.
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
        // The parser stores non-negative integers as unsigned, so -1, 1.0 and "1" are refused
        // here, as is 0. A missing version is accepted.
        if (!it->is_number_unsigned() || it->get<std::uint64_t>() == 0)
            Fail(KeyText("version", "neispravna inačica formata " + it->dump()));
        // Compared in 64 bits, since 4294967297 narrowed to a 32-bit int would become 1 and pass.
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
    // A missing or non-string designation gives an empty string, so building the message for a bad
    // member cannot raise an error of its own.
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

namespace {

// A project (or a case object read as one) from its parsed text, which holds
// no key twice.
TProject ReadProjectDoc(const ojson& Doc) {
    TProject project;
    if (!IsProject(Doc)) {
        // A case file: the case reader's own messages.
        if (!Doc.is_object()) Fail("Datoteka projekta mora biti JSON objekt.");
        project.FromCase = true;
        if (IsConnectionObject(Doc))
            project.Connections.push_back(ReadConnectionObject(Doc));
        else
            project.Members.push_back(ReadCaseObject(Doc));
        return project;
    }
    for (auto it = Doc.begin(); it != Doc.end(); ++it)
        if (it.key() != "format" && it.key() != "version" && it.key() != "project" &&
            it.key() != "members")
            Fail(KeyText(it.key(), "nepoznat ključ"));
    CheckProjectFormat(Doc);
    if (auto it = Doc.find("project"); it != Doc.end()) project.Info = ReadInfo(*it);
    const auto members = Doc.find("members");
    if (members == Doc.end()) Fail("Projekt nema elemenata.");
    if (!members->is_array()) Fail(KeyText("members", "očekuje se niz elemenata"));
    for (std::size_t i = 0; i < members->size(); ++i) {
        const ojson& m = (*members)[i];
        if (!m.is_object())
            Fail(MemberPrefix(i, {}) + "element mora biti JSON objekt s ključevima polja.");
        try {
            if (IsConnectionObject(m))
                project.Connections.push_back(ReadConnectionObject(m));
            else
                project.Members.push_back(ReadCaseObject(m));
        } catch (const EError& e) {
            Fail(MemberPrefix(i, ElementOf(m)) + e.what());
        }
    }
    if (project.Members.empty()) Fail("Projekt nema elemenata.");
    return project;
}

// Json parsed for telling a project from a case file or an array of cases:
// the elements of an array at the top are dropped as soon as they are
// parsed, so that an array of many cases is never held whole. Discarded when
// the text is not JSON. Repeated tells whether some object has a key twice.
ojson ParseForKind(const std::string& Json, bool& Repeated) {
    TKeyRepeats repeats;
    bool topArray = false;
    const ojson::parser_callback_t look = [&](int Depth, ojson::parse_event_t Event, ojson& Parsed) {
        using E = ojson::parse_event_t;
        repeats.Note(Event, Parsed);
        if (Depth == 0 && Event == E::array_start) topArray = true;
        return !(topArray && Depth == 1 && (Event == E::value || Event == E::object_end || Event == E::array_end));
    };
    ojson doc = ojson::parse(Json, look, false);
    Repeated = repeats.Found();
    return doc;
}

} // namespace

bool IsProjectText(const std::string& Json) { return TInputFile(Json).IsProject(); }

TProject ReadProjectText(const std::string& Json) {
    return ReadProjectDoc(ParseJsonText<ojson>(Json, ProjectFileName));
}

TInputFile::TInputFile(const std::string& Json) : Json(Json) {
    Doc = std::make_unique<ojson>(ParseForKind(Json, Repeated));
    Project = !Doc->is_discarded() && ::IsProject(*Doc);
    Connection = !Doc->is_discarded() && IsConnectionObject(*Doc);
}

TInputFile::~TInputFile() = default;

TProject TInputFile::ReadProject() {
    const std::unique_ptr<ojson> doc = std::move(Doc);
    if (!Project || !doc) return ReadProjectText(Json);
    // ReadProjectText's refusals of what the parser let through, in its order.
    if (const std::size_t nul = FirstNulByte(Json)) FailNotJson(ProjectFileName, nul);
    if (Repeated) FailRepeatedKey(Json);
    return ReadProjectDoc(*doc);
}

std::vector<TCase> TInputFile::ReadCases(bool& IsArray) {
    const std::unique_ptr<ojson> doc = std::move(Doc);
    if (!doc || doc->is_discarded() || !doc->is_object() || FirstNulByte(Json)) return ReadCaseFile(Json, IsArray);
    // The case reader's refusal of a key twice, then its reading of the object.
    if (Repeated) FailRepeatedKey(Json);
    IsArray = false;
    return {TCase{ReadCaseObject(*doc)}};
}

std::vector<TTimberInput> ValidateProject(const TProject& Project) {
    std::vector<TTimberInput> inputs(Project.Members.size());
    TLoadTransfer transfer(Project.Members, !Project.FromCase);
    for (const std::size_t i : transfer.Order()) {
        const TInputTexts& t = Project.Members[i];
        try {
            transfer.Read(i, inputs);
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
