#pragma once
// What runs each technique of the table (shell/technique_table.h): every family's file lists
// its techniques beside the functions that run them.

#include "shell/game.h"

#include <span>

namespace verusora {

struct TechniqueRun {
    int technique;
    // Runs the technique at `level`; false when it has handed the turn on with next_turn
    // itself (no enemy can have fallen), so that the victory step is skipped.
    bool (*run)(Game& g, int level);
};

// Runs for the techniques that always end in the victory step: by the technique's level, or
// reading the level themselves.
template <void (*f)(Game&, int)> bool at_level(Game& g, int level) {
    f(g, level);
    return true;
}
template <void (*f)(Game&)> bool settles(Game& g, int /*level*/) {
    f(g);
    return true;
}

std::span<const TechniqueRun> attack_runs();  // attack.cpp: the attack menu and the secrets
std::span<const TechniqueRun> magic_runs();   // magic.cpp
std::span<const TechniqueRun> special_runs(); // tokushu.cpp

// The run of technique t, or null when none is listed.
const TechniqueRun* find_technique_run(int t);
// Runs technique t at its current level, after hero_action has spent, practised and announced
// it; true for a number nothing runs.
bool run_technique(Game& g, int t);

} // namespace verusora
