// The closing note of the report: what the calculation covers and what it
// leaves to the engineer, after the boxes that were ticked.
#include "calc/ScopeNote.h"
#include "calc/ReportFrame.h"

#include <string>
#include <vector>

std::string ScopeNote(const TTimberInput& In) {
    // What the report covers and what it leaves out, as two lists "a, b i c".
    const auto join = [](const std::vector<const char*>& Items) {
        std::string s;
        for (std::size_t k = 0; k < Items.size(); ++k) {
            if (k > 0) s += k + 1 == Items.size() ? " i " : ", ";
            s += Items[k];
        }
        return s;
    };
    std::vector<const char*> covered = {"granično stanje nosivosti poprečnog presjeka",
                                        In.Loads.On ? "stabilnost elementa za sve kombinacije "
                                                      "djelovanja prema izrazu 6.10"
                                                    : "stabilnost elementa"};
    const bool vibration = In.Loads.On && In.Vibration.On;
    std::vector<const char*> left;
    if (vibration)
        covered.push_back("vibracije stropa");
    else
        left.push_back(In.Loads.On ? "Vibracije"
                                   : "Granično stanje uporabljivosti (progibi, vibracije)");
    if (In.CheckBearing)
        covered.push_back("tlak okomito na vlakna na ležaju");
    else
        left.push_back("tlak okomito na vlakna na ležajevima");
    if (In.CheckNotch) covered.push_back("posmik na zasjeku ležaja");
    left.push_back("spojevi");
    if (In.CheckFire)
        covered.push_back("otpornost na požar (metoda smanjenog poprečnog presjeka)");
    else
        left.push_back("otpornost na požar");
    // The list that is left begins a sentence.
    std::string rest = join(left);
    if (!rest.empty() && rest[0] >= 'a' && rest[0] <= 'z') rest[0] = static_cast<char>(rest[0] - 'a' + 'A');
    return Cat({"Proračun obuhvaća ", join(covered),
                (!In.Loads.On                             ? ""
                 : In.Loads.System == SystemCantilever  ? " te progibe konzole"
                 : In.Loads.System == SystemContinuous ? " te progibe kontinuirane grede"
                 : In.Loads.System == SystemPost
                     ? (DeflectionChecked(In.Loads) ? " te stup s ekscentricitetom i progib od vjetra"
                                                    : " te stup s ekscentricitetom")
                                                        : " te progibe slobodno oslonjene grede"),
                ". ", rest,
                " nisu obuhvaćeni. Provjeriti vrijednosti iz nacionalnog dodatka."});
}
