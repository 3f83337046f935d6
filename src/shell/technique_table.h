#pragma once
// The hero's techniques, one row each: the menu it sits in, its command button, whether it asks
// for a target, its power factor, what it grows into and the emblem its mastery earns. What a
// technique does is its family's function, named in the family's run list (battle/).

#include "shell/game.h"
#include "state/ids.h"

#include <cstdint>
#include <span>
#include <string>

namespace verusora {

enum class TechniqueFamily {
    attack,  // こうげき
    magic,   // まほう
    special, // とくしゅ
    secret,  // in the attack menu, shown only by the gauge, a spirit or an item
};

// p = S div divisor + plus (+ an attribute), or (S div divisor) x level + the attribute.
struct TechniquePower {
    int32_t divisor = 0; // 0: the technique has no power factor
    int32_t plus = 0;
    int32_t GameState::*attribute = nullptr;
    bool times_level = false;
};

struct Technique {
    int id; // a technique:: number
    TechniqueFamily family;
    Control MainForm::*button;
    bool has_target = true;
    TechniquePower power{};
    int evolves_to = 0;         // granted when this one reaches level 10
    const char* evolution = ""; // the message of that evolution
    int emblem_item = 0;        // the item given when this one reaches level 10
};

// Every row, by technique number.
std::span<const Technique> techniques();
// The row of technique t, or null when no technique has that number.
const Technique* find_technique(int t);

bool is_magic(int t);
bool is_special(int t);
bool in_family(int t, TechniqueFamily family);
// What the announcement of a use says after the name: "を唱えた", "を使った", "で攻撃した".
std::string announce_verb(int t);
// False for the techniques that act without a target choice.
bool technique_has_target(int t);
// The command button of technique t, or null when t has none.
Control* technique_button(MainForm& f, int t);
// The numbers without a row whose blows flash nothing on the enemy picture.
bool silent_technique_number(int t);

// The power factor of technique t at its level; 0 for the techniques that have none.
int32_t power_factor(const Game& g, int t);

// The techniques with an emblem, highest emblem item first (the order they are awarded in).
std::span<const Technique* const> emblem_techniques();
// Practice turns into levels for every number up to this one, with a row or not.
inline constexpr int last_levelled_technique = 50;
// The technique a stroke of luck teaches or raises: one of 剣術 to ダンス, drawn uniformly.
int lucky_technique(Game& g);

// The records of technique_level_table: ten levels a technique, from technique 1.
int technique_record(int t, int level);
// The name of technique t at level `level` (1..10); "" outside the table.
std::string technique_level_name(const Game& g, int t, int level);
// The MP cost of technique t: the integer of its level-1 record, whatever its level.
int32_t technique_mp_cost(const Game& g, int t);

} // namespace verusora
