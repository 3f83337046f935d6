#pragma once
// Which screen the window is on, asked by name. Each answer is exactly what the rules read: a
// panel's (or a button's) own visible flag, or the status label's colour.

#include "shell/form/main_form.h"

#include <cstdint>

namespace verusora {

// The colour the status label turns while HP is at a tenth or less.
inline constexpr uint32_t hp_low_colour = 0xFF0000;

inline bool in_dungeon(const MainForm& f) {
    return f.d_state.visible;
}
// An enemy panel shows: a battle is on.
inline bool in_battle(const MainForm& f) {
    return f.e_state.visible || f.e_state2.visible || f.e_state3.visible || f.e_state4.visible;
}
inline bool choosing_target(const MainForm& f) {
    return f.e_who_box.visible;
}
inline bool hp_low(const MainForm& f) {
    return f.state_l.font.color == hp_low_colour;
}
inline bool sword_shop_open(const MainForm& f) {
    return f.ken_box.visible;
}
inline bool card_shop_open(const MainForm& f) {
    return f.card_box.visible;
}
inline bool pet_panel_open(const MainForm& f) {
    return f.p_box.visible;
}
// The title screen or the opening: closing the window saves nothing then.
inline bool on_title_or_opening(const MainForm& f) {
    return f.start_box.visible || f.open_box.visible;
}
// A trap or a trap box was found and left alone.
inline bool trap_waiting(const MainForm& f) {
    return f.wana_b.visible;
}
inline bool trap_box_waiting(const MainForm& f) {
    return f.d_wana_b.visible;
}

} // namespace verusora
