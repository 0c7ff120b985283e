// The loads a member takes from the supports of other members of its
// project (TListLoad::From), gathered per support taken from: the report,
// the project's summary and its table "Tok opterećenja" show them so.
#pragma once

#include "calc/TimberCalc.h"

#include <string>
#include <utility>
#include <vector>

struct TTakenLoad {
    std::string From; // the source's element designation
    int Support = 0;  // from 1
    bool Axial = false;
    double X = 0; // m, a point load's position
    // Per action: its key as the reactions name it ("G", "Q_A" … "Q_H", "S",
    // "W", "W_suction") and the load (F kN downwards, or N kN, + tension).
    std::vector<std::pair<std::string, double>> Actions;
};

// The loads of In's list taken from supports, each run of one support's
// loads (one per action, as one load taken gives them) as one.
std::vector<TTakenLoad> TakenLoads(const TTimberInput& In);
