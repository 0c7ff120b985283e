// lamvera-core-report: the plain-text report of a case file from the Qt-free
// core; the same text as lamvera-report prints for one case.
//   lamvera-core-report [--date TEXT] case.json | -
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/TimberCalc.h"
#include "markup/ReportLines.h"
#include "tools/CoreReport.h"
#include "tools/ProgramIo.h"

namespace {

constexpr int ExitError = 2;

const char* const Usage =
    "Upotreba: lamvera-core-report [--date TEKST] slučaj.json | -\n\n"
    "Izvještaj i popis provjera kao u prozoru programa Lamvera, samo kao tekst.\n"
    "  --date TEKST  datum u izvještaju (inače današnji)\n";

bool ReadAll(const std::string& Path, std::string& Text) {
    if (Path == "-") {
        Text.assign(std::istreambuf_iterator<char>(std::cin), {});
        return !std::cin.bad();
    }
    std::ifstream f(Utf8Path(Path), std::ios::binary);
    if (!f) return false;
    Text.assign(std::istreambuf_iterator<char>(f), {});
    return !f.bad();
}

} // namespace

int main(int argc, char** argv) {
    // Bytes as they are: no CR before each LF on Windows.
    UseBinaryStandardStreams();
    const std::vector<std::string> args = Utf8Arguments(argc, argv);
    std::string input;
    std::string date;
    bool help = false;
    bool ok = true;
    const int n = static_cast<int>(args.size());
    for (int i = 1; i < n; ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") help = true;
        else if (a == "--date" && i + 1 < n) date = args[++i];
        else if (input.empty() && (a == "-" || (!a.empty() && a[0] != '-'))) input = a;
        else ok = false;
    }
    if (help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (!ok || input.empty()) {
        std::fputs("Neispravni argumenti. Pokrenite lamvera-core-report --help.\n", stderr);
        return ExitError;
    }

    // Today's date unless one is given (Croatian in any locale, as in the window).
    SetDecimalSeparator(',');
    if (!date.empty()) SetReportDateText(date);

    std::string json;
    if (!ReadAll(input, json)) {
        std::fputs(("Nije moguće pročitati datoteku: " + input + "\n").c_str(), stderr);
        return ExitError;
    }
    std::string out;
    std::string err;
    const int status = PrintCaseReports(json, out, err);
    if (!err.empty()) std::fputs((err + "\n").c_str(), stderr);
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::fputs("Greška pri pisanju izlaza.\n", stderr);
        return ExitError;
    }
    return status;
}
