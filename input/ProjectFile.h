// Project files: several members (each a case) and the texts of the report's
// cover in one JSON file:
//   {"format": "lamvera-project", "version": 1,
//    "project": {"name", "building", "client", "author", "date",
//                "number", "firm", "checker", "phase"},
//    "members": [case, case, ...]}
// Each member is written in the saved form of a case file (CaseFile.h). A
// case file read as a project is a project of one member.
#pragma once

#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "calc/Connection.h"
#include "calc/TimberCalc.h"
#include "input/CaseFile.h"

inline constexpr const char* ProjectFormatName = "lamvera-project";
inline constexpr int ProjectFormatVersion = 1;

// The cover texts: "naziv", "građevina", "investitor", "projektant", "datum",
// "broj projekta", "tvrtka", "kontrolirao" and the design phase.
struct TProjectInfo {
    std::string Name;
    std::string Building;
    std::string Client;
    std::string Author;
    std::string Date;
    std::string Number;
    std::string Firm;
    std::string Checker;
    std::string Phase; // a ProjectPhases identifier, or empty

    bool Empty() const;
    bool operator==(const TProjectInfo&) const = default;
};

// The design phases: the identifier in the file and the name in the document.
struct TProjectPhase {
    const char* Id;
    const char* Name;
};
inline constexpr TProjectPhase ProjectPhases[] = {
    {"preliminary", "idejni projekt"},
    {"main", "glavni projekt"},
    {"detailed", "izvedbeni projekt"},
};
// The name of the phase Id ("glavni projekt"); empty for an empty or unknown Id.
std::string PhaseName(const std::string& Id);

// One project text: its key in the file and its field. The first five are
// written always, the rest only when not empty (older files keep their bytes).
struct TInfoKey {
    const char* Key;
    std::string TProjectInfo::*Text;
    bool Always;
};
inline constexpr TInfoKey InfoKeys[] = {
    {"name", &TProjectInfo::Name, true},         {"building", &TProjectInfo::Building, true},
    {"client", &TProjectInfo::Client, true},     {"author", &TProjectInfo::Author, true},
    {"date", &TProjectInfo::Date, true},         {"number", &TProjectInfo::Number, false},
    {"firm", &TProjectInfo::Firm, false},        {"checker", &TProjectInfo::Checker, false},
    {"phase", &TProjectInfo::Phase, false},
};

struct TProject {
    TProjectInfo Info;
    std::vector<TInputTexts> Members; // field texts of each member, in order
    // The elements with "kind": "connection", in order; they are numbered
    // after the members and saved after them (input/ConnectionFile.h).
    std::vector<TConnectionInput> Connections;
    bool FromCase = false;            // read from a case file (one member, no project texts)
};

// "Element N (oznaka): " (N from 1; without the parentheses when the member
// has no element designation) before a message about the member at Index.
std::string MemberPrefix(std::size_t Index, const std::string& Element);

// Whether Json is a project file rather than a case file or an array of
// cases: an object with "format": "lamvera-project" or a "members" key. Text
// that is not JSON is not a project.
bool IsProjectText(const std::string& Json);

// Reads a project file, or a case file (one object) as a project of one
// member. Raises EError for text that is not JSON, a "format" that is neither
// a project's nor a case's, a "version" newer than this program's, an unknown
// key, a project text that is not a string, a "phase" that is not one of
// ProjectPhases' identifiers, and a member that the case reader
// refuses; a member's message starts with its MemberPrefix and names the key.
// Also refused: a NUL byte, a key given twice in one object (naming the key
// and its line) and a project with no members ("Projekt nema elemenata.").
TProject ReadProjectText(const std::string& Json);

// A file's text parsed once, for telling what it holds and reading it from
// that parse: each answer and each message is the one of the function named
// for the same text. The elements of an array at the top are dropped as soon
// as they are parsed, so that an array of many cases is never held whole
// (ReadCaseArray reads it). Json must outlive the object. Reading lets the
// parse go (its memory is not held beside what was read): read once.
class TInputFile {
public:
    explicit TInputFile(const std::string& Json);
    ~TInputFile();
    bool IsProject() const { return Project; }       // IsProjectText
    bool IsConnection() const { return Connection; } // IsConnectionText
    TProject ReadProject();                          // ReadProjectText, for a project
    // ReadCaseFile: one case object from the parse, anything else from Json.
    std::vector<TCase> ReadCases(bool& IsArray);

private:
    const std::string& Json;
    std::unique_ptr<nlohmann::ordered_json> Doc; // discarded when Json is not JSON
    bool Repeated = false;                       // some object has a key twice
    bool Project = false;
    bool Connection = false;
};

// Every member validated with the window's rules, in member order. Raises
// EError for the first invalid member: its MemberPrefix, the key of a field
// that is not a number, and the rule's message. A member that takes loads
// from the supports of others is read after them, with those loads
// (input/LoadTransfer.h), which refuses what it names first; a case file
// read as a project refuses such a load.
std::vector<TTimberInput> ValidateProject(const TProject& Project);

// The project file: "format", "version", "project" with the five texts that
// are always there and the others that are not empty, and
// "members", each member as WriteCaseText writes it. Pretty-printed UTF-8
// ending with a newline. ReadProjectText(WriteProjectText(P)) gives P's
// texts and members back.
std::string WriteProjectText(const TProject& Project);
