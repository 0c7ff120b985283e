// The pass of the loads mode, the layer above the section: the design
// actions of every combination checked by the section calculation, the
// governing combinations, and the deflections with their checks; and the
// report sections of the mode.
#pragma once

#include "calc/BeamSystem.h"
#include "calc/CalcPass.h"
#include "calc/SupportShear.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One pass of the section calculation on an input and a result of its own.
// Its input is the caller's with η_fi = 1: the actions in fire are those
// the loads form for the situation in fire, not a share of another's.
struct TSectionRun {
    explicit TSectionRun(const TTimberInput& Input) { SetInput(Input); }
    TSectionRun(const TSectionRun&) = delete;
    TSectionRun& operator=(const TSectionRun&) = delete;
    void SetInput(const TTimberInput& Input) {
        In = Input;
        In.EtaFi = 1;
    }
    // Sets the design actions of In and runs the pass anew: at normal
    // temperature only, or with the pass in fire when Fire and In ask for it.
    void Evaluate(const TDesignActions& Actions, bool Fire);

    TTimberInput In;
    TTimberRes Res;
    std::optional<TCalcPass> Pass;
};

struct TLoadsPass {
    // The governing combination's pass, its input with that combination's
    // actions and its result: the checks, the fire checks of the combination
    // that governs in fire, the three deflection checks and Res.Loads.
    std::shared_ptr<TSectionRun> Governing;
    // The pass of each row of the table of checks at its own worst case
    // (null where the row has no check) and the governing pass's RowOwners;
    // the report writes each row's section from its own. Made by the first
    // EvaluateLoads (the typed mode never needs them).
    struct TRows {
        std::array<std::shared_ptr<TSectionRun>, CheckRowCount> Runs;
        TRowOwners Owners;
        // The bearing of each support checked on its own (PerSupportBearing).
        std::vector<std::shared_ptr<TSectionRun>> Supports;
        // The rows of the pass in fire, each at its own case of the situation
        // in fire: the runs and the owners the fire section is written from.
        std::array<std::shared_ptr<TSectionRun>, CheckRowCount> FireRuns;
        TRowOwners FireOwners;
    };
    std::unique_ptr<TRows> Rows;
    // LoadsPasses reuses this pass for every combination it tries, and tries
    // first the combination that failed last.
    std::unique_ptr<TSectionRun> Trial;
    std::size_t FailHint = 0;
    // The design actions of every case, kept for the next input with the
    // same loads and service class (the section search changes only b and h;
    // the forces depend on the section only through the self-weight, which
    // is part of the loads compared).
    std::vector<TDesignActions> Cases;
    std::vector<TDesignActions> FireCases; // of the accidental combination, with the fire check
    TLoadsInput CasesLoads;
    int CasesServiceClass = 0;
    // The depth and bearings the shear at the supports was formed with
    // (6.1.7(3)); its H is 0 without point loads, so equal for every section.
    TShearRelief CasesRelief;
    // With the bearing at each support: each support's worst case (support
    // from 0, its design actions with F_c,90,d its reaction).
    std::vector<std::pair<std::size_t, TDesignActions>> SupportCases;
    // Each post standing on the member (its contact, from 0): its worst case.
    std::vector<std::pair<std::size_t, TDesignActions>> ContactCases;
};

// Checks every combination of Input (Input.Loads.On) with the section
// (its self-weight in the permanent load when Loads.SelfWeight is set)
// calculation, each once, and keeps in Run.Governing the pass of the
// governing one (largest η_max, the first on a tie) with the deflections.
// With the fire check, the accidental combination's cases are checked in
// fire and the fire part of the one with the largest η_max,fi joins it.
// Each row of the table of checks takes its largest η over every case (the
// governing case on a tie, else the first): the governing pass's checks are
// those of every row at its own worst case, and Run.Rows keeps the passes.
void EvaluateLoads(const TTimberInput& Input, TLoadsPass& Run);
// Whether every check of every combination and the deflections pass, as
// EvaluateLoads would find; stops at the first failing combination.
bool LoadsPasses(const TTimberInput& Input, TLoadsPass& Run);

// The bearing is checked at each support on its own, every support for its
// largest reaction over k_mod in every combination and placement: beyond the
// simple beam of one case, or where the supports have bearings of their
// own; never at the cantilever's fixed end.
bool PerSupportBearing(const TTimberInput& In);
// The input of the bearing check at support S (from 0) of M: its bearing
// (Loads.Bearings, else the input's), whether the member runs on beyond it on
// both sides, and l_1, the clear distance to the next support or point load.
TTimberInput SupportBearingInput(const TTimberInput& Input, const TBeamModel& M, std::size_t S);

// Report sections of the loads mode (LoadsReport.cpp), from the governing
// combination's pass: the lines that say where the section's design actions
// come from, the section on loads and combinations, and the deflections.
TActionsOrigin LoadsActionsOrigin(const TCalcPass& P);
void WriteLoadsSection(const TCalcPass& P);
void WriteDeflectionSection(const TCalcPass& P);
// The name of an action in the report: "G - stalno", "Q - uporabno, kategorija A
// (stanovi)", "S - snijeg (do 1000 m nadmorske visine)", "W - vjetar (pritisak)".
std::string ActionName(const TLoadsInput& L, int Action);
// The point of the deflection check K (1: w_inst, 2: w_net,fin, 3: w_fin): "7.1".
std::string DeflectionPoint(const TTimberInput& In, int K);
