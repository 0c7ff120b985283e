// The table of input fields.
#include "input/InputFields.h"

#include <array>
#include <cstddef>
#include <cstdlib>

#include "calc/Loads.h"

namespace {

using K = TRowKind;
using B = TRowBox;

// Makes the row that opens a section. Its id is -1 and its key is empty, so Index passes over it
// and CaseRows leaves it out; its effect there comes through Flags, since rfOptional marks the
// rows below it, up to the next group, as optional checks.
TInputRow Group(const char* Caption, unsigned Flags = 0) {
    return {K::Group, -1, "", Caption, "", "", "", "", 0, "", B::None, Flags, nullptr, {}};
}

// clang-format off
#define TO(member) [](TTimberInput& I, double V) { I.member = V; }
// These macros expand to lambdas without captures that write a number into TTimberInput. The
// argument is pasted as text, so a nested path works as well: TO(Material.Fmk) assigns
// I.Material.Fmk. They are undefined again after the table.
#define LOAD(member) [](TTimberInput& I, double V) { I.Loads.member = V; }
// Takes an action index instead of a member, so g_k, q_k, s_k and w_k share one macro: LINE(ActW)
// writes Loads.Actions[ActW].Line.
#define LINE(a) [](TTimberInput& I, double V) { I.Loads.Actions[a].Line = V; }
#define VIB(member) [](TTimberInput& I, double V) { I.Vibration.member = V; }
// Writes the axial force of the same action element that LINE fills, so w_k and n_w end up
// together in Actions[ActW].
#define AXIAL(a) [](TTimberInput& I, double V) { I.Loads.Actions[a].Axial = V; }
// One typed spacing goes to both the loads and the vibration data; if only one were written, the
// width of an area load and the joist spacing of the floor could differ.
#define SPACING [](TTimberInput& I, double V) { I.Loads.Spacing = I.Vibration.Spacing = V; }

// The table behind the lookups below. A row gives its kind, field id, texts, the box it belongs
// to, flags, a setter and a range: minimum, maximum, whether 0 is accepted too, and a unit. Number
// rows must stand in the order of their ids, and list and check rows, counted separately, in the
// order of theirs; Index aborts otherwise. A null setter means the row itself stores nothing, as
// for spans. Pointers to the rows are handed out, so the vector must stay constant.
const std::vector<TInputRow> Rows = {
    Group("Opći podaci"),
    {K::Text, -1, "EdElement", "Element:", "", "element", "", "Greda G1", 0,
     "oznaka elementa (tekst)", B::None, rfWide, nullptr, {}},
    Group("Poprečni presjek (pravokutni)"),
    {K::Number, nfB, "EdB", "Širina b:", "mm", "b", "širina b", "160", 0, "širina b, mm", B::None, 0, TO(B), {1, 10000}},
    {K::Number, nfH, "EdH", "Visina h:", "mm", "h", "visina h", "240", 0, "visina h, mm", B::None, 0, TO(H), {1, 10000}},
    Group("Materijal"),
    {K::List, cfMaterial, "CbMaterial", "Klasa čvrstoće:", "", "material", "", "", 5,
     "klasa čvrstoće: C14 ... C40, GL24h, GL24c, GL28h, GL32h ili \"Korisnički unos\"; "
     "upisuje devet svojstava, GL i gama_M", B::None, 0, nullptr, {}},
    {K::Check, cfGlulam, "ChkGlulam", "Lijepljeno lamelirano drvo (GL)", "", "glulam", "", "", 0,
     "lijepljeno lamelirano drvo (true/false); upisuje gama_M", B::None, 0, nullptr, {}},
    {K::Number, nfFmk, "EdFmk", "f_m,k  savijanje:", "N/mm2", "fmk", "f_m,k", "", 0, "f_m,k, N/mm2", B::None, 0, TO(Material.Fmk), {0.01, 500}},
    {K::Number, nfFt0k, "EdFt0k", "f_t,0,k  vlak paralelno:", "N/mm2", "ft0k", "f_t,0,k", "", 0, "f_t,0,k, N/mm2", B::None, 0, TO(Material.Ft0k), {0.01, 500}},
    {K::Number, nfFt90k, "EdFt90k", "f_t,90,k  vlak okomito:", "N/mm2", "ft90k", "f_t,90,k", "", 0, "f_t,90,k, N/mm2", B::None, 0, TO(Material.Ft90k), {0.01, 500}},
    {K::Number, nfFc0k, "EdFc0k", "f_c,0,k  tlak paralelno:", "N/mm2", "fc0k", "f_c,0,k", "", 0, "f_c,0,k, N/mm2", B::None, 0, TO(Material.Fc0k), {0.01, 500}},
    {K::Number, nfFc90k, "EdFc90k", "f_c,90,k  tlak okomito:", "N/mm2", "fc90k", "f_c,90,k", "", 0, "f_c,90,k, N/mm2", B::None, 0, TO(Material.Fc90k), {0.01, 500, true}},
    {K::Number, nfFvk, "EdFvk", "f_v,k  posmik:", "N/mm2", "fvk", "f_v,k", "", 0, "f_v,k, N/mm2", B::None, 0, TO(Material.Fvk), {0.01, 500}},
    {K::Number, nfE0Mean, "EdE0Mean", "E_0,mean:", "N/mm2", "e0mean", "E_0,mean", "", 0, "E_0,mean, N/mm2", B::None, 0, TO(Material.E0Mean), {1, 1e6, true}},
    {K::Number, nfE005, "EdE005", "E_0,05:", "N/mm2", "e005", "E_0,05", "", 0, "E_0,05, N/mm2", B::None, 0, TO(Material.E005), {1, 1e6}},
    {K::Number, nfRhoK, "EdRhoK", "rho_k  gustoća:", "kg/m3", "rho_k", "rho_k", "", 0, "rho_k, kg/m3", B::None, 0, TO(Material.RhoK), {1, 5000, true}},
    Group("Koeficijenti"),
    {K::List, cfServiceClass, "CbServiceClass", "Razred uporabe:", "", "service_class", "", "", 0,
     "razred uporabe 1, 2 ili 3; upisuje k_mod", B::None, 0, nullptr, {}},
    {K::List, cfLoadDuration, "CbLoadDuration", "Trajanje djelovanja:", "", "load_duration", "", "", 2,
     "trajanje djelovanja: stalno, dugotrajno, srednjetrajno, kratkotrajno, trenutno (ili 0..4); "
     "upisuje k_mod", B::None, 0, nullptr, {}},
    {K::Number, nfKMod, "EdKMod", "k_mod:", "", "k_mod", "k_mod", "", 0, "k_mod", B::NotLoads, 0, TO(KMod), {0.1, 2}},
    {K::Number, nfGammaM, "EdGammaM", "gama_M:", "", "gamma_m", "gama_M", "", 0, "gama_M", B::None, 0, TO(GammaM), {0.5, 10}},
    {K::Number, nfKCr, "EdKCr", "k_cr  (posmik, pukotine):", "", "k_cr", "k_cr", "0,67", 0, "k_cr", B::None, 0, TO(KCr), {0.1, 1}},
    {K::Number, nfKm, "EdKm", "k_m  (pravokutni presjek):", "", "k_m", "k_m", "0,7", 0, "k_m", B::None, 0, TO(Km), {0, 1}},
    {K::Check, cfKSys, "ChkKSys", "Sustav nosača (k_sys)", "", "k_sys", "", "", 0,
     "element sustava nosača koji raspodjeljuje opterećenje, k_sys = 1,1 (true/false)", B::None, rfSparse, nullptr, {}},
    Group("Proračunska djelovanja"),
    {K::Number, nfNd, "EdNd", "N_d  (+ vlak / - tlak):", "kN", "n_d", "N_d", "-50", 0, "N_d, kN (+ vlak / - tlak)", B::NotLoads, 0, TO(Nd), {-1e6, 1e6}},
    {K::Number, nfMyd, "EdMyd", "M_y,d  moment savijanja:", "kNm", "m_yd", "M_y,d", "12", 0, "M_y,d, kNm", B::NotLoads, 0, TO(Myd), {-1e6, 1e6}},
    {K::Number, nfMzd, "EdMzd", "M_z,d  moment savijanja:", "kNm", "m_zd", "M_z,d", "0", 0, "M_z,d, kNm", B::NotLoads, rfSparse, TO(Mzd), {-1e6, 1e6}},
    {K::Number, nfVzd, "EdVzd", "V_z,d  poprečna sila:", "kN", "v_zd", "V_z,d", "15", 0, "V_z,d, kN", B::NotLoads, 0, TO(Vzd), {-1e6, 1e6}},
    {K::Number, nfVyd, "EdVyd", "V_y,d  poprečna sila:", "kN", "v_yd", "V_y,d", "0", 0, "V_y,d, kN", B::NotLoads, rfSparse, TO(Vyd), {-1e6, 1e6}},
    {K::Number, nfTd, "EdTd", "T_d  moment torzije:", "kNm", "t_d", "T_d", "0,5", 0, "T_d, kNm", B::None, 0, TO(Td), {-1e6, 1e6}},
    {K::Number, nfFt90d, "EdFt90d", "F_t,90,d  vlak okomito:", "kN", "f_t90d", "F_t,90,d", "0", 0, "F_t,90,d, kN", B::None, 0, TO(Ft90Force), {-1e6, 1e6}},
    {K::Number, nfLt90, "EdLt90", "l_t,90  duljina djelovanja:", "mm", "l_t90", "l_t,90", "200", 0, "l_t,90, mm", B::None, 0, TO(Lt90), {1, 1e6, true}},
    Group("Stabilnost"),
    {K::Check, cfBuckling, "ChkBuckling", "Izvijanje tlačnog štapa (za N < 0)", "", "buckling", "", "", 1,
     "izvijanje tlačnog štapa (true/false)", B::None, 0, nullptr, {}},
    {K::Number, nfLcy, "EdLcy", "L_c,y  (izvijanje oko y):", "m", "l_cy", "L_c,y", "3,0", 0, "L_c,y, m", B::None, 0, TO(Lcy), {0.01, 1000, true}},
    {K::Number, nfLcz, "EdLcz", "L_c,z  (izvijanje oko z):", "m", "l_cz", "L_c,z", "3,0", 0, "L_c,z, m", B::None, 0, TO(Lcz), {0.01, 1000, true}},
    {K::Check, cfLTB, "ChkLTB", "Bočno-torzijsko izvijanje (za M_y)", "", "ltb", "", "", 0,
     "bočno-torzijsko izvijanje (true/false)", B::None, 0, nullptr, {}},
    {K::Number, nfLef, "EdLef", "l_ef  efektivna duljina:", "m", "l_ef", "l_ef", "4,0", 0, "l_ef, m", B::None, 0, TO(Lef), {0.01, 1000, true}},
    // Read with the loads box; empty: as l_ef (the reading places it).
    {K::Number, nfLefUplift, "EdLefUplift", "l_ef,donji rub  (odizanje):", "m", "l_ef_uplift", "l_ef,donji rub", "", 0,
     "l_ef,donji rub, m: bočno-torzijsko izvijanje donjeg ruba pri odizanju (prazno = l_ef)",
     B::Loads, rfSparse | rfSavedLast, nullptr, {0.01, 1000, true}},

    Group("Dodatne provjere", rfOptional),
    {K::Check, cfBearing, "ChkBearing", "Tlak okomito na vlakna na ležaju", "", "bearing", "", "", 0,
     "tlak okomito na vlakna na ležaju (true/false)", B::None, 0, nullptr, {}},
    {K::Number, nfFc90d, "EdFc90d", "F_c,90,d  reakcija ležaja:", "kN", "f_c90d", "F_c,90,d", "30", 0,
     "F_c,90,d, kN (reakcija ležaja)", B::Bearing, 0, TO(Fc90Force), {-1e6, 1e6}},
    {K::Number, nfBearingL, "EdBearingL", "l  duljina ležaja:", "mm", "l_bearing", "l (ležaj)", "100", 0,
     "l, duljina ležaja uzduž vlakana, mm", B::Bearing, 0, TO(BearingL), {1, 1e6}},
    {K::Number, nfBearingA, "EdBearingA", "a  ležaj do kraja elementa:", "mm", "a_bearing", "a (ležaj)", "0", 0,
     "a, od vanjskog ruba ležaja do kraja elementa, mm", B::Bearing, 0, TO(BearingA), {0, 1e6}},
    {K::Number, nfBearingL1, "EdBearingL1", "l_1  do susjednog ležaja:", "mm", "l1_bearing", "l_1 (ležaj)", "0", 0,
     "l_1, do susjednog ležaja ili opterećenja, mm (0 = nema)", B::Bearing, 0, TO(BearingL1), {0, 1e6}},
    {K::List, cfSupport, "CbSupport", "Oslanjanje:", "", "support", "", "", 0,
     "ležaj: \"diskretni\" ili \"kontinuirani\"", B::Bearing, 0, nullptr, {}},
    {K::Check, cfFire, "ChkFire", "Požarna otpornost", "", "fire", "", "", 0,
     "požarna otpornost (true/false)", B::None, 0, nullptr, {}},
    {K::Number, nfFireTime, "CbFireTime", "t  zahtijevano vrijeme:", "min", "t_fire", "t (požar)", "30", 0,
     "t, zahtijevana požarna otpornost, min", B::Fire, rfEditList, TO(FireTime), {0, 600}},
    {K::List, cfFireSides, "CbFireSides", "Izloženost požaru:", "", "fire_sides", "", "", 0,
     "strane izložene požaru: 3 ili 4", B::Fire, 0, nullptr, {}},
    {K::Number, nfEtaFi, "EdEtaFi", "eta_fi  faktor djelovanja:", "", "eta_fi", "eta_fi", "0,6", 0,
     "eta_fi, faktor djelovanja u požaru", B::Fire, 0, TO(EtaFi), {0, 1}},
    // The notched end supports.
    {K::Check, cfNotch, "ChkNotch", "Zasjek na ležaju", "", "notch", "", "", 0,
     "zasjek na krajnjem ležaju (true/false)", B::None, rfSparse, nullptr, {}},
    {K::List, cfNotchAt, "CbNotchAt", "Zasječeni ležaj:", "", "notch_at", "", "", 0,
     "zasječeni ležaj: \"lijevi\", \"desni\" ili \"oba\"", B::Notch, rfSparse, nullptr, {}},
    {K::List, cfNotchSide, "CbNotchSide", "Strana zasjeka:", "", "notch_side", "", "", 0,
     "strana zasjeka: \"donji rub\" (strana ležaja) ili \"gornji rub\" (suprotna strana)", B::Notch, rfSparse, nullptr, {}},
    {K::Number, nfNotchHef, "EdNotchHef", "h_ef  visina u zasjeku:", "mm", "notch_h_ef", "h_ef (zasjek)", "200", 0,
     "h_ef, visina presjeka u zasjeku, mm", B::Notch, rfSparse, TO(NotchHef), {1, 10000}},
    {K::Number, nfNotchX, "EdNotchX", "x  reakcija do kuta zasjeka:", "mm", "notch_x", "x (zasjek)", "50", 0,
     "x, od pravca reakcije do kuta zasjeka, mm", B::Notch, rfSparse, TO(NotchX), {0, 1e6}},
    {K::Number, nfNotchI, "EdNotchI", "i  nagib zasjeka:", "", "notch_i", "i (zasjek)", "0", 0,
     "i, nagib kosog zasjeka (0 = pravokutni zasjek)", B::Notch, rfSparse, TO(NotchI), {0, 100}},

    Group("Opterećenje i statički sustav", rfOptional),
    {K::Check, cfLoads, "ChkLoads", "Djelovanja iz opterećenja", "", "loads", "", "", 0,
     "djelovanja iz opterećenja (true/false)", B::None, 0, nullptr, {}},
    {K::List, cfSystem, "CbSystem", "Statički sustav:", "", "system", "", "", 0,
     "statički sustav: \"prosta greda\", \"konzola\", \"kontinuirana greda\" ili \"stup\"", B::Loads, rfSparse,
     nullptr, {}},
    {K::Number, nfSpan, "EdSpan", "L  raspon:", "m", "span", "raspon L", "4,0", 0,
     "raspon L, m (prosta greda, duljina konzole, visina stupa)", B::Loads, 0, LOAD(Span), {0.1, 1000}},
    {K::Number, nfSpans, "EdSpans", "Rasponi polja [m]:", "", "spans", "rasponi polja", "4,0; 4,0", 0,
     "rasponi polja kontinuirane grede, m, 2 do 5 odvojenih s \";\" (npr. \"4,0; 4,5; 4,0\")", B::Loads,
     rfSparse | rfWide, nullptr, {0.1, 1000, false, "m"}},
    // Beyond the end supports of the simple and the continuous beam; the
    // member's length is both overhangs and the spans.
    {K::Number, nfOverhangLeft, "EdOverhangLeft", "Prepust lijevo:", "m", "overhang_left", "prepust lijevo", "0", 0,
     "prepust lijevo od krajnjeg ležaja, m (prosta i kontinuirana greda; 0 = bez prepusta)", B::Loads, rfSparse,
     LOAD(OverhangLeft), {0, 1000}},
    {K::Number, nfOverhangRight, "EdOverhangRight", "Prepust desno:", "m", "overhang_right", "prepust desno", "0", 0,
     "prepust desno od krajnjeg ležaja, m (prosta i kontinuirana greda; 0 = bez prepusta)", B::Loads, rfSparse,
     LOAD(OverhangRight), {0, 1000}},
    // A post: the eccentricities of its axial forces at the top, how their
    // moment runs along the height, and β of its buckling lengths.
    {K::Number, nfEccY, "EdEccY", "e_y  ekscentricitet (M_z):", "mm", "e_y", "ekscentricitet e_y", "0", 0,
     "e_y, ekscentricitet uzdužnih sila na vrhu stupa po osi y, M_z = N * e_y, mm (samo stup)", B::Loads, rfSparse,
     LOAD(EccY), {0, 1000}},
    {K::Number, nfEccZ, "EdEccZ", "e_z  ekscentricitet (M_y):", "mm", "e_z", "ekscentricitet e_z", "0", 0,
     "e_z, ekscentricitet uzdužnih sila na vrhu stupa po osi z, M_y = N * e_z, mm (samo stup)", B::Loads, rfSparse,
     LOAD(EccZ), {0, 1000}},
    {K::List, cfEMoment, "CbEMoment", "Moment N * e:", "", "e_moment", "", "", 0,
     "moment N * e po visini stupa: \"top\" (od N * e na vrhu do 0 u podnožju) ili \"constant\" (stalan)",
     B::Loads, rfSparse, nullptr, {}},
    {K::Number, nfBetaC, "EdBetaC", "beta_c  duljina izvijanja:", "", "beta_c", "beta_c", "", 0,
     "beta_c stupa: L_c,y = L_c,z = beta_c * L (1,0 zglobno, 0,7, 2,0 konzolni stup; prazno = zadane L_c,y, L_c,z)",
     B::Loads, rfSparse, LOAD(BetaC), {0.1, 10, true}},
    {K::Number, nfPitch, "EdPitch", "alfa  nagib krova:", "°", "pitch", "nagib alfa", "0", 0,
     "nagib krova alfa, ° (0 <= alfa < 90); g_k, q_k, s_k djeluju vertikalno, w_k okomito na krov",
     B::Loads, rfSparse, LOAD(Pitch), {0, 90}},
    {K::List, cfOrientation, "CbOrientation", "Položaj presjeka:", "", "orientation", "", "", 0,
     "položaj presjeka: \"vertikalno\" ili \"okomito na krov\"", B::Loads, rfSparse, nullptr, {}},
    {K::Number, nfGk, "EdGk", "g_k  stalno:", "kN/m", "g_k", "g_k", "0", 0, "g_k, stalno opterećenje, kN/m", B::Loads, 0, LINE(ActG), {0, 1e5}},
    {K::Number, nfNg, "EdNg", "N_G,k  uzdužna sila:", "kN", "n_g", "N_G,k", "0", 0, "N_G,k, kN (+ vlak / - tlak)", B::Loads, 0, AXIAL(ActG), {-1e6, 1e6}},
    {K::Check, cfSelfWeight, "ChkSelfWeight", "Vlastita težina", "", "self_weight", "", "", 0,
     "vlastita težina elementa gama * b * h u stalnom opterećenju (true/false)", B::Loads, rfSparse, nullptr, {}},
    {K::Number, nfUnitWeight, "EdUnitWeight", "gama  vlastita težina:", "kN/m3", "unit_weight", "gama vlastite težine", "", 0,
     "gama, zapreminska težina, kN/m3 (prazno = rho_mean * g razreda; korisnički unos 1,2 * rho_k * g)",
     B::Loads, rfSparse, LOAD(UnitWeight), {0.1, 100, true}},
    {K::Number, nfQk, "EdQk", "q_k  uporabno:", "kN/m", "q_k", "q_k", "0", 0, "q_k, uporabno opterećenje, kN/m", B::Loads, 0, LINE(ActQ), {0, 1e5}},
    {K::Number, nfNq, "EdNq", "N_Q,k  uzdužna sila:", "kN", "n_q", "N_Q,k", "0", 0, "N_Q,k, kN", B::Loads, 0, AXIAL(ActQ), {-1e6, 1e6}},
    {K::List, cfQCategory, "CbQCategory", "Kategorija uporabe:", "", "q_category", "", "", 0,
     "kategorija uporabnog opterećenja A, B, C, D, E ili H; upisuje q_duration", B::Loads, 0, nullptr, {}},
    {K::List, cfQDuration, "CbQDuration", "Trajanje Q:", "", "q_duration", "", "", 2,
     "trajanje uporabnog opterećenja, kao load_duration; nakon q_category ima prednost", B::Loads, 0, nullptr, {}},
    {K::Number, nfSk, "EdSk", "s_k  snijeg:", "kN/m", "s_k", "s_k", "0", 0, "s_k, snijeg, kN/m", B::Loads, 0, LINE(ActS), {0, 1e5}},
    {K::Number, nfNs, "EdNs", "N_S,k  uzdužna sila:", "kN", "n_s", "N_S,k", "0", 0, "N_S,k, kN", B::Loads, 0, AXIAL(ActS), {-1e6, 1e6}},
    {K::List, cfSDuration, "CbSDuration", "Trajanje S:", "", "s_duration", "", "", 3,
     "trajanje snijega, kao load_duration", B::Loads, 0, nullptr, {}},
    {K::Check, cfSnowHigh, "ChkSnowHigh", "Snijeg iznad 1000 m n. v.", "", "snow_high", "", "", 0,
     "snijeg na lokaciji iznad 1000 m nadmorske visine, psi = 0,7 / 0,5 / 0,2 (true/false)", B::Loads, rfSparse, nullptr, {}},
    {K::Number, nfWk, "EdWk", "w_k  vjetar (- odizanje):", "kN/m", "w_k", "w_k", "0", 0,
     "w_k, vjetar, kN/m (+ pritisak / - odizanje)", B::Loads, 0, LINE(ActW), {-1e5, 1e5}},
    {K::Number, nfNw, "EdNw", "N_W,k  uzdužna sila:", "kN", "n_w", "N_W,k", "0", 0, "N_W,k, kN", B::Loads, 0, AXIAL(ActW), {-1e6, 1e6}},
    {K::List, cfWDuration, "CbWDuration", "Trajanje W:", "", "w_duration", "", "", 4,
     "trajanje vjetra, kao load_duration", B::Loads, 0, nullptr, {}},
    {K::Number, nfGammaG, "EdGammaG", "gama_G:", "", "gamma_g", "gama_G", "1,35", 0, "gama_G", B::Loads, 0, LOAD(GammaG), {0, 10}},
    {K::Number, nfGammaGInf, "EdGammaGInf", "gama_G,inf:", "", "gamma_g_inf", "gama_G,inf", "1,00", 0,
     "gama_G,inf, povoljno stalno djelovanje (1,00)", B::Loads, rfSparse, LOAD(GammaGInf), {0, 10}},
    {K::Number, nfGammaQ, "EdGammaQ", "gama_Q:", "", "gamma_q", "gama_Q", "1,5", 0, "gama_Q", B::Loads, 0, LOAD(GammaQ), {0, 10}},
    {K::Number, nfWInstLimit, "EdWInstLimit", "w_inst  granica L /", "", "w_inst_limit", "L / w_inst", "300", 0,
     "nazivnik granice L/... za w_inst (300)", B::Loads, 0, LOAD(WInstLimit), {1, 10000}},
    {K::Number, nfWNetLimit, "EdWNetLimit", "w_net,fin  granica L /", "", "w_net_limit", "L / w_net,fin", "250", 0,
     "nazivnik granice L/... za w_net,fin (250)", B::Loads, 0, LOAD(WNetFinLimit), {1, 10000}},
    {K::Number, nfWFinLimit, "EdWFinLimit", "w_fin  granica L /", "", "w_fin_limit", "L / w_fin", "150", 0,
     "nazivnik granice L/... za w_fin (150)", B::Loads, 0, LOAD(WFinLimit), {1, 10000}},
    {K::Number, nfWc, "EdWc", "w_c  nadvišenje:", "mm", "w_c", "w_c (nadvišenje)", "0", 0,
     "w_c, nadvišenje, mm: w_net,fin = w_fin - w_c (0 = bez nadvišenja)", B::Loads, rfSparse, LOAD(Precamber), {0, 10000}},
    // The floor's vibration, in the loads mode.
    {K::Check, cfVibration, "ChkVibration", "Vibracije stropa (7.3)", "", "vibration", "", "", 0,
     "vibracije stropa, samo uz opterećenja (true/false)", B::Loads, rfSparse, nullptr, {}},
    // The spacing of the members: the width of an area load without its own
    // and the floor's joist spacing, read with the loads box.
    {K::Number, nfSpacing, "EdSpacing", "Razmak:", "m", "spacing", "razmak s", "0,5", 0,
     "s, razmak nosača, m: širina plošnog opterećenja bez vlastite širine i razmak greda stropa",
     B::Loads, rfSparse, SPACING, {0.01, 100, true}},
    {K::Number, nfFloorWidth, "EdFloorWidth", "B  širina stropa:", "m", "floor_width", "širina stropa B", "4,0", 0,
     "B, širina stropa, m", B::Vibration, rfSparse, VIB(FloorWidth), {0.1, 1000}},
    {K::Number, nfFloorMass, "EdFloorMass", "m  masa stropa:", "kg/m2", "floor_mass", "masa stropa m", "", 0,
     "m, masa stropa, kg/m2 (prazno = iz stalnog opterećenja g_k / s)", B::Vibration, rfSparse, VIB(Mass), {1, 1e5, true}},
    {K::Number, nfFloorEiB, "EdFloorEiB", "(EI)_B  ploča poprijeko:", "Nmm2/m", "floor_ei_b", "(EI)_B", "", 0,
     "(EI)_B, krutost ploče okomito na grede, N*mm2/m (prazno = iz t i E ploče)", B::Vibration, rfSparse, VIB(EIB), {1, 1e13, true}},
    {K::Number, nfDeckT, "EdDeckT", "t  debljina ploče:", "mm", "deck_t", "debljina ploče t", "18", 0,
     "t, debljina ploče, mm", B::Vibration, rfSparse, VIB(DeckT), {1, 1000}},
    {K::Number, nfDeckE, "EdDeckE", "E  ploče:", "N/mm2", "deck_e", "E ploče", "4930", 0,
     "E, modul elastičnosti ploče, N/mm2", B::Vibration, rfSparse, VIB(DeckE), {1, 1e6}},
    {K::Number, nfDamping, "EdDamping", "zeta  prigušenje:", "", "damping", "prigušenje zeta", "0,01", 0,
     "zeta, relativno prigušenje (0,01)", B::Vibration, rfSparse, VIB(Damping), {0, 1}},
    {K::Number, nfVibA, "EdVibA", "a  granica w/F:", "mm/kN", "vib_a", "granica a", "1,5", 0,
     "a, granica progiba od jedinične sile, mm/kN (1,5)", B::Vibration, rfSparse, VIB(LimitA), {0.01, 100}},
    {K::Number, nfVibB, "EdVibB", "b  granica v:", "", "vib_b", "granica b", "100", 0,
     "b, granica brzine od jediničnog impulsa (100)", B::Vibration, rfSparse, VIB(LimitB), {1, 1000}},
    {K::Number, nfKDist, "EdKDist", "k_dist  udio sile:", "", "k_dist", "k_dist", "", 0,
     "k_dist, udio koncentrirane sile na jednoj gredi (prazno = iz (EI)_B i s)", B::Vibration, rfSparse, VIB(KDist), {0.01, 1, true}},
};
// clang-format on

#undef TO
#undef LOAD
#undef LINE
#undef AXIAL
#undef VIB
#undef SPACING

// The row of each number field and of each choice.
struct TRowIndex {
    // Indexed by field id and holding pointers into Rows, not copies. The entries start as null,
    // and Index returns only after each of them has been filled.
    std::array<const TInputRow*, NumFieldCount> Num{};
    std::array<const TInputRow*, ChoiceFieldCount> Choice{};
};

// Builds the index on the first call and keeps it; later calls return the same object, and C++
// guarantees that concurrent first calls build it once. While filling it, the loop also checks
// that the table matches the numbering of the fields and stops the program if it does not, since a
// shifted entry would put one field's value under another's name.
const TRowIndex& Index() {
    static const TRowIndex index = [] {
        TRowIndex x;
        // Starting at -1 makes 0 the first id that is accepted. The two counters are separate
        // because numbers and choices are numbered independently while their rows are mixed in the
        // table: nfB and nfH are 0 and 1, cfMaterial starts again at 0, and nfFmk continues at 2.
        int lastNum = -1, lastChoice = -1;
        for (const TInputRow& r : Rows) {
            if (r.Kind == K::Number) {
                // The column's order is the reading order of the numbers.
                if (r.Id != lastNum + 1) std::abort();
                // Every number keeps to a range of its own.
                if (!(r.Range.Min < r.Range.Max)) std::abort();
                // The check above leaves r.Id equal to the next place in the sequence, so it
                // cannot be negative here and no entry is written twice.
                x.Num[static_cast<std::size_t>(r.Id)] = &r;
                lastNum = r.Id;
            } else if (r.Kind == K::List || r.Kind == K::Check) {
                // Lists and check boxes share one numbering, so cfMaterial, a list, is 0 and
                // cfGlulam, a check box, is 1. A choice row in the wrong place, or used twice,
                // stops the program here.
                if (r.Id != lastChoice + 1) std::abort();
                x.Choice[static_cast<std::size_t>(r.Id)] = &r;
                lastChoice = r.Id;
            }
        }
        // Rows missing at the end of the table leave no gap in the sequence, so the loop cannot
        // notice them. Comparing the last ids with the counts does, and it guarantees that no null
        // pointer is left for NumRow or ChoiceRow to follow.
        if (lastNum != NumFieldCount - 1 || lastChoice != ChoiceFieldCount - 1) std::abort();
        return x;
    }();
    return index;
}

} // namespace

// Returns the table itself, not a copy, so row addresses agree with those from NumRow, ChoiceRow
// and CaseRows. The table is filled during static initialisation, so initialisers of globals in
// other source files must not call these functions.
const std::vector<TInputRow>& InputRows() { return Rows; }

// The pointer is not null once Index has passed its checks. An id outside the numbering, such as
// NumFieldCount, makes at() throw std::out_of_range instead of reading past the array.
const TInputRow& NumRow(TNumField Field) { return *Index().Num.at(static_cast<std::size_t>(Field)); }

// Throws std::out_of_range for ChoiceFieldCount, which BoxChoice returns when a box value has no
// check box; test for that value before passing BoxChoice's result on.
const TInputRow& ChoiceRow(TChoiceField Field) {
    return *Index().Choice.at(static_cast<std::size_t>(Field));
}

const char* NumFieldName(TNumField Field) { return NumRow(Field).Name; }

bool InRange(const TInputRow& Row, double Value) {
    return (Row.Range.OrZero && Value == 0) || (Value >= Row.Range.Min && Value <= Row.Range.Max);
}

// A range can bring its own unit for a row whose unit column is empty. The spans do: their field
// takes a whole list and its row has no unit, yet the limits 0.1 to 1000 are metres, so this
// returns "m". A null range unit falls back on the row's own, "mm" for b.
const char* RangeUnit(const TInputRow& Row) { return Row.Range.Unit ? Row.Range.Unit : Row.Unit; }

// Returns the rows that have a key, ordered once by four passes over the table: first the texts,
// lists and checks of the main groups, then their numbers, then the optional groups in table
// order, and last the rows marked rfSavedLast. So element, material and glulam come before b and
// h, bearing and its fields follow l_ef, and l_ef_uplift closes the list although it stands in the
// stability group.
const std::vector<const TInputRow*>& CaseRows() {
    static const std::vector<const TInputRow*> rows = [] {
        std::vector<const TInputRow*> v;
        // A row is optional when its group is one of the optional checks.
        std::vector<bool> optional;
        // The flag holds from one group row to the next. A row placed before the first group would
        // count as not optional.
        bool inOptional = false;
        for (const TInputRow& r : Rows) {
            if (r.Kind == K::Group) inOptional = (r.Flags & rfOptional) != 0;
            // Pushed for group rows too, so that optional[i] belongs to Rows[i]; the passes below
            // depend on equal indexes.
            optional.push_back(inOptional);
        }
        // Appends the keyed rows that the condition accepts and keeps their table order within a
        // pass. Group rows have an empty key and drop out here, which is why the first pass can
        // ask merely for rows that are not numbers.
        const auto take = [&v, &optional](auto Wanted) {
            for (std::size_t i = 0; i < Rows.size(); ++i)
                if (*Rows[i].Key != '\0' && Wanted(Rows[i], optional[i])) v.push_back(&Rows[i]);
        };
        const auto last = [](const TInputRow& r) { return (r.Flags & rfSavedLast) != 0; };
        // The four conditions exclude each other and together cover each combination of group,
        // kind and flag, so a keyed row is taken exactly once. A changed condition must keep this,
        // or a key would be listed twice or be lost.
        take([&](const TInputRow& r, bool opt) { return !opt && !last(r) && r.Kind != K::Number; });
        take([&](const TInputRow& r, bool opt) { return !opt && !last(r) && r.Kind == K::Number; });
        // The optional groups are not split by kind, so a check box stays directly before the
        // fields it governs: fire, then t_fire, fire_sides and eta_fi.
        take([&](const TInputRow& r, bool opt) { return opt && !last(r); });
        // Ignores the group, so rfSavedLast works in main and optional groups alike.
        take([&](const TInputRow& r, bool) { return last(r); });
        return v;
    }();
    return rows;
}

// Leads from a row's box value to the check box that governs it, so B::Fire on t_fire gives
// cfFire.
TChoiceField BoxChoice(TRowBox Box) {
    switch (Box) {
    case B::Bearing: return cfBearing;
    case B::Fire: return cfFire;
    case B::Loads: return cfLoads;
    case B::Notch: return cfNotch;
    case B::Vibration: return cfVibration;
    // B::None and B::NotLoads end here, so a caller must handle the NotLoads condition itself.
    // ChoiceFieldCount lies one past the last field: it cannot be confused with a real choice, but
    // it cannot serve as an index either.
    default: return ChoiceFieldCount;
    }
}

// Builds the texts of a list anew on each call and returns them by value. Their order matters
// where a choice is given as a number, as load_duration may be with 0 to 4: the number counts
// places in the list, so inserting a text in the middle would shift the meaning of the later ones.
std::vector<std::string> ChoiceItems(TChoiceField Field) {
    std::vector<std::string> items;
    switch (Field) {
    case cfMaterial:
        for (const TMaterial& m : Materials) items.push_back(m.Name);
        // The user's own entry follows the materials, so its position equals their count and moves
        // when a class is added to Materials.
        items.push_back("Korisnički unos");
        break;
    case cfServiceClass:
        items = {"1", "2", "3"};
        break;
    case cfLoadDuration:
    case cfQDuration:
    case cfSDuration:
    case cfWDuration:
        // The general load duration and those of Q, S and W take their names from one array, so a
        // position means the same duration in each of the four lists.
        for (const char* name : LoadDurationNames) items.push_back(name);
        break;
    case cfSupport:
        items = {"diskretni", "kontinuirani"};
        break;
    case cfNotchAt:
        items = {"lijevi", "desni", "oba"};
        break;
    case cfNotchSide:
        items = {"donji rub", "gornji rub"};
        break;
    case cfOrientation:
        items = {"vertikalno", "okomito na krov"};
        break;
    case cfSystem:
        items = {"prosta greda", "konzola", "kontinuirana greda", "stup"};
        break;
    case cfEMoment:
        // These are display texts. The row's help gives "top" and "constant" as the case values,
        // so an entry from here cannot be taken for what a case file holds.
        items = {"linearno od vrha", "stalan po visini"};
        break;
    case cfFireSides:
        // Here too the text differs from the case value: the help of fire_sides asks for 3 or 4.
        items = {"3 strane: donja i bočne", "4 strane"};
        break;
    case cfQCategory:
        // Name and use are joined by index, with " - " between them. The bound comes from the
        // names alone, so ImposedCategoryUses needs an entry for each place in
        // ImposedCategoryNames, in the same order.
        for (std::size_t k = 0; k < ImposedCategoryNames.size(); ++k)
            items.push_back(std::string(ImposedCategoryNames[k]) + " - " + ImposedCategoryUses[k]);
        break;
    // Check boxes and ChoiceFieldCount have no texts and give an empty list. A new list field
    // without a case of its own would also end here and offer no entries, without any error.
    default:
        break;
    }
    return items;
}
