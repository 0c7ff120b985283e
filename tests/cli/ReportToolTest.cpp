// lamvera-report run as a real process: its text, its errors and exit status,
// its files, compared where it matters with the window's own rendering.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <iterator>
#include <set>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include "input/CaseFile.h"
#include "ui/MainForm.h"
#include "input/ReportText.h"

namespace {

// A text with its bytes as written, NUL bytes included.
template <std::size_t N> std::string Bytes(const char (&Text)[N]) { return std::string(Text, N - 1); }


struct TRun {
    int Exit = -1;
    std::string Out;
    std::string Err;
};

// Runs the tool on Stdin (or on the file Input); with FileLimit, no file of the
// process may grow past that many bytes (RLIMIT_FSIZE), as on a full disk;
// with TempDir, that is its folder for temporary files.
TRun RunTool(const std::string& Stdin, const QStringList& Args = {}, unsigned long FileLimit = 0,
             const QString& Platform = {}, const QString& Input = QStringLiteral("-"),
             const QString& TempDir = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!Platform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), Platform);
    if (!TempDir.isEmpty()) env.insert(QStringLiteral("TMPDIR"), TempDir);
    p.setProcessEnvironment(env);
#ifdef _WIN32
    static_cast<void>(FileLimit);
#else
    if (FileLimit != 0)
        p.setChildProcessModifier([FileLimit] {
            const rlimit r{FileLimit, FileLimit};
            setrlimit(RLIMIT_FSIZE, &r);
        });
#endif
    p.start(QStringLiteral(LAMVERA_REPORT_EXE), Args + QStringList{Input});
    p.write(Stdin.data(), static_cast<qint64>(Stdin.size()));
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    // A crash (an abort) is no exit status at all.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

TEST(ReportTool, DefaultCasePrintsTheWindowsMemoAndList) {
    TFrmMain window;
    window.findChild<QPushButton*>("BtnCalc")->click();
    const auto* list = window.findChild<QListWidget*>("LbResults");
    std::string expected = window.findChild<QPlainTextEdit*>("MemoReport")->toPlainText().toStdString() + "\n\n";
    for (int i = 0; i < list->count(); ++i) expected += list->item(i)->text().toStdString() + "\n";
    ASSERT_GT(list->count(), 3);

    const TRun run = RunTool("{}");
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, expected);
}

TEST(ReportTool, MaterialShorthandActsLikeChoosingTheClass) {
    TRun run = RunTool(R"({"material": "GL28h"})");
    EXPECT_NE(run.Out.find("Materijal: GL28h – lijepljeno lamelirano drvo (HRN EN 14080)"),
              std::string::npos);
    EXPECT_NE(run.Out.find("      gama_M = 1,25\n"), std::string::npos);
    EXPECT_NE(run.Out.find("|  f_m,k  |  28,0  |"), std::string::npos);
    EXPECT_NE(run.Out.find("|  E_0,05  |  10500  |"), std::string::npos);

    // A typed value overrides the table, as typing into the field would.
    run = RunTool(R"({"material": "GL28h", "fmk": 30, "gamma_m": "1,3", "glulam": false})");
    EXPECT_NE(run.Out.find("|  f_m,k  |  30,0  |"), std::string::npos);
    EXPECT_NE(run.Out.find("      gama_M = 1,30\n"), std::string::npos);
    EXPECT_NE(run.Out.find("Materijal: GL28h – puno drvo (HRN EN 338)"), std::string::npos);

    // Service class 3 with instantaneous load gives k_mod 0,90 from the table.
    run = RunTool(R"({"service_class": 3, "load_duration": "trenutno"})");
    EXPECT_NE(run.Out.find("      k_mod = 0,90\n"), std::string::npos);
}

struct TBadCase {
    const char* Name;
    const char* Json;
    const char* Message;
};

// clang-format off
const TBadCase BadCases[] = {
    {"number",         R"({"fmk": "abc"})",                         "Neispravan broj u polju: f_m,k"},
    {"thousands",      R"({"b": "1.000,5"})",                       "Neispravan broj u polju: širina b"},
    {"overflow_text",  R"({"h": "1e400"})",                         "Neispravan broj u polju: visina h"},
    {"rule_size",      R"({"b": 0})",                               "Dimenzije presjeka b i h moraju biti veće od nule."},
    {"rule_factors",   R"({"gamma_m": "0"})",                       "k_mod i gama_M moraju biti veći od nule."},
    {"rule_material",  R"({"fvk": ""})",                            "Sva svojstva materijala moraju biti veća od nule."},
    {"rule_kcr",       R"({"k_cr": "1,01"})",                       "k_cr mora biti u rasponu 0 < k_cr <= 1."},
    {"rule_lt90",      R"({"f_t90d": 5, "l_t90": 0})",              "Za vlak okomito na vlakna zadajte duljinu l_t,90 > 0."},
    {"rule_buckling",  R"({"l_cy": 0})",                            "Za proračun izvijanja zadajte duljine L_c,y i L_c,z > 0."},
    {"rule_ltb",       R"({"ltb": true, "l_ef": 0})",               "Za bočno-torzijsko izvijanje zadajte l_ef > 0."},
    {"unknown_key",    R"({"width": 100})",                         "Ključ \"width\": nepoznat ključ"},
    {"wrong_type",     R"({"buckling": "da"})",                     "Ključ \"buckling\": očekuje se true ili false"},
    {"unknown_class",  R"({"material": "C99"})",                    "Ključ \"material\": nepoznata klasa čvrstoće \"C99\""},
    {"not_json",       R"({"b": )",                                 "Ulazna datoteka nije ispravan JSON (greška kod bajta 7)."},
    {"case_in_array",  R"([{}, {"b": -1}])",                        "Slučaj 2: Dimenzije presjeka b i h moraju biti veće od nule."},
    // Integers out of range are refused, never wrapped into a valid choice.
    {"class_wraps",    R"({"service_class": 4294967297})",          "Ključ \"service_class\": razred uporabe mora biti 1, 2 ili 3"},
    {"class_huge",     R"({"service_class": 18446744073709551615})", "Ključ \"service_class\": razred uporabe mora biti 1, 2 ili 3"},
    {"class_negative", R"({"service_class": -4294967295})",         "Ključ \"service_class\": razred uporabe mora biti 1, 2 ili 3"},
    {"class_fraction", R"({"service_class": 1.5})",                 "Ključ \"service_class\": razred uporabe mora biti 1, 2 ili 3"},
    {"class_zero",     R"({"service_class": 0})",                   "Ključ \"service_class\": razred uporabe mora biti 1, 2 ili 3"},
    {"duration_wraps", R"({"load_duration": 4294967298})",          "Ključ \"load_duration\": očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili trenutno (ili 0 do 4)"},
    {"duration_neg",   R"({"load_duration": -1})",                  "Ključ \"load_duration\": očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili trenutno (ili 0 do 4)"},
    {"duration_huge",  R"({"load_duration": 1e300})",               "Ključ \"load_duration\": očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili trenutno (ili 0 do 4)"},
    {"duration_frac",  R"({"load_duration": 1.5})",                 "Ključ \"load_duration\": očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili trenutno (ili 0 do 4)"},
    // The bearing, fire and loads fields, read and tested only while their box is ticked.
    {"bearing_number", R"({"bearing": true, "l_bearing": "225 mm"})", "Neispravan broj u polju: l (ležaj)"},
    {"bearing_l",      R"({"bearing": true, "l_bearing": 0})",        "Za tlak okomito na vlakna zadajte duljinu dodira l > 0."},
    {"bearing_a",      R"({"bearing": true, "a_bearing": "-0,1"})",   "Udaljenost a od ruba ležaja do kraja elementa mora biti >= 0."},
    {"bearing_l1",     R"({"bearing": true, "l1_bearing": -50})",     "Udaljenost l_1 do susjednog ležaja ili opterećenja mora biti >= 0."},
    {"bearing_fc90k",  R"({"bearing": true, "fc90k": 0})",            "Za tlak okomito na vlakna f_c,90,k mora biti veći od nule."},
    {"bearing_force",  R"({"bearing": true, "f_c90d": "1e400"})",     "Neispravan broj u polju: F_c,90,d"},
    {"support",        R"({"support": "zid"})",                       "Ključ \"support\": očekuje se \"diskretni\" ili \"kontinuirani\""},
    {"fire_time",      R"({"fire": true, "t_fire": 0})",              "Vrijeme požarne otpornosti t mora biti veće od nule."},
    {"fire_number",    R"({"fire": true, "t_fire": "R30"})",          "Neispravan broj u polju: t (požar)"},
    {"fire_eta_high",  R"({"fire": true, "eta_fi": "1,01"})",         "Faktor eta_fi mora biti u rasponu 0 < eta_fi <= 1."},
    {"fire_eta_zero",  R"({"fire": true, "eta_fi": 0})",              "Faktor eta_fi mora biti u rasponu 0 < eta_fi <= 1."},
    {"fire_sides",     R"({"fire": true, "fire_sides": 2})",          "Ključ \"fire_sides\": požaru mogu biti izložene 3 ili 4 strane"},
    {"loads_span",     R"({"loads": true, "g_k": 1, "span": 0})",     "Raspon L mora biti veći od nule."},
    {"loads_uplift",   R"({"loads": true, "g_k": 1, "s_k": -0.5})",   "Opterećenja g_k, q_k i s_k moraju biti >= 0 (djeluju prema dolje; odizanje se zadaje vjetrom w_k < 0)."},
    {"loads_gamma_inf", R"({"loads": true, "g_k": 1, "gamma_g_inf": 0})", "gama_G,inf mora biti veći od nule."},
    {"loads_gamma_inf_number", R"({"loads": true, "g_k": 1, "gamma_g_inf": "x"})", "Neispravan broj u polju: gama_G,inf"},
    {"loads_lef_uplift", R"({"loads": true, "g_k": 1, "ltb": true, "l_ef_uplift": 0})", "Za bočno-torzijsko izvijanje donjeg ruba zadajte l_ef,donji rub > 0."},
    {"loads_gamma",    R"({"loads": true, "g_k": 1, "gamma_q": 0})",  "gama_G i gama_Q moraju biti veći od nule."},
    {"loads_limit",    R"({"loads": true, "g_k": 1, "w_net_limit": "0"})", "Granične vrijednosti progiba L/... moraju imati nazivnik veći od nule."},
    {"loads_empty",    R"({"loads": true})",                          "Zadajte barem jedno opterećenje ili uzdužnu silu."},
    {"loads_e0mean",   R"({"loads": true, "g_k": 1, "e0mean": 0})",   "Za proračun progiba zadajte E_0,mean > 0."},
    {"loads_number",   R"({"loads": true, "g_k": 1, "n_w": "x"})",    "Neispravan broj u polju: N_W,k"},
    {"loads_buckling", R"({"loads": true, "n_s": -10, "l_cz": 0})",   "Za proračun izvijanja zadajte duljine L_c,y i L_c,z > 0."},
    {"category",       R"({"q_category": "F"})",                      "Ključ \"q_category\": očekuje se kategorija A, B, C, D, E ili H"},
    {"duration",       R"({"w_duration": 5})",                        "Ključ \"w_duration\": očekuje se stalno, dugotrajno, srednjetrajno, kratkotrajno ili trenutno (ili 0 do 4)"},
    {"loads_in_array", R"([{}, {"loads": true, "span": "x"}])",       "Slučaj 2: Neispravan broj u polju: raspon L"},
    {"load_list_key",  R"({"loads": true, "load_list": [{"action": "G", "kind": "uniform", "q": 1, "x": 2}]})",
                       "Opterećenje 1, ključ \"x\": ne pripada opterećenju vrste \"uniform\"."},
    {"load_list_form", R"({"load_list": [{"action": "G", "kind": "uniform", "q": [1]}]})",
                       "Ključ \"load_list\": opterećenje 1, ključ \"q\": očekuje se broj ili tekst broja"},
    {"load_list_in_array", R"([{}, {"loads": true, "load_list": [{"action": "G", "kind": "point", "F": 1, "x": 5}]}])",
                       "Slučaj 2: Opterećenje 1, ključ \"x\": opterećenje je izvan elementa (0 <= x <= 4 m)."},
    // Values outside their field's range: each once gave η, k_c or A as Inf or NaN, or passed.
    {"range_moment",   R"({"m_yd": 1e308})",                          "Vrijednost u polju M_y,d mora biti između -1000000 i 1000000 kNm."},
    {"range_lengths",  R"({"l_cy": 1e300, "l_cz": 1e300})",           "Vrijednost u polju L_c,y mora biti 0 ili između 0,01 i 1000 m."},
    {"range_width_denormal", R"({"b": 4.9e-324})",                    "Vrijednost u polju širina b mora biti između 1 i 10000 mm."},
    {"range_gamma_denormal", R"({"gamma_m": 5e-324})",                "Vrijednost u polju gama_M mora biti između 0,5 i 10."},
    {"range_section_huge", R"({"b": 1e300, "h": 1e300})",             "Vrijednost u polju širina b mora biti između 1 i 10000 mm."},
    {"range_spans",    R"({"loads": true, "g_k": 2, "system": "kontinuirana greda", "spans": "7; 4e-300"})",
                       "Vrijednost u polju rasponi polja mora biti između 0,1 i 1000 m."},
    {"range_kmod",     R"({"k_mod": "2,5"})",                         "Vrijednost u polju k_mod mora biti između 0,1 i 2."},
    {"range_gamma_m",  R"({"gamma_m": "0,4"})",                       "Vrijednost u polju gama_M mora biti između 0,5 i 10."},
    {"range_width_small", R"({"b": 0.5})",                            "Vrijednost u polju širina b mora biti između 1 i 10000 mm."},
    {"range_width_large", R"({"b": 10001})",                          "Vrijednost u polju širina b mora biti između 1 i 10000 mm."},
    {"range_line_load", R"({"loads": true, "g_k": 1e300})",           "Vrijednost u polju g_k mora biti između 0 i 100000 kN/m."},
    {"range_axial_load", R"({"loads": true, "n_g": -1e300})",         "Vrijednost u polju N_G,k mora biti između -1000000 i 1000000 kN."},
    {"range_fire_time", R"({"fire": true, "t_fire": 1e9})",           "Vrijednost u polju t (požar) mora biti između 0 i 600 min."},
    {"range_bearing",  R"({"bearing": true, "l_bearing": 1e300})",    "Vrijednost u polju l (ležaj) mora biti između 1 i 1000000 mm."},
    {"range_in_array", R"([{}, {"e005": 2e6}])",                      "Slučaj 2: Vrijednost u polju E_0,05 mora biti između 1 i 1000000 N/mm2."},
};
// clang-format on

class ReportToolErrors : public ::testing::TestWithParam<TBadCase> {};

TEST_P(ReportToolErrors, ShowTheWindowsMessageAndExitWithTwo) {
    const TRun run = RunTool(GetParam().Json);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err, std::string(GetParam().Message) + "\n");
    EXPECT_EQ(run.Out, "");
}

INSTANTIATE_TEST_SUITE_P(Table, ReportToolErrors, ::testing::ValuesIn(BadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Input that means two things is refused, nothing printed: a key twice (the
// parser would keep the last), bytes after the value, also after a NUL byte
// (where the parser would stop), and a project with no members.
TEST(ReportTool, InputThatMeansTwoThingsIsRefused) {
    const struct {
        std::string Json;
        const char* Message;
    } rows[] = {
        {"{\"m_yd\": 100,\n \"m_yd\": 1}", "Redak 2, ključ \"m_yd\": zadan je više puta"},
        {"[{}, {\"b\": 100,\n\n \"b\": 120}]", "Redak 3, ključ \"b\": zadan je više puta"},
        {Bytes("{\"b\": 100}\0{\"b\": 1}"), "Ulazna datoteka nije ispravan JSON (greška kod bajta 11)."},
        {"{\"b\": 100} {}", "Ulazna datoteka nije ispravan JSON (greška kod bajta 12)."},
        {"{\"format\": \"lamvera-project\", \"members\": [{}, {\"h\": 1,\n\"h\": 2}]}",
         "Redak 2, ključ \"h\": zadan je više puta"},
        {"{\"format\": \"lamvera-project\", \"members\": []}", "Projekt nema elemenata."},
    };
    for (const auto& r : rows) {
        const TRun run = RunTool(r.Json);
        EXPECT_EQ(run.Exit, 2) << r.Json;
        EXPECT_EQ(run.Err, std::string(r.Message) + "\n") << r.Json;
        EXPECT_EQ(run.Out, "") << r.Json;
    }
    // Blanks and line breaks after the value are no bytes of meaning.
    EXPECT_EQ(RunTool("{}\n \r\n\t\n").Exit, 0);
}

TEST(ReportTool, ArrayPrintsOneLinePerCaseAndFailsWhenOneFails) {
    // Case 2: 6.23 gives 1,30 / (0,861 · 12,92) + (40 · 10^6 / 1,536 · 10^6) / 14,77 = 1,880.
    // Case 3: tension with bending, 0,521 / 8,92 + 7,81 / 14,77 = 0,587.
    const TRun run =
        RunTool(R"([{}, {"element": "Greda G2", "m_yd": 40}, {"element": "", "n_d": 20}])");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out,
              "   1  Greda G1                  eta_max =  0,646   PRESJEK ZADOVOLJAVA\n"
              "   2  Greda G2                  eta_max =  1,880   PRESJEK NE ZADOVOLJAVA\n"
              "   3  -                         eta_max =  0,587   PRESJEK ZADOVOLJAVA\n");
}

TEST(ReportTool, JsonListsEveryCheck) {
    const TRun run = RunTool("{}", {QStringLiteral("--json")});
    ASSERT_EQ(run.Exit, 0);
    const auto j = nlohmann::json::parse(run.Out);
    ASSERT_EQ(j["checks"].size(), 9u);
    EXPECT_EQ(j["checks"][0]["point"], "5.1");
    EXPECT_EQ(j["checks"][0]["title"], "Tlak paralelno s vlaknima");
    EXPECT_EQ(j["checks"][6]["clause"], "6.3.2 (6.23)");
    EXPECT_NEAR(j["eta_max"].get<double>(), 0.646, 0.0005);
    EXPECT_EQ(j["pass"], true);
}

// Plausibility warnings: one line each on standard error and a "warnings" list
// in the JSON, only when there is one; the report on standard output and the
// exit status are those of the calculation alone.
struct TWarnCase {
    const char* Name;
    const char* Json;
    std::vector<std::string> Warnings;
};

// clang-format off
const TWarnCase WarnCases[] = {
    {"none",      "{}", {}},
    {"k_mod",     R"({"k_mod": 1.2})", {"Upozorenje: k_mod = 1,20 je veći od 1,1."}},
    {"material",  R"({"material": "Korisnički unos", "fmk": 100, "rho_k": 0, "gamma_m": "0,9"})",
                  {"Upozorenje: f_m,k = 100,0 N/mm2 je veći od 80,0 N/mm2 (dvostruka najveća vrijednost u tablici razreda čvrstoće).",
                   "Upozorenje: rho_k = 0 kg/m3 nije veći od nule.",
                   "Upozorenje: gama_M = 0,90 je manji od 1,0."}},
    // A failing section: the warning changes neither the verdict nor the exit status.
    {"fails",     R"({"b": 3500, "h": 60, "m_yd": 200, "n_d": 0})",
                  {"Upozorenje: širina b = 3500 mm je veća od 3000 mm."}},
    {"e005",      R"({"e005": 12000})",
                  {"Upozorenje: E_0,05 = 12000 N/mm2 je veći od E_0,mean = 11000 N/mm2."}},
};
// clang-format on

class ReportToolWarnings : public ::testing::TestWithParam<TWarnCase> {};

TEST_P(ReportToolWarnings, OnStandardErrorAndInTheJsonOnly) {
    const TWarnCase& c = GetParam();
    // The report and the verdict as the calculation gives them, without the tool.
    TTimberInput in;
    ReadInputTexts(ReadCaseText(c.Json), in);
    TTimberRes res;
    TReport lines;
    CalculateTimber(in, res, lines);
    std::string report;
    for (const std::string& l : ReportMemoLines(lines)) report += l + "\n";
    report += "\n";
    for (const std::string& l : ResultListLines(res)) report += l + "\n";
    std::string err;
    for (const std::string& w : c.Warnings) err += w + "\n";

    const TRun run = RunTool(c.Json);
    EXPECT_EQ(run.Exit, SectionPasses(res) ? 0 : 1);
    EXPECT_EQ(run.Out, report);
    EXPECT_EQ(run.Err, err);

    const TRun json = RunTool(c.Json, {QStringLiteral("--json")});
    EXPECT_EQ(json.Exit, run.Exit);
    EXPECT_EQ(json.Err, err);
    const auto j = nlohmann::json::parse(json.Out);
    EXPECT_EQ(j.contains("warnings"), !c.Warnings.empty());
    if (!c.Warnings.empty()) {
        EXPECT_EQ(j["warnings"].get<std::vector<std::string>>(), c.Warnings);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ReportToolWarnings, ::testing::ValuesIn(WarnCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// An array read and printed one case at a time prints exactly what one array
// of all the cases' objects prints: the text of each case as its own file
// gives it, in an array as dump(2) writes it; the verdicts of all set the status.
TEST(ReportTool, ArrayOutputIsTheArrayOfEachCasesOutput) {
    const std::vector<std::string> cases = {R"({"element": "a \"b\"\n", "k_mod": 1.2})", "{}",
                                            R"({"fire": true})", R"({"b": 60, "h": 80})"};
    nlohmann::json each = nlohmann::json::array();
    std::string lines;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        each.push_back(nlohmann::json::parse(RunTool(cases[i], {QStringLiteral("--json")}).Out));
    }
    std::string array = "[";
    for (const std::string& c : cases) array += (array.size() > 1 ? ", " : "") + c;
    array += "]";
    const TRun json = RunTool(array, {QStringLiteral("--json")});
    EXPECT_EQ(json.Out, each.dump(2) + "\n");
    EXPECT_EQ(json.Exit, 1) << "the last case fails";
    EXPECT_EQ(json.Err, "Slučaj 1: Upozorenje: k_mod = 1,20 je veći od 1,1.\n");
    const TRun text = RunTool(array);
    EXPECT_EQ(text.Exit, 1);
    EXPECT_EQ(text.Err, json.Err);
    // One line a case, each with the verdict of its own run.
    std::istringstream out(text.Out);
    std::string line;
    for (const nlohmann::json& j : each) {
        ASSERT_TRUE(std::getline(out, line)) << text.Out;
        EXPECT_EQ(line.find("NE ZADOVOLJAVA") == std::string::npos, j["pass"].get<bool>()) << line;
    }
    EXPECT_FALSE(std::getline(out, line)) << text.Out;
}

TEST(ReportTool, WarningsOfAnArrayNameTheirCase) {
    const std::string cases = R"([{}, {"k_mod": 1.2}, {"element": "Stup", "h": 3100}])";
    const TRun run = RunTool(cases);
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Err, "Slučaj 2: Upozorenje: k_mod = 1,20 je veći od 1,1.\n"
                       "Slučaj 3: Upozorenje: visina h = 3100 mm je veća od 3000 mm.\n");
    const auto j = nlohmann::json::parse(RunTool(cases, {QStringLiteral("--json")}).Out);
    ASSERT_EQ(j.size(), 3u);
    EXPECT_FALSE(j[0].contains("warnings"));
    EXPECT_EQ(j[1]["warnings"].size(), 1u);
    EXPECT_EQ(j[2]["warnings"][0], "Upozorenje: visina h = 3100 mm je veća od 3000 mm.");
    // With --size too, in the object of the chosen section.
    const auto size = nlohmann::json::parse(
        RunTool(R"({"k_mod": 1.2})", {QStringLiteral("--size"), QStringLiteral("--json")}).Out);
    EXPECT_EQ(size["warnings"][0], "Upozorenje: k_mod = 1,20 je veći od 1,1.");
    EXPECT_FALSE(nlohmann::json::parse(RunTool("{}", {QStringLiteral("--size"), QStringLiteral("--json")}).Out)
                     .contains("warnings"));
}

double MaxEta(const nlohmann::json& Checks, bool Fire) {
    double m = 0;
    for (const auto& c : Checks)
        if (c["fire"] == Fire) m = std::max(m, c["eta"].get<double>());
    return m;
}

struct TFireJson {
    const char* Name;
    const char* Json;
    int FireChecks;
    bool FireOn;      // eta_max_fire and pass_fire are given
    bool BurnsThrough;
    bool PassFire;
    int Exit;
};

// The fire keys of the JSON: off (null), on and passing, on and failing while
// the cold checks pass, and a section that burns through (C24 160 mm wide at
// R120 chars 0,8 · 120 + 7 = 103 mm from each side). "eta_max" stays the
// largest cold η, "eta_max_fire" is the largest fire η, and "pass" and the
// exit status need both verdicts. Fields of an unticked box are not read.
TEST(ReportTool, JsonOfTheFireChecks) {
    // clang-format off
    const TFireJson cases[] = {
        {"off",           R"({"t_fire": "nije broj", "l_bearing": "x"})", 0, false, false, true,  0},
        {"on",            R"({"fire": true})",                             9, true,  false, true,  0},
        {"four_sides",    R"({"fire": true, "fire_sides": 4, "t_fire": 15})", 9, true, false, true, 0},
        {"fails",         R"({"fire": true, "t_fire": 60})",               9, true,  false, false, 1},
        {"burns_through", R"({"fire": true, "t_fire": 120})",              0, true,  true,  false, 1},
    };
    // clang-format on
    const double coldEtaMax = 0.646; // the default example
    for (const TFireJson& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = RunTool(c.Json, {QStringLiteral("--json")});
        EXPECT_EQ(run.Exit, c.Exit) << run.Err;
        const auto j = nlohmann::json::parse(run.Out);
        int fireChecks = 0;
        for (const auto& check : j["checks"]) fireChecks += check["fire"].get<bool>() ? 1 : 0;
        EXPECT_EQ(fireChecks, c.FireChecks);
        EXPECT_EQ(j["checks"].size(), 9u + static_cast<std::size_t>(c.FireChecks));
        EXPECT_NEAR(j["eta_max"].get<double>(), coldEtaMax, 0.0005);
        EXPECT_DOUBLE_EQ(j["eta_max"].get<double>(), MaxEta(j["checks"], false));
        if (!c.FireOn || c.BurnsThrough)
            EXPECT_TRUE(j["eta_max_fire"].is_null());
        else
            EXPECT_DOUBLE_EQ(j["eta_max_fire"].get<double>(), MaxEta(j["checks"], true));
        if (c.FireOn)
            EXPECT_EQ(j["pass_fire"], c.PassFire);
        else
            EXPECT_TRUE(j["pass_fire"].is_null());
        EXPECT_EQ(j["pass"], c.PassFire);
        EXPECT_FALSE(j.contains("combinations"));
    }
    // The summary line of an array gives the overall verdict beside the cold η_max.
    const TRun run = RunTool(R"([{"fire": true, "t_fire": 120}, {"fire": true}])");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out,
              "   1  Greda G1                  eta_max =  0,646   PRESJEK NE ZADOVOLJAVA\n"
              "   2  Greda G1                  eta_max =  0,646   PRESJEK ZADOVOLJAVA\n");
}

// The published bearing check: GL30c typed by hand (f_c,90,k 2,5), 140 × 585,
// k_mod 0,8, gamma_M 1,15, end support l = 225, a = 0, F = 75,8 kN:
// l_ef = 255 mm, sigma = 75 800 / (140 · 255) = 2,12 N/mm², k_c,90 = 1,75,
// eta = 2,12 / (1,75 · 0,8 · 2,5 / 1,15) = 0,70. An ordinary cold check that
// sets eta_max, also with the fire check on.
TEST(ReportTool, JsonOfThePublishedBearingCheck) {
    const TRun run = RunTool(
        R"({"material": "Korisnički unos", "glulam": true, "fmk": 30, "ft0k": 19.5, "ft90k": 0.5, "fc0k": 24.5,)"
        R"( "fc90k": 2.5, "fvk": 3.5, "e0mean": 13000, "e005": 10800, "rho_k": 390, "b": 140, "h": 585,)"
        R"( "k_mod": 0.8, "gamma_m": 1.15, "bearing": true, "l_bearing": 225, "a_bearing": 0,)"
        R"( "l1_bearing": 0, "support": "diskretni", "f_c90d": 75.8, "fire": true})",
        {QStringLiteral("--json")});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const auto j = nlohmann::json::parse(run.Out);
    int bearing = 0;
    for (const auto& c : j["checks"]) {
        if (c["clause"] != "6.1.5") continue;
        ++bearing;
        EXPECT_NEAR(c["eta"].get<double>(), 75800.0 / (140 * 255) / (1.75 * 0.8 * 2.5 / 1.15), 1e-9);
        EXPECT_NEAR(c["eta"].get<double>(), 0.70, 0.005);
        EXPECT_EQ(c["fire"], false);
        EXPECT_EQ(c["pass"], true);
        EXPECT_DOUBLE_EQ(j["eta_max"].get<double>(), c["eta"].get<double>());
    }
    EXPECT_EQ(bearing, 1); // the fire section does not repeat it
    EXPECT_EQ(j["pass"], true);
    EXPECT_EQ(j["pass_fire"], true);
}

// Loads worked by hand. GL beam 140 × 585, E_0,mean 13 000, G_g,mean 650, L =
// 7,5 m, service class 1: g_k = 4,35 and q_k = 10 kN/m (category A) give
// w_inst,G = 6,592, w_inst,Q = 15,153, w_inst = 21,745 and w_fin = 6,592 · 1,6
// + 15,153 · 1,18 = 28,428 mm; limits L/300 = 25, L/250 = 30, L/150 = 50 mm.
TEST(ReportTool, JsonOfTheLoadsMode) {
    const std::string beam = R"("material": "GL24h", "e0mean": 13000, "b": 140, "h": 585,)"
                             R"( "service_class": 1, "loads": true, "span": "7,5", "g_k": 4.35, "q_k": 10)";
    TRun run = RunTool("{" + beam + "}", {QStringLiteral("--json")});
    ASSERT_LE(run.Exit, 1) << run.Err;
    auto j = nlohmann::json::parse(run.Out);
    ASSERT_EQ(j["combinations"].size(), 2u);
    EXPECT_EQ(j["combinations"][0]["name"], "1,35·G");
    EXPECT_EQ(j["combinations"][1]["name"], "1,35·G + 1,5·Q");
    EXPECT_NEAR(j["deflection"]["w_inst"].get<double>(), 21.745, 0.0005);
    EXPECT_NEAR(j["deflection"]["w_fin"].get<double>(), 28.428, 0.0005);
    EXPECT_DOUBLE_EQ(j["deflection"]["w_net_fin"].get<double>(), j["deflection"]["w_fin"].get<double>());
    std::vector<double> deflectionEtas;
    for (const auto& c : j["checks"])
        if (c["clause"] == "7.2") deflectionEtas.push_back(c["eta"].get<double>());
    ASSERT_EQ(deflectionEtas.size(), 3u); // w_inst, w_net,fin, w_fin
    EXPECT_NEAR(deflectionEtas[0], 21.745 / 25, 0.0003);
    EXPECT_NEAR(deflectionEtas[1], 28.428 / 30, 0.0003);
    EXPECT_NEAR(deflectionEtas[2], 28.428 / 50, 0.0003);

    // All four actions: 13 combinations in the order of expression 6.10, each
    // with the k_mod of its shortest action (0,6 / 0,8 / 0,9 / 1,1) and
    // q_d = sum of the factors times the line loads; N_d from N_G,k = -10 alone.
    run = RunTool("{" + beam + R"(, "s_k": 2, "w_k": 1, "n_g": -10, "n_d": "not read"})",
                  {QStringLiteral("--json")});
    ASSERT_LE(run.Exit, 1) << run.Err;
    j = nlohmann::json::parse(run.Out);
    struct TRow { const char* Name; double KMod, Qd; };
    // clang-format off
    const TRow rows[] = {
        {"1,35·G",                             0.6, 1.35 * 4.35},
        {"1,35·G + 1,5·Q",                     0.8, 1.35 * 4.35 + 15},
        {"1,35·G + 1,5·S",                     0.9, 1.35 * 4.35 + 3},
        {"1,35·G + 1,5·W",                     1.1, 1.35 * 4.35 + 1.5},
        {"1,35·G + 1,5·Q + 0,75·S",            0.9, 1.35 * 4.35 + 15 + 1.5},
        {"1,35·G + 1,05·Q + 1,5·S",            0.9, 1.35 * 4.35 + 10.5 + 3},
        {"1,35·G + 1,5·Q + 0,9·W",             1.1, 1.35 * 4.35 + 15 + 0.9},
        {"1,35·G + 1,05·Q + 1,5·W",            1.1, 1.35 * 4.35 + 10.5 + 1.5},
        {"1,35·G + 1,5·S + 0,9·W",             1.1, 1.35 * 4.35 + 3 + 0.9},
        {"1,35·G + 0,75·S + 1,5·W",            1.1, 1.35 * 4.35 + 1.5 + 1.5},
        {"1,35·G + 1,5·Q + 0,75·S + 0,9·W",    1.1, 1.35 * 4.35 + 15 + 1.5 + 0.9},
        {"1,35·G + 1,05·Q + 1,5·S + 0,9·W",    1.1, 1.35 * 4.35 + 10.5 + 3 + 0.9},
        {"1,35·G + 1,05·Q + 0,75·S + 1,5·W",   1.1, 1.35 * 4.35 + 10.5 + 1.5 + 1.5},
    };
    // clang-format on
    const auto& combos = j["combinations"];
    ASSERT_EQ(combos.size(), std::size(rows));
    std::size_t largest = 0;
    for (std::size_t i = 0; i < combos.size(); ++i) {
        SCOPED_TRACE(rows[i].Name);
        const auto& c = combos[i];
        EXPECT_EQ(c["name"], rows[i].Name);
        EXPECT_NEAR(c["k_mod"].get<double>(), rows[i].KMod, 1e-12);
        EXPECT_NEAR(c["q_d"].get<double>(), rows[i].Qd, 1e-9);
        EXPECT_NEAR(c["m_yd"].get<double>(), rows[i].Qd * 7.5 * 7.5 / 8, 1e-9);
        EXPECT_NEAR(c["v_zd"].get<double>(), rows[i].Qd * 7.5 / 2, 1e-9);
        EXPECT_NEAR(c["n_d"].get<double>(), -13.5, 1e-12);
        if (c["eta_max"].get<double>() > combos[largest]["eta_max"].get<double>()) largest = i;
    }
    // Leaving out snow and wind governs: k_mod 0,8 against a moment that
    // grows by less than 0,9 / 0,8 with the snow added.
    EXPECT_EQ(j["governing"], 1);
    EXPECT_EQ(j["governing"], largest);
    EXPECT_DOUBLE_EQ(j["eta_max"].get<double>(), MaxEta(j["checks"], false));
    EXPECT_GE(j["eta_max"].get<double>(), combos[largest]["eta_max"].get<double>());
    EXPECT_EQ(j["pass"], j["eta_max"].get<double>() <= 1.0);
    EXPECT_EQ(run.Exit, j["pass"] == true ? 0 : 1);
    for (const char* key : {"w_inst", "w_fin", "w_net_fin"}) EXPECT_TRUE(j["deflection"][key].is_number()) << key;
}

TEST(ReportTool, FiguresAreExactlyThoseTheReportPlaces) {
    QTemporaryDir dir;
    const TRun run = RunTool("{}", {QStringLiteral("--figures"), dir.path()});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    std::set<std::string> files;
    for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) files.insert(f.toStdString());
    // Default example: compression, buckling, bending, shear, torsion and their combinations.
    std::set<std::string> expected;
    for (int n : {0, 3, 4, 5, 6, 7, 9, 10}) {
        expected.insert("slika_" + std::to_string(n) + ".png");
        expected.insert("slika_" + std::to_string(n) + ".emf");
    }
    EXPECT_EQ(files, expected);
    QImage png(dir.filePath(QStringLiteral("slika_4.png")));
    EXPECT_EQ(png.size(), QSize(800, 330));
    QFile emf(dir.filePath(QStringLiteral("slika_4.emf")));
    ASSERT_TRUE(emf.open(QIODevice::ReadOnly));
    const QByteArray head = emf.read(44);
    ASSERT_EQ(head.size(), 44);
    EXPECT_EQ(static_cast<unsigned char>(head[0]), 1u);       // EMR_HEADER
    EXPECT_EQ(head.mid(40, 4), QByteArray(" EMF"));           // signature
}

TEST(ReportTool, DocxPerCaseInAFolderForAnArray) {
    QTemporaryDir dir;
    const TRun run = RunTool(R"([{}, {"element": "a/b"}])", {QStringLiteral("--docx"), dir.path()});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("001_Greda G1.docx"), QStringLiteral("002_a_b.docx")}));
}

QByteArray ReadBytes(const QString& File) {
    QFile f(File);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList Entries(const QString& Dir) {
    return QDir(Dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

const char* const SmallProject =
    R"({"format": "lamvera-project", "project": {"name": "P"}, "members": [{}, {"element": "S2"}]})";

// Every kind of output under a file-size limit below its size, as on a full
// disk: exit 2 with the file's message and the system's reason, the earlier
// file byte for byte, nothing else left in its folder.
struct TLimitCase {
    const char* Name;
    const char* Input;
    const char* Option;
    const char* File; // relative to the output folder
    unsigned long Limit;
    const char* Message; // followed by the file's name
};
const TLimitCase LimitCases[] = {
    {"CaseFile", "{}", "--save-case", "slucaj.json", 500, "Nije moguće spremiti datoteku: "},
    {"ProjectFile", SmallProject, "--save-case", "projekt.json", 1000, "Nije moguće spremiti datoteku: "},
    {"Csv", SmallProject, "--csv", "projekt.csv", 100, "Nije moguće spremiti datoteku: "},
    {"PdfOfACase", "{}", "--pdf", "slucaj.pdf", 30000, "Nije moguće spremiti PDF dokument:\r\n"},
    {"PdfOfAProject", SmallProject, "--pdf", "projekt.pdf", 30000, "Nije moguće spremiti PDF dokument:\r\n"},
    // The figure metafiles of the export stay below 30 000 bytes, the document does not.
    {"DocxOfACase", "{}", "--docx", "slucaj.docx", 30000, "Nije moguće spremiti dokument:\r\n"},
    {"DocxOfAProject", SmallProject, "--docx", "projekt.docx", 30000, "Nije moguće spremiti dokument:\r\n"},
    // The first figure's PNG is about 18 000 bytes.
    {"Figure", "{}", "--figures", "slika_0.png", 10000, "Nije moguće zapisati sliku: "},
};

void PrintTo(const TLimitCase& C, std::ostream* Os) { *Os << C.Name; }

class ReportToolLimit : public testing::TestWithParam<TLimitCase> {};

TEST_P(ReportToolLimit, KeepsTheEarlierFileAndNamesTheReason) {
#ifdef _WIN32
    GTEST_SKIP() << "a file-size limit for one process is Unix only";
#endif
    const TLimitCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromUtf8(c.File));
    // --figures names the folder of the figure files.
    const bool figures = std::string(c.Option) == "--figures";
    const QString target = figures ? dir.path() : file;
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier bytes\n");
    earlier.close();

    TRun run = RunTool(c.Input, {QString::fromUtf8(c.Option), target}, c.Limit);
    EXPECT_EQ(run.Exit, 2) << run.Err;
    EXPECT_EQ(run.Err, c.Message + file.toStdString() + "\r\nFile too large\n");
    EXPECT_EQ(ReadBytes(file), QByteArray("earlier bytes\n"));
    EXPECT_EQ(Entries(dir.path()), QStringList{QString::fromUtf8(c.File)});

    // Without the limit the same run replaces it.
    run = RunTool(c.Input, {QString::fromUtf8(c.Option), target});
    EXPECT_LE(run.Exit, 1) << run.Err;
    EXPECT_GT(ReadBytes(file).size(), static_cast<qsizetype>(c.Limit));
}

INSTANTIATE_TEST_SUITE_P(Table, ReportToolLimit, ::testing::ValuesIn(LimitCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// No output may replace an input, a folder, a device or a FIFO: each is
// refused before anything is written, also the other outputs of the run.
TEST(ReportTool, TargetsThatAreNoOutputFileAreRefused) {
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs, devices and hard links as the Unix tests make them";
#else
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("c.json"));
    const QString project = dir.filePath(QStringLiteral("p.json"));
    for (const auto& [file, text] : {std::pair{input, std::string(R"({"element": "Ulaz"})")},
                                     std::pair{project, std::string(SmallProject)}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    const QString fifo = dir.filePath(QStringLiteral("cijev"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("mapa"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString link = dir.filePath(QStringLiteral("veza.json"));
    ASSERT_TRUE(QFile::link(input, link));
    const QString hard = dir.filePath(QStringLiteral("isti.json"));
    ASSERT_EQ(::link(input.toLocal8Bit().constData(), hard.toLocal8Bit().constData()), 0);
    // A device: one of our own where this may make one (as root, where a
    // missing check would replace it), else /dev/null, which only root could.
    QString device = dir.filePath(QStringLiteral("uredaj"));
    if (geteuid() != 0 || mknod(device.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        device = geteuid() != 0 ? QStringLiteral("/dev/null") : QString();

    const QString docx = dir.filePath(QStringLiteral("d.docx"));
    const std::string isInput = "To je ulazna datoteka.";
    const std::string isFolder = "To je mapa, a ne datoteka.";
    const std::string notRegular = "To nije obična datoteka (uređaj, cijev ili utičnica).";
    struct TCase {
        QString Input, Option, Target;
        std::string Reason;
    };
    std::vector<TCase> cases = {
        {input, "--pdf", input, isInput},        {input, "--docx", input, isInput},
        {input, "--save-case", input, isInput},  {project, "--csv", project, isInput},
        {project, "--pdf", project, isInput},    {project, "--save-case", project, isInput},
        {input, "--pdf", link, isInput},         {input, "--docx", hard, isInput},
        {input, "--docx", folder, isFolder},     {project, "--csv", folder, isFolder},
        {input, "--save-case", fifo, notRegular}, {project, "--docx", fifo, notRegular},
    };
    if (!device.isEmpty()) {
        cases.push_back({input, "--docx", device, notRegular});
        cases.push_back({project, "--pdf", device, notRegular});
    }
    const QByteArray inputBefore = ReadBytes(input), projectBefore = ReadBytes(project);
    const QStringList entriesBefore = Entries(dir.path());
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Option + " " + c.Target).toStdString());
        // The document named first would be written first.
        const TRun run = RunTool("", {QStringLiteral("--docx"), docx, c.Option, c.Target}, 0, {}, c.Input);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_EQ(run.Err,
                  "Nije moguće spremiti datoteku: " + c.Target.toStdString() + "\r\n" + c.Reason + "\n");
        EXPECT_EQ(ReadBytes(input), inputBefore);
        EXPECT_EQ(ReadBytes(project), projectBefore);
        EXPECT_EQ(Entries(dir.path()), entriesBefore);
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QDir(folder).isEmpty());
    struct stat st {};
    ASSERT_EQ(::stat(fifo.toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    if (!device.isEmpty()) {
        ASSERT_EQ(::stat(device.toLocal8Bit().constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
#endif
}

// An output through a symbolic link replaces the file it points to, in the
// link's target folder; the link stays as it was.
TEST(ReportTool, OutputThroughALinkReplacesItsTarget) {
#ifdef _WIN32
    GTEST_SKIP() << "QFile::link makes a shortcut on Windows, no symbolic link";
#endif
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("cilj"))));
    const QString target = dir.filePath(QStringLiteral("cilj/slucaj.json"));
    const QString link = dir.filePath(QStringLiteral("veza.json"));
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier bytes\n");
    earlier.close();
    if (!QFile::link(target, link)) GTEST_SKIP() << "no symbolic links here";

    const TRun run = RunTool("{}", {QStringLiteral("--save-case"), link});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(ReadBytes(target).toStdString(), WriteCaseText(DefaultInputTexts()));
    EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("cilj"), QStringLiteral("veza.json")}));
    EXPECT_EQ(Entries(dir.filePath(QStringLiteral("cilj"))), QStringList{QStringLiteral("slucaj.json")});
}

// The figure folder of an export whose process was killed is removed when
// the tool starts next; a running process's folder, and the documents kept
// for the user, stay.
TEST(ReportTool, StartRemovesTheFolderOfAKilledExport) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine gives a Windows program its own folder for temporary files";
#endif
    QTemporaryDir tmp;
    QProcess ended;
    ended.start(QStringLiteral(LAMVERA_REPORT_EXE), {QStringLiteral("--help")});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const QString dead = QStringLiteral("lamvera-%1-Ab12cd").arg(deadPid);
    const QString live = QStringLiteral("lamvera-%1-Ab12cd").arg(QCoreApplication::applicationPid());
    const QString document = QStringLiteral("lamvera-dokument-Ab12cd");
    for (const QString& name : {dead, live, document}) {
        ASSERT_TRUE(QDir(tmp.path()).mkpath(name + QStringLiteral("/pod")));
        QFile f(tmp.filePath(name + QStringLiteral("/slika_0.emf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const TRun run = RunTool("{}", {}, 0, {}, QStringLiteral("-"), tmp.path());
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const QStringList left = QDir(tmp.path()).entryList({QStringLiteral("lamvera-*")}, QDir::AllEntries);
    EXPECT_EQ(left.join(' ').toStdString(), (live + ' ' + document).toStdString());
}

// Failures that are no fault of the input still end with a message and exit 2,
// never an abort: a path the file system refuses (a name over 255 bytes makes
// the folder test itself fail), a folder where the document should be, and a
// display system Qt cannot load.
TEST(ReportTool, EveryOtherFailureIsAMessageAndExitTwo) {
    QTemporaryDir dir;
    const QString longName = dir.filePath(QString(300, QLatin1Char('a')) + QStringLiteral("/x"));
    for (const QStringList& args : {QStringList{QStringLiteral("--figures"), longName},
                                    QStringList{QStringLiteral("--docx"), longName},
                                    QStringList{QStringLiteral("--docx"), dir.path()}}) {
        const TRun run = RunTool("{}", args);
        EXPECT_EQ(run.Exit, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(run.Err.empty());
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // Qt's fatal error (no such platform plugin) is no abort either.
    const TRun run = RunTool("{}", {QStringLiteral("--docx"), dir.filePath(QStringLiteral("r.docx"))}, 0,
                             QStringLiteral("no-such-platform"));
    EXPECT_EQ(run.Exit, 2);
    EXPECT_NE(run.Err.find("platform plugin"), std::string::npos) << run.Err;
    // A run that writes no figure and no document starts no display system at all.
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("--json")}}) {
        const TRun text = RunTool("{}", args, 0, QStringLiteral("no-such-platform"));
        EXPECT_EQ(text.Exit, 0) << text.Err;
        EXPECT_TRUE(text.Err.empty()) << text.Err;
    }
}

// A list of loads that the rules refuse: its message, exit 2, and no file
// of the options written.
TEST(ReportTool, BadListOfLoadsWritesNothing) {
    QTemporaryDir dir;
    const TRun run = RunTool(R"({"loads": true, "load_list": [{"action": "S", "kind": "partial", "q_a": 1, "x_a": 2, "x_b": 1}]})",
                             {QStringLiteral("--save-case"), dir.filePath(QStringLiteral("slucaj.json")),
                              QStringLiteral("--pdf"), dir.filePath(QStringLiteral("slucaj.pdf"))});
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err, "Opterećenje 1, ključ \"x_b\": kraj x_b mora biti veći od početka x_a.\n");
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

std::string ReadFile(const QString& Path) {
    QFile f(Path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Path.toStdString();
    return f.readAll().toStdString();
}

// --save-case writes the case as the window saves it; the tool's report of
// the saved file is the report of the original case, for every class, for
// the bearing, fire and loads boxes ticked with their choices, for numbers
// given as JSON numbers, comma and point texts, and an element with Croatian
// letters and JSON/XML characters.
TEST(ReportTool, SavedCaseGivesTheSameReport) {
    std::vector<std::string> cases;
    for (const TMaterial& m : Materials)
        cases.push_back(R"({"material": ")" + m.Name + R"(", "service_class": 2, "load_duration": 3})");
    cases.push_back(R"({"material": "Korisnički unos", "fmk": "27,5", "e005": 9000.5, "gamma_m": "1.2"})");
    cases.push_back(R"({"element": "Ležaj, požar i opterećenja", "bearing": true, "support": "kontinuirani",)"
                    R"( "l_bearing": "150", "l1_bearing": 800, "fire": true, "fire_sides": 4, "t_fire": "45",)"
                    R"( "loads": true, "span": 4.5, "g_k": "2,5", "q_k": 3, "q_category": "E",)"
                    R"( "q_duration": "kratkotrajno", "w_k": "0,8", "w_inst_limit": 400})");
    cases.push_back(R"({"loads": true, "span": 4, "overhang_left": "0,6", "spacing": 0.8, "bearing": true,)"
                    R"( "load_list": [{"action": "Q", "category": "C", "kind": "area", "p": "3"},)"
                    R"( {"action": "G", "kind": "point", "F": 4.5, "x": "0,6"}],)"
                    R"( "bearings": [{"l": 120, "a": 10}, {"l": "140", "support": "kontinuirani"}]})");
    cases.push_back(R"({"element": "Čvor ŠĐŽ <w:p>&\"x\"", "b": "180.5", "h": 300, "k_cr": "0,8",)"
                    R"( "ltb": true, "l_ef": "5,25", "m_yd": 20.75, "glulam": true})");
    QTemporaryDir dir;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i]);
        const QString file = dir.filePath(QString::number(i) + QStringLiteral(".json"));
        const TRun original = RunTool(cases[i], {QStringLiteral("--save-case"), file});
        ASSERT_LE(original.Exit, 1) << original.Err;
        const std::string saved = ReadFile(file);
        EXPECT_EQ(saved, WriteCaseText(ReadCaseText(saved))); // normalised: every key, as saved
        const TRun again = RunTool(saved);
        EXPECT_EQ(again.Exit, original.Exit);
        EXPECT_EQ(again.Out, original.Out);
        // The same warnings (the loads case's typed T_d, which it does not use).
        EXPECT_EQ(again.Err, original.Err);
    }
    // The saved texts are the given ones, not numbers rewritten.
    const std::string last = ReadFile(dir.filePath(QString::number(cases.size() - 1) + QStringLiteral(".json")));
    const auto j = nlohmann::json::parse(last);
    EXPECT_EQ(j["b"], "180.5");
    EXPECT_EQ(j["k_cr"], "0,8");
    EXPECT_EQ(j["m_yd"], "20,75"); // a JSON number: as the window shows it
    EXPECT_EQ(j["element"], "Čvor ŠĐŽ <w:p>&\"x\"");
    EXPECT_EQ(j["format"], "lamvera-case");
}

TEST(ReportTool, SaveCasePerCaseInAFolderForAnArray) {
    QTemporaryDir dir;
    const TRun run = RunTool(R"([{}, {"element": "a/b", "b": "200"}])",
                             {QStringLiteral("--save-case"), dir.path()});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("001_Greda G1.json"), QStringLiteral("002_a_b.json")}));
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("001_Greda G1.json"))),
              WriteCaseText(DefaultInputTexts()));
    EXPECT_EQ(ReadCaseText(ReadFile(dir.filePath(QStringLiteral("002_a_b.json")))).Num[nfB], "200");
}

TEST(ReportTool, PdfPerCaseInAFolderForAnArray) {
    QTemporaryDir dir;
    const TRun run = RunTool(R"([{}, {"element": "a/b"}])", {QStringLiteral("--pdf"), dir.path()});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_EQ(files, (QStringList{QStringLiteral("001_Greda G1.pdf"), QStringLiteral("002_a_b.pdf")}));
    for (const QString& f : files) EXPECT_TRUE(ReadFile(dir.filePath(f)).starts_with("%PDF-"));

    const TRun one = RunTool("{}", {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("jedan.pdf"))});
    ASSERT_EQ(one.Exit, 0) << one.Err;
    EXPECT_TRUE(ReadFile(dir.filePath(QStringLiteral("jedan.pdf"))).starts_with("%PDF-"));
    const TRun bad = RunTool("{}", {QStringLiteral("--pdf"), QStringLiteral("/proc/lamvera.pdf")});
    EXPECT_EQ(bad.Exit, 2);
    EXPECT_NE(bad.Err.find(QDir::toNativeSeparators(QStringLiteral("/proc/lamvera.pdf")).toStdString()),
              std::string::npos);
}

TEST(ReportTool, UnwritableOutputIsAnError) {
    // A folder that cannot exist: its parent is a file.
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const TRun run =
        RunTool("{}", {QStringLiteral("--docx"), dir.filePath(QStringLiteral("plain-file/lamvera.docx"))});
    EXPECT_EQ(run.Exit, 2);
    EXPECT_FALSE(run.Err.empty());
}

} // namespace

namespace {
// --size: the choice line, then the very report of the chosen section.
TEST(ReportToolSize, ChoiceThenTheChosenSectionsReport) {
    const TRun run = RunTool("{}", {"--size"});
    EXPECT_EQ(run.Exit, 0);
    const std::string choice = "b × h = 100 × 280 mm, eta_max = 0,921 (5.7 Izvijanje z + savijanje)\n\n";
    ASSERT_EQ(run.Out.substr(0, choice.size()), choice);
    EXPECT_EQ(run.Out.substr(choice.size()), RunTool(R"({"b": 100, "h": 280})").Out);

    const nlohmann::json j = nlohmann::json::parse(RunTool("{}", {"--size", "--json"}).Out);
    EXPECT_EQ(j["b"], 100);
    EXPECT_EQ(j["h"], 280);
    EXPECT_NEAR(j["eta_max"].get<double>(), 0.9208, 5e-5);
    EXPECT_EQ(j["pass"], true);
    EXPECT_EQ(j["governing_point"], "5.7");
    EXPECT_EQ(j["governing_title"], "Izvijanje z + savijanje");
    EXPECT_EQ(j["governing_clause"], "6.3.2 (6.24)");
    EXPECT_EQ(j["candidates"], 120);
}

struct TSizeCase {
    const char* Case;
    QStringList Args;
    int Exit;
    const char* Out; // start of standard output, or of standard error when Exit is 2
};

TEST(ReportToolSize, OptionsAndOutcomes) {
    const TSizeCase cases[] = {
        {R"({"b": 130})", {"--size", "--keep-width", "--max-h", "250"}, 0, "b × h = 130 × "},
        {R"({"n_d": -5000, "m_yd": 900})", {"--size"}, 1,
         "Nijedan presjek iz kataloga ne zadovoljava; najmanje iskorišten: b × h = 300 × 300 mm"},
        {R"({"b": 400})", {"--size", "--keep-width"}, 2,
         "Uz zadane uvjete nema nijednog presjeka iz kataloga."},
        {"{}", {"--keep-width"}, 2, "Neispravni argumenti."},
        {"{}", {"--size", "--max-h", "x"}, 2, "Neispravni argumenti."},
    };
    for (const TSizeCase& c : cases) {
        const TRun run = RunTool(c.Case, c.Args);
        SCOPED_TRACE(c.Case);
        EXPECT_EQ(run.Exit, c.Exit);
        const std::string& text = c.Exit == 2 ? run.Err : run.Out;
        EXPECT_EQ(text.rfind(c.Out, 0), 0u) << text.substr(0, 200);
    }
    const nlohmann::json j =
        nlohmann::json::parse(RunTool(R"({"n_d": -5000, "m_yd": 900})", {"--size", "--json"}).Out);
    EXPECT_EQ(j["pass"], false);
    EXPECT_EQ(j["b"], 300);
}
} // namespace

namespace {

// A case of one connection: the exit status by its verdict, the saved case
// giving the same report, the documents written, bad input refused with exit 2
// and its message before anything is written.
TEST(ReportToolConnection, ReportSavedCaseDocumentsAndRefusals) {
    const std::string conn = R"({"kind": "connection", "element": "S1", "fastener": "bolt", "d": 12,)"
                             R"( "timber1": {"material": "C24", "t": 60}, "f_ved": 100})";
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("s.json"));
    const QString docx = dir.filePath(QStringLiteral("s.docx"));
    const QString pdf = dir.filePath(QStringLiteral("s.pdf"));
    const TRun run = RunTool(conn, {QStringLiteral("--save-case"), saved, QStringLiteral("--docx"), docx,
                                    QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(run.Exit, 1) << run.Err; // 100 kN is more than three M12 bolts carry
    EXPECT_NE(run.Out.find("SPOJ NE ZADOVOLJAVA"), std::string::npos);
    EXPECT_EQ(RunTool(ReadFile(saved)).Out, run.Out);
    EXPECT_EQ(ReadFile(docx).substr(0, 2), "PK");
    EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");

    const TRun json = RunTool(conn, {QStringLiteral("--json")});
    const auto j = nlohmann::json::parse(json.Out);
    EXPECT_EQ(j["kind"], "connection");
    EXPECT_EQ(j["pass"], false);
    EXPECT_GT(j["connection"]["f_vrd"].get<double>(), 0);

    const QString untouched = dir.filePath(QStringLiteral("never.docx"));
    const TRun bad = RunTool(R"({"kind": "connection", "timber1": {"alpha": 120}})",
                             {QStringLiteral("--docx"), untouched});
    EXPECT_EQ(bad.Exit, 2);
    EXPECT_EQ(bad.Err, "Ključ \"timber1.alpha\": kut α između sile i vlakanaca mora biti od 0 do 90°\n");
    EXPECT_FALSE(QFile::exists(untouched));
}

} // namespace

namespace {

std::string TransferProject(const char* Path = LAMVERA_TRANSFER_PROJECT) {
    QFile f(QString::fromUtf8(Path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
}

// A project whose members take loads from each other's supports: every value
// taken, as the summary's JSON gives it, is the source's characteristic
// reaction of that action (its reactions_k) times the row's factor, downwards
// on a beam and as a compression of a post. In the second project the posts
// are posts of their own ("stup", with an eccentricity), the girder stands
// on their feet and the sills under the lower posts' feet.
void ExpectTakenLoadsAreReactions(const char* Path) {
    SCOPED_TRACE(Path);
    const std::string text = TransferProject(Path);
    const nlohmann::json input = nlohmann::json::parse(text);
    const TRun run = RunTool(text, {QStringLiteral("--json")});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const nlohmann::json out = nlohmann::json::parse(run.Out);
    const nlohmann::json& summary = out["summary"];
    int compared = 0;
    for (std::size_t m = 0; m < summary.size(); ++m) {
        if (!summary[m].contains("loads_from")) continue;
        const nlohmann::json& rows = input["members"][m]["load_list"];
        for (std::size_t k = 0; k < summary[m]["loads_from"].size(); ++k) {
            const nlohmann::json& taken = summary[m]["loads_from"][k];
            const double factor = rows[k].contains("factor") ? rows[k]["factor"].get<double>() : 1.0;
            const nlohmann::json* source = nullptr;
            for (const nlohmann::json& s : summary)
                if (s["element"] == taken["from"]) source = &s;
            ASSERT_NE(source, nullptr);
            const nlohmann::json& reactions = (*source)["reactions_k"][taken["support"].get<int>() - 1];
            for (const auto& [key, value] : taken["loads"].items()) {
                const double lo = reactions[key][0], hi = reactions[key][1];
                const double r = hi > 0 || key == "G" ? hi : lo;
                EXPECT_DOUBLE_EQ(value.get<double>(), (taken["axial"].get<bool>() ? -1 : 1) * factor * r)
                    << summary[m]["element"] << " " << key;
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 8 * 4); // eight loads taken, four actions each
}

TEST(ReportTool, LoadsTakenFromSupportsAreTheSourcesReactions) {
    ExpectTakenLoadsAreReactions(LAMVERA_TRANSFER_PROJECT);
    ExpectTakenLoadsAreReactions(LAMVERA_TRANSFER_POSTS_PROJECT);
}

// A reference to a member the project has not: the message names both,
// and nothing is written.
TEST(ReportTool, LoadFromAMissingMemberWritesNothing) {
    std::string text = TransferProject();
    const std::string from = R"("from": "N1", "support": 2, "x")";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), R"("from": "N9", "support": 2, "x")");
    QTemporaryDir dir;
    const TRun run = RunTool(text, {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("p.pdf")),
                                    QStringLiteral("--csv"), dir.filePath(QStringLiteral("p.csv"))});
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err, "Element 8 (T2): opterećenje se preuzima s ležaja elementa \"N9\", a elementa te "
                       "oznake u projektu nema.\n");
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
