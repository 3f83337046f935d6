// Dispatch of the action codes to their families, and what the families share.

#include "battle/enemy_actions.h"

#include "battle/battle_effects.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/numbers.h"

#include <array>

namespace verusora {
namespace {

enum class Family { attack, healing, status, damage, drain, set_piece, friend_of_classes };

constexpr std::array<Family, enemy_action_count> families = [] {
    std::array<Family, enemy_action_count> f{};
    using F = Family;
    for (int c : {0, 1, 6, 23, 31}) f[c] = F::attack;
    for (int c : {2, 3, 4, 5, 24, 33, 46}) f[c] = F::healing;
    for (int c : {7, 8, 9, 10, 11, 12, 13, 21, 30}) f[c] = F::status;
    for (int c : {14, 15, 16, 17, 18, 19, 20, 22, 29, 35, 37, 38, 45}) f[c] = F::damage;
    for (int c : {25, 34, 36, 39, 40, 41}) f[c] = F::drain;
    for (int c : {26, 27, 32, 42, 43, 44}) f[c] = F::set_piece;
    f[28] = F::friend_of_classes;
    return f;
}();

} // namespace

TurnEnd run_enemy_action(Game& g, int slot, int code) {
    if (code < 0 || code >= enemy_action_count) code = 0;
    switch (families[code]) {
    case Family::attack:
        return enemy_attack_action(g, slot, code);
    case Family::healing:
        return enemy_healing_action(g, slot, code);
    case Family::status:
        return enemy_status_action(g, slot, code);
    case Family::damage:
        return enemy_damage_action(g, slot, code);
    case Family::drain:
        return enemy_drain_action(g, slot, code);
    case Family::set_piece:
        return enemy_set_piece_action(g, slot, code);
    case Family::friend_of_classes:
        return enemy_friend_action(g, slot);
    }
    return TurnEnd::finish;
}

bool pay_enemy_mp(Game& g, int slot, int32_t cost) {
    casting_flash(g);
    EnemySlot& e = g.state.slot(slot);
    if (e.mp < cost) {
        show_message(g, "Mpが足らなかった");
        return false;
    }
    e.mp -= cost;
    return true;
}

void hurt_hero(Game& g, int32_t d) {
    sub(g.state.hero_hp, d);
    hurt_flash(g);
    status_refresh(g);
}

void rise_animation(Game& g, int slot) {
    const Picture& src = g.form.slot_picture(slot).picture;
    Rect q = slot_quarter(slot);
    for (int i = 0; i <= 25; ++i) {
        stretch_copy(src, {0, 0, src.width, src.height}, *g.form.cg.edit_picture(),
                     {q.left + 25 - i, q.top + 50 - 2 * i, q.left + 75 + i, q.top + 75 + i});
        g.platform.repaint();
        g.platform.sleep(2);
    }
}

void summon_into(Game& g, int slot, const Summoned& being) {
    EnemySlot& t = g.state.slot(slot);
    t.name = being.name;
    t.spirit_name = being.spirit_name;
    t.level = being.level;
    t.spirit_value = being.spirit_value;
    t.job = being.job;
    t.max_mp = being.max_mp;
    t.max_hp = being.max_hp;
    t.mp = t.max_mp;
    t.hp = t.max_hp;
    t.status = status_none;
    load_picture(g, g.form.slot_picture(slot), being.picture);
    rise_animation(g, slot);
}

} // namespace verusora
