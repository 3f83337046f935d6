#pragma once
// How the techniques fare against the enemies' attributes, and how the battle says so.

#include "shell/game.h"

#include <cstdint>
#include <string>

namespace verusora {

// How a technique fares against an enemy attribute (index into attribute_names).
enum class Affinity {
    none,
    weak,      // "あまり効かない"
    very_weak, // "ほとんど効かない"
    strong,    // "効果増大"
    absorbed,  // 猫しょうかん: the cat heals the enemy
    reflected, // 猫しょうかん: the cat turns on the hero
    immune,    // Ｍ法: no effect
};
Affinity technique_affinity(int technique, int32_t attribute);
// The single-target announcement: falling band and "あまり効かない"/"ほとんど効かない", or
// rising band and "効果増大"; nothing for the other grades.
void announce_affinity(Game& g, Affinity a);
void affinity_band(Game& g, Affinity a); // the band alone
std::string affinity_text(Affinity a);   // the message alone ("" when none)
// The line a several-target technique prints instead: name, line break, "＞" + text.
std::string affinity_name_line(const std::string& name, Affinity a);

} // namespace verusora
