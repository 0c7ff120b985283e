// The loads taken from the supports of other members, as the loads section
// writes them.
#include "calc/TakenLoadsReport.h"

#include "calc/ReportFrame.h"
#include "calc/TakenLoads.h"
#include "markup/ReportLines.h"

#include <string>

// Turns the loads that TakenLoads gathers into report lines: WriteTakenLoads puts the rule first
// and then a line per group, TakenValuesText joins the group's values, and TakenActionText
// rewrites each key as markup, so that "Q_H" becomes "Q_{H}".
std::string TakenActionText(const std::string& Key) {
    if (Key == "W_suction") return "W (sisanje)";
    if (Key.size() == 3 && Key[0] == 'Q') return Cat({"Q_{", Key.substr(2), "}"});
    return Key;
}

std::string TakenValuesText(const TTakenLoad& T) {
    std::string text;
    // The comma depends on the text still being empty, so the first action goes without one.
    for (const auto& [key, value] : T.Actions)
        text += Cat({text.empty() ? "" : ", ", TakenActionText(key), " ", FixStr(value, 2), " kN"});
    return text;
}

void WriteTakenLoads(const TTimberInput& In) {
    const std::vector<TTakenLoad> taken = TakenLoads(In);
    // Without this return the rule's paragraph would stand with no load after it.
    if (taken.empty()) return;
    AddTX("Opterećenja preuzeta s ležajeva drugih elemenata projekta: karakteristična reakcija "
          "R ležaja izvora (prema gore) po djelovanjima djeluje na ovaj element kao sila F = R "
          "prema dolje ili kao uzdužna sila N = -R (tlak), pomnožena zadanim faktorom. Reakcija "
          "koja ovisi o rasporedu promjenjivog djelovanja prenosi se najvećom vrijednošću po "
          "djelovanju (najmanjom kad djelovanje ležaj samo odiže); sisanje vjetra prenosi se "
          "kao odizanje:");
    // An axial load is written without its x, which TakenLoads sets to 0.
    for (const TTakenLoad& t : taken)
        AddTX(Cat({"R_{", std::to_string(t.Support), "} elementa ", t.From, ", ",
                   t.Axial ? std::string("uzdužna sila N") : Cat({"sila F u x = ", FixStr(t.X, 2), " m"}),
                   ": ", TakenValuesText(t)}));
}
