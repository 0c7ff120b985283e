// Figure numbers and their captions.
#include "draw/TimberDraw.h"

#include <charconv>

// Keeps the captions in figure-number order, so an entry's position is its number, and parses such
// a number from text without checking its range.
const std::array<const char*, FigureCount> FigureCaptions = {
    "Poprečni presjek i proračunska djelovanja",
    "Čisti vlak paralelno s vlaknima",
    "Čisti vlak okomito na vlakna",
    "Čisti tlak paralelno s vlaknima",
    "Izvijanje tlačnog štapa - krivulja k_{c}",
    "Raspodjela normalnih naprezanja od savijanja",
    "Raspodjela posmičnih naprezanja od V_{z}",
    "Torzijska posmična naprezanja",
    "Kombinacija vlaka i savijanja (+N i M_{y})",
    "Kombinacija tlaka i savijanja (-N i M_{y})",
    "Kombinacija torzije i posmika (T i V_{z})",
    "Tlak okomito na vlakna na ležaju",
    "Požarna otpornost - preostali poprečni presjek",
    "Progibi slobodno oslonjene grede (w_{inst} i w_{fin})",
    "Statički sustav i dijagrami M_{y,d}, V_{z,d} mjerodavnog slučaja",
    "Zasjek na ležaju - posmik u presjeku zasjeka",
    "Opterećenja elementa po djelovanjima",
};

bool ReadFigureNumber(const std::string& Text, int& N) {
    const char* first = Text.data();
    const char* last = first + Text.size();
    // std::from_chars takes a minus sign but no plus, so one leading plus is stepped over: "+12"
    // reads as 12.
    if (first != last && *first == '+') ++first;
    int value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // Empty text or a lone "+", a value beyond int, and leftover characters as in "7a" all fail
    // here, before N is written.
    if (first == last || ec != std::errc() || end != last) return false;
    N = value;
    return true;
}
