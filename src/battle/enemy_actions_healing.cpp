// Healing and reviving magic, and the summons that fill an empty or fallen slot.

#include "battle/enemy_actions.h"

#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/numbers.h"

#include <string>

namespace verusora {
namespace {

using std::to_string;

void heal_slot(Game& g, int target, int32_t h, bool cure) {
    EnemySlot& t = g.state.slot(target);
    add(t.hp, h);
    std::string text = t.name + "のHpが" + to_string(h) + "回復した";
    if (cure) {
        t.status = status_none;
        text += "\rステータス異常が治った";
    }
    show_message(g, text);
}

void summon_ghost(Game& g, int target) {
    Summoned ghost;
    ghost.name = "人魂";
    ghost.spirit_name = "冥界の杖";
    ghost.level = g.random(50);
    ghost.spirit_value = sum32(g.random(100), 2 * int64_t{g.state.hero_level});
    ghost.job = 24;
    ghost.max_mp = g.random(100);
    ghost.max_hp = g.random(100) + 20;
    ghost.picture = "ghost.bmp";
    show_message(g, "【人魂】を召喚した");
    summon_into(g, target, ghost);
}

void summon_holy_warrior(Game& g, int target) {
    const GameState& s = g.state;
    const int64_t hero_level = s.hero_level, sv = s.spirit_value;
    int kind = g.random(5);
    static constexpr const char* names[5] = {"聖戦士･月光", "聖戦士･魔王", "聖戦士･滅びの人",
                                             "聖戦士･祖国", "ｸﾞｰｸﾞｰﾁｬｲﾙﾄﾞ"};
    static constexpr const char* spirits[5] = {"真言", "裏真言", "仏", "哀朱", "オフトン"};
    static constexpr int spirit_times[5] = {1, 2, 3, 3, 4};
    Summoned w;
    w.name = names[kind];
    w.spirit_name = spirits[kind];
    w.level = kind == 4 ? 1 : sat32(g.random(5) + hero_level);
    w.spirit_value = sat32(g.random(100) + spirit_times[kind] * sv);
    w.job = kind == 4 ? 28 : g.random(40);
    w.max_mp = g.random(100);
    int64_t hp_bonus = kind <= 2 ? hero_level : kind == 3 ? 3 * hero_level / 2 : 2 * hero_level;
    w.max_hp = sat32(g.random(s.hero_max_hp) + hp_bonus);
    w.picture = "sei" + to_string(kind + 1) + ".bmp";
    show_message(g, std::string("【") + names[kind] + "】を召喚した");
    summon_into(g, target, w);
}

} // namespace

TurnEnd enemy_healing_action(Game& g, int slot, int code) {
    GameState& s = g.state;
    EnemySlot& e = s.slot(slot);
    const int64_t sv = e.spirit_value, lv = e.level;
    struct Spell {
        const char* announcement;
        int32_t cost;
    };
    Spell spell{};
    switch (code) {
    case 2:
        spell = {"魔術>天使の雫", 2};
        break;
    case 3:
        spell = {"魔術>天使の水", 2};
        break;
    case 4:
        spell = {"魔術>堕天使の水", 2};
        break;
    case 5:
        spell = {"魔術>神の御水", 3};
        break;
    case 24:
        spell = {"魔術>女神達の水", 4};
        break;
    case 33:
        spell = {"魔術>大いなる流れ", 10};
        break;
    default:
        spell = {"＞聖魔法", 2};
        break;
    }
    show_message(g, spell.announcement);
    if (!pay_enemy_mp(g, slot, spell.cost)) return TurnEnd::pass;

    switch (code) {
    case 2:
    case 3:
    case 5: {
        int32_t h = code == 5   ? e.max_hp
                    : code == 2 ? sat32(g.random(2) + sv / 15 + lv)
                                : sat32(g.random(2) + sv / 10 + lv);
        s.target_slot = random_living_enemy(g);
        recovery_sweep(g);
        heal_slot(g, s.target_slot, h, code != 2);
        break;
    }
    case 24: {
        int32_t h = sat32(g.random(2) + sv / 15 + lv);
        s.target_slot = 0;
        recovery_sweep(g);
        for (int k = 1; k <= 4; ++k)
            if (s.slot(k).hp >= 1) heal_slot(g, k, h, true);
        break;
    }
    case 33: {
        int32_t q = e.max_hp / 4;
        s.target_slot = random_living_enemy(g);
        recovery_sweep(g);
        EnemySlot& t = s.slot(s.target_slot);
        add(t.max_hp, q);
        show_message(g, t.name + "の最大Hpが" + to_string(q) + "増幅した");
        break;
    }
    case 4: {
        int32_t h = sat32(g.random(2) + sv / 5 + lv);
        s.target_slot = g.random(4) + 1;
        recovery_sweep(g);
        EnemySlot& t = s.slot(s.target_slot);
        if (t.hp >= 1) heal_slot(g, s.target_slot, h, true);
        if (t.hp <= 0 && !t.name.empty()) {
            add(t.hp, t.max_hp / 8 + 1);
            t.status = status_none;
            show_message(g, t.name + "が生き返った");
            rise_animation(g, s.target_slot);
        }
        if (t.hp <= 0 && t.name.empty()) summon_ghost(g, s.target_slot);
        break;
    }
    default: { // 46
        int32_t h = sat32(g.random(2) + sv / 5 + lv);
        s.target_slot = g.random(4) + 1;
        recovery_sweep(g);
        EnemySlot& t = s.slot(s.target_slot);
        if (t.hp >= 1) heal_slot(g, s.target_slot, h, true);
        if (t.hp <= 0) summon_holy_warrior(g, s.target_slot);
        break;
    }
    }
    return TurnEnd::finish;
}

} // namespace verusora
