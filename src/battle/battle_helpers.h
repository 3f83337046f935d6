#pragma once
// The arithmetic every blow goes through, the spirit's per-use effect, the attribute affinity of
// the techniques, and the short picture effects on cg, moji_l and state_l that tell the player
// who hit whom. Effects draw, repaint and sleep through the platform, and return when done.

#include "shell/drawing.h"
#include "shell/game.h"

#include <string>

namespace verusora {

// Damage to the enemy in target_slot: death and combo bonus, lower bound 1, then the spirit's
// adjustment (which may leave 0 or less), hit flash, refresh, "<d>ダメージ与えた".
void damage_enemy(Game& g, int32_t amount);
// Damage to the hero: +2 per dungeon number, the spirit's adjustment, lower bound 1, hurt
// flash, refresh, "<d>のダメージを受けた". hero_hp may end at 0 or below.
void damage_hero(Game& g, int32_t amount);
// Up to 150 draws of a slot 1..4; the first with hp >= 1, or 0 when every draw missed.
int random_living_enemy(Game& g);

// The effect of spirit_effect fired once at every technique use (after the spirit's decay).
void spirit_use_effect(Game& g);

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

// The power factor p = S div k + c of a technique (see the table of each family); 0 for the
// techniques that do not use one.
int32_t power_factor(const Game& g, int technique);

// cg's quarter of slot 1..4 (1 top left, 2 top right, 3 bottom left, 4 bottom right).
Rect slot_quarter(int slot);
// Draws the slot's 64 x 64 picture stretched into its quarter of cg.
void draw_slot_picture(Game& g, int slot);

// The picture effects.
void hit_flash(Game& g, int slot);     // colour by selected_technique; slots 1..4 only
void hurt_flash(Game& g);              // moji_l and state_l flash red nine times
void rising_band(Game& g);             // white band rising over the whole picture
void falling_band(Game& g);            // white band falling
void casting_flash(Game& g);           // acting_enemy's quarter flashes white
void recovery_sweep(Game& g);          // blue sweep over target_slot's quarter (0: whole)
void drain_sweep(Game& g);             // red closing square over target_slot's quarter
void summon_sweep(Game& g);            // green closing square, as drain_sweep
void reflect_flash(Game& g, int slot); // the slot's quarter flashes yellow
void berserk_sweep(Game& g);           // red sweep over acting_enemy's quarter
void hero_berserk_band(Game& g);       // red band over the whole picture, no waits
void title_scroll(Game& g, const std::string& text); // white bold text rising through cg
// A picture `height` high over columns left..right rises from below cg and leaves at the top,
// pausing on the way; cg is as before afterwards.
void slide_through(Game& g, const Picture& src, int left, int right, int height);

} // namespace verusora
