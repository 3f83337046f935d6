#pragma once
// The short picture effects on cg, moji_l and state_l that tell the player who hit whom. They
// draw, repaint and sleep through the platform, and return when done.

#include "shell/drawing.h"
#include "shell/game.h"

#include <string>

namespace verusora {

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
