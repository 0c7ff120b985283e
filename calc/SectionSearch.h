// The search for the smallest standard section that passes every check: the
// catalogue of widths and heights of solid timber and glulam, and the choice
// among them. Only b and h change; every other value is the user's.
#pragma once

#include "calc/TimberCalc.h"

#include <cstddef>
#include <vector>

// Widths and heights of the catalogue in mm, ascending.
// Solid timber: 40 … 300 mm for both. Glulam: widths 80 … 300 mm, heights
// 120 … 2000 mm in steps of 40 mm (whole lamellae).
const std::vector<double>& CatalogueWidths(bool Glulam);
const std::vector<double>& CatalogueHeights(bool Glulam);

struct TSectionOptions {
    bool KeepWidth = false; // "zadrži širinu": b stays the input's, h alone is searched
    bool LimitH = false;    // "najveća visina" given
    double MaxH = 0;        // the largest h in mm, when LimitH
};

// One section tried, with its largest utilisation and the check that governs it.
struct TSectionCandidate {
    double B = 0, H = 0;
    double EtaMax = 0;
    bool Pass = false;
    bool HasChecks = false; // false when the actions call for no check at all
    TCheck Governing;       // the first check in report order whose η is η_max
    // In the loads mode: the index of the governing load combination (every
    // combination and the deflections are checked for each section).
    std::size_t Combination = 0;
};

struct TSectionSearch {
    std::size_t Candidates = 0; // sections tried, after the options
    bool Found = false;         // some section passes every check
    // The chosen section: the smallest passing one, or, when none passes, the
    // one with the smallest η_max. Meaningless when Candidates is 0.
    TSectionCandidate Best;
    std::vector<TSectionCandidate> Smallest; // the smallest passing sections, smallest first
    // When none passes: the least utilised sections, the least utilised
    // first (Best is the first of them); empty when some section passes.
    std::vector<TSectionCandidate> LeastUtilised;
};

// The sections the options leave to try, in catalogue order (b, then h).
std::vector<TSectionCandidate> CatalogueSections(const TTimberInput& Input,
                                                 const TSectionOptions& Options);

// Evaluates Input with b and h of each catalogue section. Among the passing
// sections the smallest area wins, then the smaller h, then the smaller b;
// when none passes, the smallest η_max wins (NaN last), then the same order.
// Smallest keeps up to Keep passing sections in the order of that choice;
// when none passes, LeastUtilised keeps up to Keep sections by η_max.
TSectionSearch SearchSection(const TTimberInput& Input, const TSectionOptions& Options,
                             std::size_t Keep = 5);
