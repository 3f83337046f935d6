#include "battle/turns.h"

#include "battle/attack.h"
#include "battle/battle_end.h"
#include "battle/damage.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/sound.h"
#include "shell/status_panels.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "text/cp932.h"

#include <algorithm>

namespace verusora {
namespace {

bool is_magic(int t) {
    return (t >= 8 && t <= 14) || t == 33;
}
bool is_special(int t) {
    return t >= 20 && t <= 25;
}

std::string announce_verb(int t) {
    if (is_magic(t)) return "を唱えた";
    if (is_special(t) || t == 34 || t == 35) return "を使った";
    return "で攻撃した";
}

void show_learned(Game& g, std::initializer_list<int> techniques) {
    for (int t : techniques)
        if (g.state.technique_level(t) != 0) technique_button(g, t)->show();
}

void open_menu(Game& g, Control& menu) {
    MainForm& f = g.form;
    play_sound(g, sound::click);
    for (Control* c : {&f.w_box, &f.m_box, &f.t_box, &f.shop_box})
        if (c != &menu) c->hide();
    f.about_box.show();
}

} // namespace

int32_t technique_mp_cost(const Game& g, int t) {
    int record = 10 * (t - 1);
    if (t < 1 || record >= static_cast<int>(g.tables.technique_level_table.size())) return 0;
    return g.tables.technique_level_table[record].mp_cost;
}

std::string technique_name_at(const Game& g, int t, int level) {
    return technique_level_name(g, t, level);
}

bool technique_has_target(int t) {
    for (int u : {technique::star_sword, technique::majutsu, technique::astrology,
                  technique::m_method, technique::fairy_art, technique::dance, technique::cry,
                  technique::stargazing, technique::sylvia_sword})
        if (t == u) return false;
    return true;
}

Control* technique_button(Game& g, int t) {
    // The command button of technique t is w + t.
    struct Button {
        int technique;
        Control MainForm::*button;
    };
    static constexpr Button buttons[] = {
        {1, &MainForm::w1},   {2, &MainForm::w2},   {3, &MainForm::w3},   {4, &MainForm::w4},
        {5, &MainForm::w5},   {6, &MainForm::w6},   {7, &MainForm::w7},   {8, &MainForm::w8},
        {9, &MainForm::w9},   {10, &MainForm::w10}, {11, &MainForm::w11}, {12, &MainForm::w12},
        {13, &MainForm::w13}, {14, &MainForm::w14}, {20, &MainForm::w20}, {21, &MainForm::w21},
        {22, &MainForm::w22}, {23, &MainForm::w23}, {24, &MainForm::w24}, {25, &MainForm::w25},
        {30, &MainForm::w30}, {31, &MainForm::w31}, {32, &MainForm::w32}, {33, &MainForm::w33},
        {34, &MainForm::w34}, {35, &MainForm::w35},
    };
    for (const Button& b : buttons)
        if (b.technique == t) return &(g.form.*b.button);
    return nullptr;
}

void attack_menu_click(Game& g) {
    MainForm& f = g.form;
    GameState& s = g.state;
    open_menu(g, f.w_box);
    show_learned(g, {1, 2, 3, 4, 5, 6, 7, 30, 31, 32});
    f.w31.set_enabled(s.current_class == 2);
    if (f.w31.visible) f.w3.hide();
    for (Control* c : {&f.w7, &f.w34, &f.w9}) c->set_enabled(s.current_class != 3);
    if (s.special_gauge > 33) f.w35.show();
    // The status label turns red while HP is low; then the secret でこぴん may appear.
    if (f.state_l.font.color == 0xFF0000 && g.random(20) == 0) f.w35.show();
    f.w_box.show();
}

void magic_menu_click(Game& g) {
    open_menu(g, g.form.m_box);
    show_learned(g, {8, 9, 10, 11, 12, 13, 14, 33});
    g.form.m_box.show();
}

void special_menu_click(Game& g) {
    open_menu(g, g.form.t_box);
    show_learned(g, {20, 21, 22, 23, 24, 25});
    g.form.w25.set_enabled(g.state.current_class == 7);
    g.form.t_box.show();
}

void technique_click(Game& g) {
    MainForm& f = g.form;
    GameState& s = g.state;
    play_sound(g, sound::click);
    int t = s.selected_technique;
    if (!technique_button(g, t)) return; // no technique under the pointer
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
    for (int k = 1; k <= 4; ++k) f.target_button(k).hide();
    for (int k = 1; k <= 4; ++k) {
        const EnemySlot& e = g.state.slot(k);
        if (e.hp <= 0) continue;
        Control& b = f.target_button(k);
        b.show();
        std::string caption = e.name;
        if (sjis_length(caption) > 10) caption = sjis_prefix(caption, 8) + "..";
        b.set_caption(caption);
    }
    f.e_who_box.show();
}

void target_mouse_move(Game& g, int slot) {
    MainForm& f = g.form;
    for (int k = 1; k <= 4; ++k) f.enemy_panel(k).set_transparent(k != slot);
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
    if (practice < 255) ++practice;
    sub(s.hero_mp, technique_mp_cost(g, t));
    s.spirit_value = std::max(s.spirit_value - (s.spirit_value / 70 + 1), 1);
    status_refresh(g);
    spirit_use_effect(g);
    int level = s.technique_level(t);
    show_message(g, "【" + technique_name_at(g, t, level) + "】" + announce_verb(t));
    bool settle = true;
    if (is_attack_technique(t))
        attack_technique(g, t);
    else if (is_magic(t))
        settle = magic_technique(g, t);
    else if (is_special(t))
        settle = special_technique(g, t);
    if (settle) victory_step(g);
}

void next_turn(Game& g) {
    MainForm& f = g.form;
    GameState& s = g.state;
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
    if (s.acting_enemy >= 5) return hero_turn();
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
