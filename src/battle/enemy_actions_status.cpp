// Status magic: the cat summons that lay a condition on the hero, and the three that concern
// enemies (healing state, berserk, the reflection wall).

#include "battle/enemy_actions.h"

#include "battle/damage.h"
#include "progress/status_refresh.h"
#include "shell/message.h"

namespace verusora {
namespace {

// One cat summon as data: what is announced, what it costs, how likely it is to land, the status
// it sets, and the ending joined to the hero's name when it does.
struct HeroCurse {
    const char* announcement;
    int32_t cost;
    int32_t odds; // succeeds unless Random(odds) is 0
    int32_t status;
    const char* result;
};

// The position in this array is the template argument used in the action table, so curse<3> is the
// fourth row. Add new rows at the end; one put in the middle would shift every later action to the
// wrong curse.
constexpr HeroCurse curses[] = {
    {"猫召喚>アリラン", 2, 4, status_poison, "は毒に犯された"},
    {"猫召喚>白川冷子", 3, 4, status_sleep, "は眠ってしまった"},
    {"猫召喚>ｶﾞﾆｭﾒｰﾄ", 7, 3, status_stone, "は石化してしまった"},
    {"猫召喚>林", 5, 3, status_attack_sealed, "は攻撃を封印されてしまった"},
    {"猫召喚>ﾋﾞｳﾞｧﾙﾃﾞｨ竹原", 5, 3, status_magic_sealed, "は魔法を封印されてしまった"},
    {"猫召喚>アーサー", 4, 3, status_confusion, "は混乱してしまった"},
};

// A cat summon that lays curses[i] on the hero.
template <int i> TurnEnd curse(Game& g, int slot) {
    const HeroCurse& c = curses[i];
    GameState& s = g.state;
    if (!cast(g, slot, c.announcement, c.cost)) return TurnEnd::pass;
    // Odds of 4 land three times in four, odds of 3 two times in three.
    if (g.random(c.odds) != 0) {
        // The hero holds a single status, so a curse that lands replaces the current one, even a
        // reflection wall.
        s.hero_status = c.status;
        status_refresh(g);
        show_message(g, s.hero_name + c.result);
    } else {
        show_message(g, s.hero_name + "は攻撃をかわした");
    }
    // A dodged curse also finishes the turn; only a failed cast passes.
    return TurnEnd::finish;
}

TurnEnd myrte(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "猫召喚>ミルテ", 2)) return TurnEnd::pass;
    // Succeeds three times in four. The target is drawn only then, so a failed summon leaves
    // target_slot as it was.
    if (g.random(4) != 0) {
        s.target_slot = random_living_enemy(g);
        EnemySlot& t = s.slot(s.target_slot);
        t.status = status_healing;
        status_refresh(g);
        show_message(g, t.name + "は癒し状態になった");
    } else {
        show_message(g, s.slot(slot).name + "は召喚に失敗した");
    }
    return TurnEnd::finish;
}

TurnEnd musou(Game& g, int slot) {
    EnemySlot& e = g.state.slot(slot);
    if (!cast(g, slot, "獣>無想", 2)) return TurnEnd::pass;
    // Fails one time in seven. The caster itself goes berserk, so no target is drawn.
    if (g.random(7) != 0) {
        e.status = status_berserk;
        status_refresh(g);
        show_message(g, e.name + "は凶暴化した");
    } else {
        show_message(g, e.name + "は失敗した");
    }
    return TurnEnd::finish;
}

// The wall comes without an announcement.
TurnEnd magic_wall(Game& g, int slot) {
    EnemySlot& e = g.state.slot(slot);
    // The cost is paid directly because cast would need an announcement to show.
    if (!pay_enemy_mp(g, slot, 2)) return TurnEnd::pass;
    // The wall takes the place of any status the caster had, berserk included.
    e.status = status_reflection;
    status_refresh(g);
    show_message(g, e.name + "は魔法の壁に包まれた");
    return TurnEnd::finish;
}

} // namespace

std::span<const EnemyAction> status_actions() {
    // Each curse<i> is a separate function with the same signature as the handwritten actions, so
    // both kinds fit in one table.
    static constexpr EnemyAction rows[] = {
        {7, "arirang", curse<0>}, {8, "reiko", curse<1>},    {9, "ganymede", curse<2>},
        {10, "myrte", myrte},     {11, "hayashi", curse<3>}, {12, "takehara", curse<4>},
        {13, "musou", musou},     {21, "arthur", curse<5>},  {30, "magic_wall", magic_wall},
    };
    return rows;
}

} // namespace verusora
