// lamvera-report: the window's check, report, figures and Word document from
// the command line, for one case or a list of cases in a JSON file.
#include <QDir>
#include <QGuiApplication>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "calc/Loads.h"
#include "calc/SectionSearch.h"
#include "canvas/AtomicFile.h"
#include "cli/ConnectionCli.h"
#include "canvas/FigureImage.h"
#include "canvas/QtFonts.h"
#include "input/CaseList.h"
#include "input/ConnectionFile.h"
#include "input/LoadTransfer.h"
#include "input/ProjectFile.h"
#include "tools/CaseJson.h"
#include "tools/ConnectionJson.h"
#include "tools/ProgramIo.h"
#include "tools/ProjectSummary.h"
#include "input/Plausibility.h"
#include "draw/TimberDraw.h"
#include "markup/MarkupUtil.h"
#include "markup/ReportLines.h"
#include "input/ReportText.h"
#include "word/PdfExport.h"
#include "word/ProjectReport.h"
#include "word/TempFolder.h"
#include "word/WordExport.h"
#include "word/WordTables.h"

namespace {

// The first two carry the verdict and are returned after the output has been flushed without
// error. ExitError covers everything else: bad arguments, exceptions, a fatal Qt message and
// Terminate.
constexpr int ExitPass = 0;
constexpr int ExitFail = 1;
constexpr int ExitError = 2;

// Standard error carries only the tool's own messages: Qt's informational
// warnings (for instance about the runtime folder) are dropped. A fatal one
// (no platform plugin) ends the tool with the error status, not an abort.
void QuietQtMessages(QtMsgType Type, const QMessageLogContext&, const QString& Msg) {
    if (Type == QtCriticalMsg || Type == QtFatalMsg) std::cerr << Msg.toStdString() << std::endl;
    // Qt aborts the process when a handler returns from a fatal message, so the exit has to happen
    // here. _Exit skips destructors and exit handlers, which could otherwise run on a half-built
    // application.
    if (Type == QtFatalMsg) std::_Exit(ExitError);
}

// What ParseArgs collected. An empty path means that the output was not asked for. Docx, Pdf and
// SaveCase name a file for a single case or a project, and a folder when the input is an array.
struct TOptions {
    std::string Input;
    std::string Docx;
    std::string Pdf;
    std::string Figures;
    std::string SaveCase;
    std::string Csv;
    std::size_t Member = 0; // --member N: N from 1; 0 none
    bool Json = false;
    bool Help = false;
    bool Size = false; // --size: the smallest catalogue section first
    // Filled by --keep-width and --max-h, which ParseArgs refuses without --size.
    TSectionOptions SizeOptions;
};

void PrintHelp() {
    std::cout << "Upotreba: lamvera-report [--docx DATOTEKA] [--pdf DATOTEKA] [--figures MAPA]\n"
                 "                       [--save-case DATOTEKA] [--json]\n"
                 "                       [--size [--keep-width] [--max-h MM]] slučaj.json | -\n"
                 "       lamvera-report [--docx DATOTEKA] [--pdf DATOTEKA] [--csv DATOTEKA]\n"
                 "                       [--json] [--save-case DATOTEKA] projekt.json\n"
                 "       lamvera-report --member N [mogućnosti jednog slučaja] projekt.json\n\n"
                 "Provjerava drveni presjek prema HRN EN 1995-1-1 kao prozor programa Lamvera.\n"
                 "Ulaz je JSON objekt (jedan slučaj) ili niz objekata (više slučajeva);\n"
                 "ključ koji nedostaje ima zadanu vrijednost prozora, {} je zadani primjer.\n"
                 "Brojevi kao JSON brojevi ili tekst kao u prozoru (\"0,67\" ili \"0.67\").\n"
                 "Projekt ({\"format\": \"lamvera-project\", \"project\": {...}, \"members\": [...]})\n"
                 "daje tablicu rezultata svih elemenata; --docx i --pdf pišu jedan dokument\n"
                 "projekta (naslovnica, sadržaj, tablica rezultata, svaki element kao poglavlje).\n\n"
                 "  --docx DATOTEKA  Word izvještaj (za niz: mapa, jedan dokument po slučaju)\n"
                 "  --pdf DATOTEKA   izvještaj kao PDF, bez programa za obradu teksta\n"
                 "                   (za niz: mapa, jedan PDF po slučaju)\n"
                 "  --figures MAPA   slike izvještaja kao slika_N.png i slika_N.emf\n"
                 "  --save-case DATOTEKA\n"
                 "                   cijeli slučaj kako ga sprema prozor: svi ključevi, brojevi kao\n"
                 "                   tekst polja (za niz: mapa, jedna datoteka po slučaju)\n"
                 "  --json           provjere, eta_max i (uz požar i opterećenja) eta_max_fire,\n"
                 "                   kombinacije i progibi kao JSON umjesto teksta; uz\n"
                 "                   neuobičajene vrijednosti i popis \"warnings\"\n"
                 "  --size           najmanji presjek iz kataloga koji zadovoljava, zatim\n"
                 "                   izvještaj za taj presjek (mijenjaju se samo b i h)\n"
                 "  --keep-width     uz --size: zadržava širinu b i traži samo visinu\n"
                 "  --max-h MM       uz --size: najveća visina h u mm\n"
                 "  --csv DATOTEKA   uz projekt: tablica rezultata kao CSV (UTF-8, odvojeno s ;)\n"
                 "  --member N       N-ti element projekta (ili slučaj niza, od 1) kao jedan\n"
                 "                   slučaj: izvještaj, --docx, --pdf, --json, --figures ...\n"
                 "  --help           ova pomoć\n\n"
                 "Uz projekt: --json daje tablicu rezultata i provjere svakog elementa,\n"
                 "--save-case sprema cijeli projekt sa svim ključevima.\n\n"
                 "Izlazni status: 0 svi slučajevi zadovoljavaju, 1 neki ne zadovoljava,\n"
                 "2 neispravan ulaz ili greška pri pisanju. Neuobičajene ali dopuštene\n"
                 "vrijednosti (npr. k_mod > 1,1) daju upozorenje na standardnoj greški;\n"
                 "izvještaj i izlazni status ostaju isti.\n\nKljučevi:\n";
    for (const TCaseKey& k : CaseKeys())
        std::cout << "  " << PadText(k.Key, 15, true) << k.Meaning << "\n";
    std::cout << "\nSpoj (slučaj ili element projekta s \"kind\": \"connection\"), ključevi:\n";
    for (const TCaseKey& k : ConnectionKeys())
        std::cout << "  " << PadText(k.Key, 15, true) << k.Meaning << "\n";
}

// Returns false for anything it can't accept, and Main answers with one general message. An option
// that lacks its value fails the i + 1 < argc test, matches no later branch because of its dash,
// and is refused at the end. A repeated option keeps its last value, but a second input is an
// error.
bool ParseArgs(const std::vector<std::string>& Args, TOptions& O) {
    const std::size_t argc = Args.size();
    // Starts at 1 because the first argument is the program name.
    for (std::size_t i = 1; i < argc; ++i) {
        const std::string& a = Args[i];
        if (a == "--help" || a == "-h") {
            O.Help = true;
        } else if (a == "--json") {
            O.Json = true;
        } else if (a == "--size") {
            O.Size = true;
        } else if (a == "--keep-width") {
            O.SizeOptions.KeepWidth = true;
        } else if (a == "--max-h" && i + 1 < argc) {
            if (!ParseNumberText(Args[++i], O.SizeOptions.MaxH)) return false;
            O.SizeOptions.LimitH = true;
        } else if ((a == "--docx" || a == "--figures") && i + 1 < argc) {
            (a == "--docx" ? O.Docx : O.Figures) = Args[++i];
        } else if (a == "--pdf" && i + 1 < argc) {
            O.Pdf = Args[++i];
        } else if (a == "--save-case" && i + 1 < argc) {
            O.SaveCase = Args[++i];
        } else if (a == "--csv" && i + 1 < argc) {
            O.Csv = Args[++i];
        } else if (a == "--member" && i + 1 < argc) {
            const std::string n = Args[++i];
            // stoul alone would accept a sign, leading spaces or trailing text such as "3abc", so
            // the text must be digits throughout. Nine digits at most, up to 999999999, also fit a
            // 32-bit unsigned long, so the conversion can't overflow.
            if (n.empty() || n.size() > 9 || n.find_first_not_of("0123456789") != std::string::npos) return false;
            O.Member = std::stoul(n);
            // Zero is refused because the field uses it for "no member chosen", and PickMember
            // subtracts 1 from an unsigned number.
            if (O.Member == 0) return false;
        } else if (a == "-" || (!a.empty() && a[0] != '-')) {
            if (!O.Input.empty()) return false;
            O.Input = a;
        } else {
            return false;
        }
    }
    // Checked after the loop so that --max-h may stand before --size on the command line.
    if (!O.Size && (O.SizeOptions.KeepWidth || O.SizeOptions.LimitH)) return false;
    return O.Help || !O.Input.empty();
}

std::string ReadAll(const std::string& Path) {
    if (Path == "-") {
        return std::string(std::istreambuf_iterator<char>(std::cin), {});
    }
    std::ifstream f(Utf8Path(Path), std::ios::binary);
    if (!f) throw EError("Nije moguće pročitati datoteku: " + Path);
    // A regular file in one piece of its own size (a large array of cases is
    // then held once, not in a buffer grown to twice its size); anything
    // else as it comes.
    std::error_code ec;
    const auto size = std::filesystem::is_regular_file(Utf8Path(Path), ec)
                          ? std::filesystem::file_size(Utf8Path(Path), ec)
                          : std::uintmax_t{0};
    std::string text;
    if (!ec && size > 0) {
        text.resize(static_cast<std::size_t>(size));
        f.read(text.data(), static_cast<std::streamsize>(size));
        text.resize(static_cast<std::size_t>(f.gcount()));
        if (f.bad()) throw EError("Nije moguće pročitati datoteku: " + Path);
    }
    text.append(std::istreambuf_iterator<char>(f), {}); // whatever the file grew by, or all of a pipe
    return text;
}

// File name of one case without its extension, built from its number from 1 and its element name.
// Index 0 gives "001" and index 1233 gives "1234". The number keeps two cases with the same
// element name from overwriting each other, and the padding keeps up to 999 files in order when
// sorted by name.
std::string CaseStem(std::size_t Index, const std::string& Element) {
    std::string n = std::to_string(Index + 1);
    if (n.size() < 3) n.insert(0, 3 - n.size(), '0');
    const std::string e = SafeFileStem(Element);
    return e.empty() ? n : n + "_" + e;
}

// Writes Bytes to Path atomically: a temporary file beside it, then renamed.
void SaveText(const std::string& Path, const std::string& Bytes) {
    WriteFileAtomically(Path, Bytes, "Nije moguće spremiti datoteku: " + Path);
}

// The file of one case for an output option: the option's file itself, or
// for an array a file named by the case in the option's folder.
std::string CaseTarget(const std::string& Option, bool IsArray, std::size_t Index,
                       const std::string& Element, const char* Extension) {
    return IsArray ? Option + "/" + CaseStem(Index, Element) + Extension : Option;
}

// Every file a run is to write, checked before anything is written: none may
// be the input file, a folder, a device or a FIFO (OutputTargetProblem).
void CheckTargets(const std::vector<std::string>& Targets, const std::string& Input) {
    std::vector<std::string> inputs;
    if (Input != "-") inputs.push_back(Input);
    for (const std::string& target : Targets) {
        if (target.empty()) continue;
        const std::string problem = OutputTargetProblem(target, inputs);
        if (!problem.empty())
            throw EError("Nije moguće spremiti datoteku: " + target + "\r\n" + problem);
    }
}

void EnsureDir(const std::string& Dir) {
    std::error_code ec;
    // The error code is there to stop the call from throwing and is not read. The test below
    // decides instead, so a folder that already exists is fine, while a file of that name gives
    // the tool's own message.
    std::filesystem::create_directories(Utf8Path(Dir), ec);
    if (!std::filesystem::is_directory(Utf8Path(Dir))) throw EError("Nije moguće napraviti mapu: " + Dir);
}

// The figures the report places, each as slika_N.png (screen) and slika_N.emf (report).
void WriteFigures(const TReport& Lines, const TTimberInput& In, const TTimberRes& Res,
                  const std::string& Dir, const std::string& Input) {
    EnsureDir(Dir);
    std::set<int> done;
    for (const std::string& line : Lines) {
        if (LineKind(line) != "PI") continue;
        int n = -1;
        if (!ReadFigureNumber(LineText(line), n) || !IsFigureNumber(n) || !done.insert(n).second)
            continue;
        const std::string stem = Dir + "/slika_" + std::to_string(n);
        CheckTargets({stem + ".png", stem + ".emf"}, Input);
        SaveImageAtomically(RenderFigureImage(n, In, Res), stem + ".png", "PNG",
                            "Nije moguće zapisati sliku: " + stem + ".png");
        SaveFigureMetafileAtomically(n, TMemberFigures(In, Res), stem + ".emf");
    }
}

// The outcome of --size: the chosen section (or the least utilised one) and
// how many sections were tried.
nlohmann::json SizeJson(const TSectionSearch& S) {
    const TSectionCandidate& c = S.Best;
    // Catalogue sizes are whole millimetres and print as such; a kept width may not be.
    auto mm = [](double v) -> nlohmann::json {
        // A whole double would print as 240.0; as an integer it prints as 240, while 117.5 stays
        // as it is. The limit of 1e15 keeps the cast inside the 64-bit range and inside the whole
        // numbers a double holds exactly.
        if (v == std::floor(v) && std::fabs(v) < 1e15) return static_cast<std::int64_t>(v);
        return v;
    };
    // The governing keys start as null and are replaced below when the candidate has checks, so a
    // consumer finds the same set of keys in either case.
    nlohmann::json j = {{"b", mm(c.B)},
                        {"h", mm(c.H)},
                        {"eta_max", c.EtaMax},
                        {"pass", S.Found},
                        {"governing_point", nullptr},
                        {"governing_title", nullptr},
                        {"governing_clause", nullptr},
                        {"candidates", S.Candidates}};
    if (c.HasChecks) {
        j["governing_point"] = c.Governing.Point;
        j["governing_title"] = MarkupToPlain(c.Governing.Title);
        j["governing_clause"] = c.Governing.Clause;
    }
    return j;
}

// A project: the summary of every member (text or, with --json, JSON with
// every member's checks), the project document, the CSV; exit status by the
// verdicts of all members.
int RunProject(const TOptions& O, const TProject& project) {
    if (O.Size || !O.Figures.empty())
        throw EError("Uz projekt --size i --figures traže --member N.");
    // Every member is read and validated before anything is calculated or written.
    const std::vector<TTimberInput> inputs = ValidateProject(project);
    CheckTargets({O.Docx, O.Pdf, O.Csv, O.SaveCase}, O.Input);
    std::vector<std::vector<TPlausibilityWarning>> warnings;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        warnings.push_back(PlausibilityWarnings(inputs[i]));
        for (const TPlausibilityWarning& w : warnings.back())
            std::cerr << MemberPrefix(i, inputs[i].Element) << w.Text << "\n";
    }

    std::vector<TMemberSummary> summary;
    nlohmann::json members = nlohmann::json::array();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        TTimberRes res;
        // A member whose result is not finite is refused as one with an
        // input error is: named, and nothing written.
        try {
            EvaluateTimber(inputs[i], res);
        } catch (const EError& e) {
            throw EError(MemberPrefix(i, inputs[i].Element) + e.what());
        }
        summary.push_back(SummarizeMember(i, inputs[i], res));
        if (O.Json) {
            nlohmann::json j = CaseJson(inputs[i], res);
            if (!warnings[i].empty()) {
                nlohmann::json list = nlohmann::json::array();
                for (const TPlausibilityWarning& w : warnings[i]) list.push_back(w.Text);
                j["warnings"] = list;
            }
            members.push_back(j);
        }
    }
    // The connections, numbered after the members.
    for (std::size_t k = 0; k < project.Connections.size(); ++k) {
        TConnectionRes res;
        EvaluateConnection(project.Connections[k], res);
        summary.push_back(SummarizeConnection(inputs.size() + k + 1, project.Connections[k], res));
        if (O.Json) members.push_back(ConnectionJson(project.Connections[k], res));
    }
    // The .docx's contents take their pages from the PDF's layout: one layout for both.
    ExportProjectToFiles(project.Info, inputs, project.Connections, O.Docx, O.Pdf);
    if (!O.Csv.empty()) SaveText(O.Csv, SummaryCsv(summary));
    if (!O.SaveCase.empty()) SaveText(O.SaveCase, WriteProjectText(project));

    const nlohmann::json j = SummaryJson(project.Info, summary);
    if (O.Json) {
        nlohmann::json out = {{"project", j["project"]}, {"summary", j["members"]},
                              {"members", members}, {"pass", j["pass"]}};
        std::cout << out.dump(2) << "\n";
    } else {
        for (const std::string& l : SummaryTextLines(summary)) std::cout << l << "\n";
    }
    std::cout.flush();
    if (!std::cout) throw EError("Greška pri pisanju izlaza.");
    return j["pass"].get<bool>() ? ExitPass : ExitFail;
}

// The cases of a case file, read and validated (ReadCaseList).
TCaseList ReadCases(TInputFile& Input) {
    bool isArray = false;
    std::vector<TCase> cases = Input.ReadCases(isArray);
    return ValidatedCaseList(std::move(cases), isArray);
}

// --member N: the N-th member of a project (when Project is given, the
// project of Input), or case of an array, as a file of one case.
TCaseList PickMember(const TProject* Project, TInputFile& Input, std::size_t Member) {
    TCaseList list;
    std::string element;
    if (Project) {
        const TProject& project = *Project;
        if (Member > project.Members.size())
            throw EError("Projekt nema element " + std::to_string(Member) + " (elemenata: " +
                         std::to_string(project.Members.size() + project.Connections.size()) + ").");
        list.Cases.push_back({project.Members[Member - 1]});
        element = project.Members[Member - 1].Element;
    } else {
        TCaseList all = ReadCases(Input);
        if (Member > all.Cases.size())
            throw EError("Datoteka nema slučaj " + std::to_string(Member) + " (slučajeva: " +
                         std::to_string(all.Cases.size()) + ").");
        list.Cases.push_back(all.Cases[Member - 1]);
        list.Inputs.push_back(all.Inputs[Member - 1]);
        return list;
    }
    list.Inputs.resize(1);
    // A member that takes loads from others' supports is read with the
    // project, its sources first.
    if (TLoadTransfer(Project->Members).Any()) {
        list.Inputs[0] = ValidateProject(*Project).at(Member - 1);
        return list;
    }
    try {
        ReadInputTexts(list.Cases[0].Texts, list.Inputs[0]);
    } catch (const EError& e) {
        throw EError(MemberPrefix(Member - 1, element) + e.what());
    }
    return list;
}

// The JSON of one case: its checks (or, with --size, the search's outcome),
// and its warnings when it has any, so that the output of a plausible case
// stays as it was.
nlohmann::json CaseOutput(const TOptions& O, const TTimberInput& In, const TTimberRes& Res,
                          const TSectionSearch* Size, const std::vector<TPlausibilityWarning>& Warnings) {
    nlohmann::json j = O.Size ? SizeJson(*Size) : CaseJson(In, Res);
    if (!Warnings.empty()) {
        nlohmann::json list = nlohmann::json::array();
        for (const TPlausibilityWarning& w : Warnings) list.push_back(w.Text);
        j["warnings"] = list;
    }
    return j;
}

// The line of one case of an array in the text output.
void PrintCaseLine(std::size_t Index, const TTimberInput& In, const TTimberRes& Res) {
    std::cout << PadText(std::to_string(Index + 1), 4, false) << "  "
              << PadText(In.Element.empty() ? "-" : In.Element, 24, true)
              << "  eta_max = " << PadText(FixStr(Res.EtaMax, 3), 6, false) << "   "
              << (SectionPasses(Res) ? "PRESJEK ZADOVOLJAVA" : "PRESJEK NE ZADOVOLJAVA") << "\n";
}

// One element of a JSON array as dump(2) writes it inside the array: every
// line indented by two more spaces (a JSON text holds no line break inside a
// string).
std::string ArrayElementText(const nlohmann::json& J) {
    const std::string text = J.dump(2);
    std::string out = "  ";
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        out += c;
        if (c == '\n') out += "  ";
    }
    return out;
}

// An array of cases that writes no files (the text or --json): every case is
// validated first, then the warnings of all go to standard error, then each
// case is read again, calculated and printed on its own, so that the memory
// does not grow with the number of cases. The output is the same as when all
// are held at once. Nothing when the text is not an array.
std::optional<int> RunCaseStream(const TOptions& O, const std::string& Text) {
    const TCaseWalk warn = [](std::size_t Index, const TCase&, const TTimberInput& In) {
        for (const TPlausibilityWarning& w : PlausibilityWarnings(In))
            std::cerr << CasePrefix(true, Index) << w.Text << "\n";
    };
    bool allPass = true;
    const TCaseWalk report = [&](std::size_t Index, const TCase&, const TTimberInput& In) {
        TTimberRes res;
        TReport lines;
        CalculateTimber(In, res, lines);
        allPass = allPass && SectionPasses(res);
        if (O.Json)
            std::cout << (Index == 0 ? "[\n" : ",\n")
                      << ArrayElementText(CaseOutput(O, In, res, nullptr, PlausibilityWarnings(In)));
        else
            PrintCaseLine(Index, In, res);
    };
    if (!ForEachCase(Text, {warn, report})) return std::nullopt;
    if (O.Json) std::cout << "\n]\n";
    std::cout.flush();
    if (!std::cout) throw EError("Greška pri pisanju izlaza.");
    return allPass ? ExitPass : ExitFail;
}

int Run(const TOptions& O) {
    const std::string text = ReadAll(O.Input);
    TInputFile input(text);
    if (!O.Member && input.IsProject()) return RunProject(O, input.ReadProject());
    if (!O.Member && input.IsConnection()) {
        if (O.Size || !O.Csv.empty()) throw EError("Uz spoj --size i --csv nisu mogući.");
        const bool pass = RunConnectionCase(text, {O.Docx, O.Pdf, O.SaveCase, O.Figures, O.Json});
        std::cout.flush();
        if (!std::cout) throw EError("Greška pri pisanju izlaza.");
        return pass ? ExitPass : ExitFail;
    }
    if (!O.Csv.empty()) throw EError("--csv je moguć samo uz projekt.");
    if (!O.Member && !O.Size && O.Docx.empty() && O.Pdf.empty() && O.SaveCase.empty() && O.Figures.empty())
        if (const std::optional<int> status = RunCaseStream(O, text)) return *status;
    // Every case is read and validated before anything is calculated or written.
    std::optional<TProject> project;
    if (O.Member && input.IsProject()) {
        project = input.ReadProject();
        // --member N of a connection: the connection as a case of its own.
        const std::size_t members = project->Members.size();
        if (O.Member > members && O.Member <= members + project->Connections.size()) {
            if (O.Size) throw EError("Uz spoj --size nije moguć.");
            const std::string one = WriteConnectionText(project->Connections[O.Member - members - 1]);
            const bool pass = RunConnectionCase(one, {O.Docx, O.Pdf, O.SaveCase, O.Figures, O.Json});
            std::cout.flush();
            if (!std::cout) throw EError("Greška pri pisanju izlaza.");
            return pass ? ExitPass : ExitFail;
        }
    }
    TCaseList list = O.Member ? PickMember(project ? &*project : nullptr, input, O.Member) : ReadCases(input);
    const bool isArray = list.IsArray;
    std::vector<TTimberInput>& inputs = list.Inputs;
    std::vector<std::string> targets;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        for (const auto& [option, extension] :
             {std::pair{&O.Docx, ".docx"}, std::pair{&O.Pdf, ".pdf"}, std::pair{&O.SaveCase, ".json"}})
            if (!option->empty())
                targets.push_back(CaseTarget(*option, isArray, i, inputs[i].Element, extension));
    CheckTargets(targets, O.Input);

    // --size: each case takes the b and h of its chosen section.
    std::vector<TSectionSearch> sizes;
    if (O.Size) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            sizes.push_back(SearchSection(inputs[i], O.SizeOptions));
            if (sizes.back().Candidates == 0) {
                const std::string msg = SectionSearchText(sizes.back());
                throw EError(CasePrefix(isArray, i) + msg);
            }
            inputs[i].B = sizes.back().Best.B;
            inputs[i].H = sizes.back().Best.H;
        }
    }

    // Values the rules accept but that look wrong: one line each on standard
    // error and, with --json, a "warnings" list of the case. The report and
    // the exit status do not change.
    std::vector<std::vector<TPlausibilityWarning>> warnings;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        warnings.push_back(PlausibilityWarnings(inputs[i]));
        for (const TPlausibilityWarning& w : warnings.back())
            std::cerr << CasePrefix(isArray, i) << w.Text << "\n";
    }

    bool allPass = true;
    nlohmann::json jsonOut = nlohmann::json::array();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const TTimberInput& in = inputs[i];
        TTimberRes res;
        TReport lines;
        try {
            CalculateTimber(in, res, lines);
        } catch (const EError& e) {
            throw EError(CasePrefix(isArray, i) + e.what());
        }
        allPass = allPass && SectionPasses(res);

        if (!O.Docx.empty()) {
            if (isArray) EnsureDir(O.Docx);
            ExportToDocxFile(lines, in, res, CaseTarget(O.Docx, isArray, i, in.Element, ".docx"));
        }
        if (!O.Pdf.empty()) {
            if (isArray) EnsureDir(O.Pdf);
            ExportToPdfFile(lines, in, res, CaseTarget(O.Pdf, isArray, i, in.Element, ".pdf"));
        }
        if (!O.SaveCase.empty()) {
            if (isArray) EnsureDir(O.SaveCase);
            SaveText(CaseTarget(O.SaveCase, isArray, i, in.Element, ".json"),
                     WriteCaseText(list.Cases[i].Texts));
        }
        if (!O.Figures.empty())
            WriteFigures(lines, in, res, CaseTarget(O.Figures, isArray, i, in.Element, ""), O.Input);

        if (O.Json) {
            jsonOut.push_back(CaseOutput(O, in, res, O.Size ? &sizes[i] : nullptr, warnings[i]));
        } else if (isArray && O.Size) {
            std::cout << PadText(std::to_string(i + 1), 4, false) << "  "
                      << PadText(in.Element.empty() ? "-" : in.Element, 24, true) << "  "
                      << SectionSearchText(sizes[i]) << "\n";
        } else if (isArray) {
            PrintCaseLine(i, in, res);
        } else {
            if (O.Size) std::cout << SectionSearchText(sizes[i]) << "\n\n";
            for (const std::string& l : ReportMemoLines(lines))
                std::cout << l << "\n";
            std::cout << "\n";
            for (const std::string& l : ResultListLines(res))
                std::cout << l << "\n";
        }
    }
    if (O.Json) std::cout << (isArray ? jsonOut : jsonOut[0]).dump(2) << "\n";
    std::cout.flush();
    if (!std::cout) throw EError("Greška pri pisanju izlaza.");
    return allPass ? ExitPass : ExitFail;
}

// The last resort for an exception that escaped where none may pass: still a
// message and the error status, never an abort.
[[noreturn]] void Terminate() {
    // Plain C output is used because the state of the program is unknown here. stderr is
    // unbuffered, so the text is out before _Exit, which flushes nothing.
    std::fputs("Neočekivana greška programa.\n", stderr);
    std::_Exit(ExitError);
}

int Main(int argc, char** argv) {
    TOptions opts;
    if (!ParseArgs(Utf8Arguments(argc, argv), opts)) {
        std::cerr << "Neispravni argumenti. Pokrenite lamvera-report --help.\n";
        return ExitError;
    }
    if (opts.Help) {
        PrintHelp();
        return ExitPass;
    }
    // Figures and documents are measured with the program's fonts; no window
    // is shown. A run that writes neither (the text, --json, --size, --csv,
    // --save-case) starts no GUI application and no font library: starting
    // them would cost more than the calculation.
    qInstallMessageHandler(QuietQtMessages);
    // Figure folders of exports that were killed or crashed.
    RemoveAbandonedExportFolders(UserTempFolder());
    std::optional<QGuiApplication> app;
    if (!opts.Docx.empty() || !opts.Pdf.empty() || !opts.Figures.empty()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(argc, argv);
        setlocale(LC_NUMERIC, "C");
        RegisterProgramFonts();
    }
    SetDecimalSeparator(',');
    return Run(opts);
}

} // namespace

int main(int argc, char** argv) {
    // Set first so that it also covers the setup steps outside the try block below.
    std::set_terminate(Terminate);
    UseBinaryStandardStreams(); // the same bytes on Windows: no CR before each LF
#ifdef SIGXFSZ
    // A file-size limit makes a write fail with an error, which the atomic
    // writes report, instead of killing the process half-way.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // The order of the handlers matters: bad_alloc and filesystem_error derive from std::exception
    // and would lose their own messages if it came first. Each handler prints a message and falls
    // through to the error status at the end.
    try {
        return Main(argc, argv);
    } catch (const EError& e) {
        std::cerr << e.what() << "\n";
    } catch (const std::bad_alloc&) {
        std::cerr << "Nema dovoljno memorije.\n";
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "Greška datotečnog sustava: " << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "Neočekivana greška: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "Neočekivana greška programa.\n";
    }
    return ExitError;
}
