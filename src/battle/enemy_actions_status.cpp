// Status magic: the cat summons that lay a condition on the hero, and the three that concern
// enemies (healing state, berserk, the reflection wall).

#include "battle/enemy_actions.h"

#include "battle/damage.h"
#include "progress/status_refresh.h"
#include "shell/message.h"

namespace verusora {
namespace {

struct HeroCurse {
    int code;
    const char* announcement;
    int32_t cost;
    int32_t odds; // succeeds unless Random(odds) is 0
    int32_t status;
    const char* result;
};

constexpr HeroCurse curses[] = {
    {7, "猫召喚>アリラン", 2, 4, status_poison, "は毒に犯された"},
    {8, "猫召喚>白川冷子", 3, 4, status_sleep, "は眠ってしまった"},
    {9, "猫召喚>ｶﾞﾆｭﾒｰﾄ", 7, 3, status_stone, "は石化してしまった"},
    {11, "猫召喚>林", 5, 3, status_attack_sealed, "は攻撃を封印されてしまった"},
    {12, "猫召喚>ﾋﾞｳﾞｧﾙﾃﾞｨ竹原", 5, 3, status_magic_sealed, "は魔法を封印されてしまった"},
    {21, "猫召喚>アーサー", 4, 3, status_confusion, "は混乱してしまった"},
};

} // namespace

TurnEnd enemy_status_action(Game& g, int slot, int code) {
    GameState& s = g.state;
    EnemySlot& e = s.slot(slot);
    for (const HeroCurse& c : curses) {
        if (c.code != code) continue;
        show_message(g, c.announcement);
        if (!pay_enemy_mp(g, slot, c.cost)) return TurnEnd::pass;
        if (g.random(c.odds) != 0) {
            s.hero_status = c.status;
            status_refresh(g);
            show_message(g, s.hero_name + c.result);
        } else {
            show_message(g, s.hero_name + "は攻撃をかわした");
        }
        return TurnEnd::finish;
    }
    switch (code) {
    case 10:
        show_message(g, "猫召喚>ミルテ");
        if (!pay_enemy_mp(g, slot, 2)) return TurnEnd::pass;
        if (g.random(4) != 0) {
            s.target_slot = random_living_enemy(g);
            EnemySlot& t = s.slot(s.target_slot);
            t.status = status_healing;
            status_refresh(g);
            show_message(g, t.name + "は癒し状態になった");
        } else {
            show_message(g, e.name + "は召喚に失敗した");
        }
        break;
    case 13:
        show_message(g, "獣>無想");
        if (!pay_enemy_mp(g, slot, 2)) return TurnEnd::pass;
        if (g.random(7) != 0) {
            e.status = status_berserk;
            status_refresh(g);
            show_message(g, e.name + "は凶暴化した");
        } else {
            show_message(g, e.name + "は失敗した");
        }
        break;
    default: // 30: the wall comes without an announcement
        if (!pay_enemy_mp(g, slot, 2)) return TurnEnd::pass;
        e.status = status_reflection;
        status_refresh(g);
        show_message(g, e.name + "は魔法の壁に包まれた");
        break;
    }
    return TurnEnd::finish;
}

} // namespace verusora
