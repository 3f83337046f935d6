/*
 * Takes the hero from a menu button to a technique and its target, carries the action out, and
 * passes the turn along the enemy slots and back. The menu and target handlers lead up to
 * hero_action, which spends the MP and runs selected_technique on target_slot. next_turn keeps its
 * place in acting_enemy, which returns to 0 when the hero's turn opens. Enemy turns call next_turn
 * again, so a round is a chain of nested calls, not a loop.
 */
#include "battle/turns.h"

#include "battle/attack.h"
#include "battle/battle_end.h"
#include "battle/damage.h"
#include "battle/spirit_effects.h"
#include "battle/technique_runs.h"
#include "progress/status_refresh.h"
#include "shell/form/modes.h"
#include "shell/message.h"
#include "shell/sound.h"
#include "shell/status_panels.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "text/cp932.h"

#include <algorithm>

namespace verusora {
namespace {

// A menu shows the learned techniques of its family.
void show_learned(Game& g, TechniqueFamily family) {
    for (const Technique& t : techniques())
        if (t.family == family && g.state.technique_level(t.id) != 0) (g.form.*t.button).show();
}

void open_menu(Game& g, Control& menu) {
    MainForm& f = g.form;
    play_sound(g, sound::click);
    // The menu being opened is left to the caller, which shows it once its buttons are set up.
    for (Control* c : {&f.w_box, &f.m_box, &f.t_box, &f.shop_box})
        if (c != &menu) c->hide();
    f.about_box.show();
}

} // namespace

void attack_menu_click(Game& g) {
    MainForm& f = g.form;
    GameState& s = g.state;
    open_menu(g, f.w_box);
    show_learned(g, TechniqueFamily::attack);
    f.dark_yumiya_button.set_enabled(s.current_class == 2);
    // Relies on show_learned having run above: it is what shows the buttons of learned techniques.
    if (f.dark_yumiya_button.visible) f.yumiya_button.hide();
    for (Control* c : {&f.binta_button, &f.binta_kingdom_button, &f.astrology_button})
        c->set_enabled(s.current_class != 3);
    if (s.special_gauge > 33) f.soldin_dekopin_button.show();
    // While HP is low the secret でこぴん may appear.
    if (hp_low(f) && g.random(20) == 0) f.soldin_dekopin_button.show();
    f.w_box.show();
}

void magic_menu_click(Game& g) {
    open_menu(g, g.form.m_box);
    show_learned(g, TechniqueFamily::magic);
    g.form.m_box.show();
}

void special_menu_click(Game& g) {
    open_menu(g, g.form.t_box);
    show_learned(g, TechniqueFamily::special);
    g.form.kreuz_cross_button.set_enabled(g.state.current_class == 7);
    g.form.t_box.show();
}

void technique_click(Game& g) {
    MainForm& f = g.form;
    GameState& s = g.state;
    play_sound(g, sound::click);
    int t = s.selected_technique;
    if (!find_technique(t)) return; // no technique under the pointer
    // This only checks the cost; hero_action spends it. On a refusal the menu stays open for
    // another choice.
    if (s.hero_mp < technique_mp_cost(g, t)) {
        show_message(g, "Mpが足りません");
        return;
    }
    for (Control* c : {&f.battle_box, &f.w_box, &f.m_box, &f.t_box}) c->hide();
    g.platform.repaint();
    if (technique_has_target(t))
        show_target_choice(g);
    else
        hero_action(g);
}

void show_target_choice(Game& g) {
    MainForm& f = g.form;
    // All four are hidden first so that no button remains for an enemy that has fallen since the
    // last choice.
    for (int k = 1; k <= 4; ++k) f.target_button(k).hide();
    for (int k = 1; k <= 4; ++k) {
        const EnemySlot& e = g.state.slot(k);
        if (e.hp <= 0) continue;
        Control& b = f.target_button(k);
        b.show();
        std::string caption = e.name;
        // Cut to 8 so that the two dots bring the caption back to 10.
        if (sjis_length(caption) > 10) caption = sjis_prefix(caption, 8) + "..";
        b.set_caption(caption);
    }
    f.e_who_box.show();
}

void target_mouse_move(Game& g, int slot) {
    MainForm& f = g.form;
    for (int k = 1; k <= 4; ++k) f.enemy_panel(k).set_transparent(k != slot);
    // The slots form a 2 x 2 grid with a step of 100: 2 is right of 1, 3 below it, 4 diagonal.
    int dx = (slot == 2 || slot == 4) ? 100 : 0;
    int dy = (slot == 3 || slot == 4) ? 100 : 0;
    f.mark.move_to(f.cg.left + 42 + dx, f.cg.top + dy);
}

void target_click(Game& g, int slot) {
    g.state.target_slot = slot;
    hero_action(g);
}

void cancel_target_click(Game& g) {
    g.form.e_who_box.hide();
    g.form.battle_box.show();
    play_sound(g, sound::click);
}

void hero_action(Game& g) {
    MainForm& f = g.form;
    GameState& s = g.state;
    const int t = s.selected_technique;
    f.e_who_box.hide();
    f.mark.move_to(-100, -100);
    uint8_t& practice = s.technique_practice(t);
    // Stops at 255, where a byte would wrap round to 0.
    if (practice < 255) ++practice;
    sub(s.hero_mp, technique_mp_cost(g, t));
    // The decay is a seventieth plus 1, never below 1: 700 becomes 689, and 1 stays 1.
    s.spirit_value = std::max(s.spirit_value - (s.spirit_value / 70 + 1), 1);
    status_refresh(g);
    spirit_use_effect(g);
    int level = s.technique_level(t);
    show_message(g, "【" + technique_level_name(g, t, level) + "】" + announce_verb(t));
    // A false result means next_turn has already run, so the victory step must not pass the turn
    // on again.
    if (run_technique(g, t)) victory_step(g);
}

void next_turn(Game& g) {
    MainForm& f = g.form;
    GameState& s = g.state;
    // Moves on from the slot that acted last; after the hero's turn this goes from 0 to 1.
    s.acting_enemy += 1;
    for (int k = 1; k <= 4; ++k) {
        f.enemy_panel(k).set_transparent(true);
        f.enemy_panel(k).set_font_color(0xFFFF00);
    }
    f.mark.set_caption("▼");
    f.mark.move_to(-100, -100);
    f.mark2.move_to(-100, -100);
    auto hero_turn = [&] {
        s.acting_enemy = 0;
        s.target_slot = 0;
        open_hero_turn(g);
    };
    // Must come before the loop, which reads the slot: only 1..4 are enemies.
    if (s.acting_enemy >= 5) return hero_turn();
    // Skips fallen and unused slots: after enemy 1, with 2 and 3 down, enemy 4 acts.
    while (s.slot(s.acting_enemy).hp <= 0 || s.slot(s.acting_enemy).name.empty()) {
        if (++s.acting_enemy >= 5) return hero_turn();
    }
    int k = s.acting_enemy;
    f.mark2.move_to(f.cg.left + ((k == 2 || k == 4) ? 100 : 0),
                    f.cg.top + ((k == 3 || k == 4) ? 100 : 0));
    f.enemy_panel(k).set_transparent(false);
    enemy_turn(g, k);
}

} // namespace verusora
