// Figure numbers and their captions.
#include "draw/TimberDraw.h"

const std::array<const char*, 11> FigureCaptions = {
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
};
