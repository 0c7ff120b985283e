// lamvera-report run as a real process: its text, its errors and exit status,
// its files, compared where it matters with the window's own rendering.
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
#endif

#include "input/CaseFile.h"
#include "ui/MainForm.h"
#include "input/ReportText.h"

namespace {

struct TRun {
    int Exit = -1;
    std::string Out;
    std::string Err;
};

// Runs the tool on Stdin; with FileLimit, no file of the process may grow past
// that many bytes (RLIMIT_FSIZE), as on a full disk.
TRun RunTool(const std::string& Stdin, const QStringList& Args = {}, unsigned long FileLimit = 0,
             const QString& Platform = {}) {
    QProcess p;
    if (!Platform.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), Platform);
        p.setProcessEnvironment(env);
    }
#ifndef _WIN32
    if (FileLimit != 0)
        p.setChildProcessModifier([FileLimit] {
            const rlimit r{FileLimit, FileLimit};
            setrlimit(RLIMIT_FSIZE, &r);
        });
#endif
    p.start(QStringLiteral(LAMVERA_REPORT_EXE), Args + QStringList{QStringLiteral("-")});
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

// Loads worked by hand. GL beam 140 × 585, E_0,mean 13 000, L = 7,5 m, service
// class 1: g_k = 4,35 and q_k = 10 kN/m (category A) give w_inst,G = 6,45,
// w_inst,Q = 14,84, w_inst = 21,29 and w_fin = 6,45 · 1,6 + 14,84 · 1,18 =
// 27,83 mm; limits L/300 = 25, L/250 = 30, L/150 = 50 mm.
TEST(ReportTool, JsonOfTheLoadsMode) {
    const std::string beam = R"("material": "GL24h", "e0mean": 13000, "b": 140, "h": 585,)"
                             R"( "service_class": 1, "loads": true, "span": "7,5", "g_k": 4.35, "q_k": 10)";
    TRun run = RunTool("{" + beam + "}", {QStringLiteral("--json")});
    ASSERT_LE(run.Exit, 1) << run.Err;
    auto j = nlohmann::json::parse(run.Out);
    ASSERT_EQ(j["combinations"].size(), 2u);
    EXPECT_EQ(j["combinations"][0]["name"], "1,35·G");
    EXPECT_EQ(j["combinations"][1]["name"], "1,35·G + 1,5·Q");
    EXPECT_NEAR(j["deflection"]["w_inst"].get<double>(), 21.29, 0.006);
    EXPECT_NEAR(j["deflection"]["w_fin"].get<double>(), 27.83, 0.006);
    EXPECT_DOUBLE_EQ(j["deflection"]["w_net_fin"].get<double>(), j["deflection"]["w_fin"].get<double>());
    std::vector<double> deflectionEtas;
    for (const auto& c : j["checks"])
        if (c["clause"] == "7.2") deflectionEtas.push_back(c["eta"].get<double>());
    ASSERT_EQ(deflectionEtas.size(), 3u); // w_inst, w_net,fin, w_fin
    EXPECT_NEAR(deflectionEtas[0], 21.29 / 25, 0.0003);
    EXPECT_NEAR(deflectionEtas[1], 27.83 / 30, 0.0003);
    EXPECT_NEAR(deflectionEtas[2], 27.83 / 50, 0.0003);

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

// A write that fails part-way (here a file-size limit below the document's
// size) leaves the earlier file byte for byte and no partial file beside it.
TEST(ReportTool, FailedWriteKeepsTheEarlierFiles) {
#ifdef _WIN32
    GTEST_SKIP() << "a file-size limit for one process is Unix only";
#endif
    QTemporaryDir dir;
    const QString docx = dir.filePath(QStringLiteral("Proračun.docx"));
    const QString figures = dir.filePath(QStringLiteral("slike"));
    TRun run = RunTool("{}", {QStringLiteral("--docx"), docx, QStringLiteral("--figures"), figures});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const auto read = [](const QString& F) {
        QFile f(F);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = read(docx);
    const QByteArray pngBefore = read(figures + QStringLiteral("/slika_0.png"));
    ASSERT_GT(before.size(), 30000);
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList figuresBefore = QDir(figures).entryList(QDir::Files);

    // The document (about 39 000 bytes) does not fit under 30 000.
    run = RunTool(R"({"element": "Drugi"})", {QStringLiteral("--docx"), docx}, 30000);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err, "Nije moguće spremiti dokument:\r\n" + docx.toStdString() + "\n");
    EXPECT_EQ(read(docx), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);

    // The first figure's PNG (about 18 000 bytes) does not fit under 10 000.
    run = RunTool(R"({"element": "Drugi", "b": 90})", {QStringLiteral("--figures"), figures}, 10000);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err, "Nije moguće zapisati sliku: " + figures.toStdString() + "/slika_0.png\n");
    EXPECT_EQ(read(figures + QStringLiteral("/slika_0.png")), pngBefore);
    EXPECT_EQ(QDir(figures).entryList(QDir::Files), figuresBefore);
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
        EXPECT_EQ(again.Err, "");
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
