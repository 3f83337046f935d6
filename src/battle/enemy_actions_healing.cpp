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

// Adds h to the slot's HP and reports it in one message. With cure set, the status is cleared as
// well and a second line is joined to the text, so both effects appear together. max_hp is not
// consulted, and the figure shown is h itself.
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
    // The ghost's spirit grows with the hero, not with the summoner: at hero level 30 it is 60 to
    // 159.
    ghost.spirit_value = sum32(g.random(100), 2 * int64_t{g.state.hero_level});
    ghost.job = 24;
    ghost.max_mp = g.random(100);
    // The fixed 20 keeps the maximum HP between 20 and 119, so a ghost never arrives with none.
    ghost.max_hp = g.random(100) + 20;
    ghost.picture = "ghost.bmp";
    show_message(g, "【人魂】を召喚した");
    summon_into(g, target, ghost);
}

void summon_holy_warrior(Game& g, int target) {
    const GameState& s = g.state;
    const int64_t hero_level = s.hero_level, sv = s.spirit_value;
    // kind indexes the three arrays below and also picks the picture, sei1.bmp to sei5.bmp, so
    // their entries must stay in the same order.
    int kind = g.random(5);
    static constexpr const char* names[5] = {"聖戦士･月光", "聖戦士･魔王", "聖戦士･滅びの人",
                                             "聖戦士･祖国", "ｸﾞｰｸﾞｰﾁｬｲﾙﾄﾞ"};
    static constexpr const char* spirits[5] = {"真言", "裏真言", "仏", "哀朱", "オフトン"};
    static constexpr int spirit_times[5] = {1, 2, 3, 3, 4};
    Summoned w;
    w.name = names[kind];
    w.spirit_name = spirits[kind];
    // The last kind is the exception: its level is fixed at 1 and its job at 28, while its spirit
    // and HP get the largest multipliers. The others come at the hero's level plus 0 to 4.
    w.level = kind == 4 ? 1 : sat32(g.random(5) + hero_level);
    // sv is the hero's spirit, not the caster's. With 50, kind 3 gets 150 to 249.
    w.spirit_value = sat32(g.random(100) + spirit_times[kind] * sv);
    w.job = kind == 4 ? 28 : g.random(40);
    w.max_mp = g.random(100);
    // At hero level 21 the bonus is 21 for kinds 0 to 2, 63 / 2 = 31 for kind 3 and 42 for kind 4.
    // Multiplying by 3 before halving keeps the half that would otherwise be lost.
    int64_t hp_bonus = kind <= 2 ? hero_level : kind == 3 ? 3 * hero_level / 2 : 2 * hero_level;
    w.max_hp = sat32(g.random(s.hero_max_hp) + hp_bonus);
    w.picture = "sei" + to_string(kind + 1) + ".bmp";
    show_message(g, std::string("【") + names[kind] + "】を召喚した");
    summon_into(g, target, w);
}

// The caster's spirit and level, which most heals grow with.
int32_t heal_amount(Game& g, int slot, int32_t spirit_divisor) {
    const EnemySlot& e = g.state.slot(slot);
    // A smaller divisor means a stronger heal: with spirit 150 and level 20, a divisor of 15 gives
    // 30 or 31 and a divisor of 5 gives 50 or 51.
    return sat32(g.random(2) + int64_t{e.spirit_value} / spirit_divisor + e.level);
}

// One living enemy, drawn at random, is healed by `h` (and cured when `cure`).
void heal_one(Game& g, int32_t h, bool cure) {
    GameState& s = g.state;
    // The draw is kept in target_slot before the sweep, and heal_slot reads the same field
    // afterwards, so the sweep and the heal concern the same enemy.
    s.target_slot = random_living_enemy(g);
    recovery_sweep(g);
    heal_slot(g, s.target_slot, h, cure);
}

TurnEnd angel_drop(Game& g, int slot) {
    if (!cast(g, slot, "魔術>天使の雫", 2)) return TurnEnd::pass;
    heal_one(g, heal_amount(g, slot, 15), false);
    return TurnEnd::finish;
}

TurnEnd angel_water(Game& g, int slot) {
    if (!cast(g, slot, "魔術>天使の水", 2)) return TurnEnd::pass;
    heal_one(g, heal_amount(g, slot, 10), true);
    return TurnEnd::finish;
}

TurnEnd divine_water(Game& g, int slot) {
    if (!cast(g, slot, "魔術>神の御水", 3)) return TurnEnd::pass;
    // The amount is the caster's maximum HP, not the target's: a caster with 300 gives 300 to
    // whichever enemy is drawn.
    heal_one(g, g.state.slot(slot).max_hp, true);
    return TurnEnd::finish;
}

TurnEnd goddesses_water(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "魔術>女神達の水", 4)) return TurnEnd::pass;
    // Rolled once, ahead of the loop, so every living enemy gets the same amount.
    int32_t h = heal_amount(g, slot, 15);
    // Slots run from 1 to 4, so 0 names no single enemy; it also replaces the target left by an
    // earlier action.
    s.target_slot = 0;
    recovery_sweep(g);
    // Slots without HP are skipped: this spell neither revives nor summons.
    for (int k = 1; k <= 4; ++k)
        if (s.slot(k).hp >= 1) heal_slot(g, k, h, true);
    return TurnEnd::finish;
}

// A living enemy's maximum HP grows by a quarter of the caster's.
TurnEnd great_flow(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "魔術>大いなる流れ", 10)) return TurnEnd::pass;
    // Taken from the caster before the target is drawn: a maximum of 200 gives 50. Only the
    // target's maximum rises; its current HP stays as it was.
    int32_t q = s.slot(slot).max_hp / 4;
    s.target_slot = random_living_enemy(g);
    recovery_sweep(g);
    EnemySlot& t = s.slot(s.target_slot);
    add(t.max_hp, q);
    show_message(g, t.name + "の最大Hpが" + to_string(q) + "増幅した");
    return TurnEnd::finish;
}

// Any slot: a living enemy is healed, a fallen one revived, an empty one given a ghost.
TurnEnd fallen_angel_water(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "魔術>堕天使の水", 2)) return TurnEnd::pass;
    int32_t h = heal_amount(g, slot, 5);
    // Drawn from all four slots whatever their state; the tests below sort out which effect
    // applies.
    s.target_slot = g.random(4) + 1;
    recovery_sweep(g);
    EnemySlot& t = s.slot(s.target_slot);
    if (t.hp >= 1) heal_slot(g, s.target_slot, h, true);
    if (t.hp <= 0 && !t.name.empty()) {
        // The added 1 makes sure that a small maximum still revives: 80 gives 11, and 7 gives 1
        // where the division alone would give 0.
        add(t.hp, t.max_hp / 8 + 1);
        t.status = status_none;
        show_message(g, t.name + "が生き返った");
        rise_animation(g, s.target_slot);
    }
    // An empty name marks a slot with no enemy in it. An enemy healed or revived above has a name
    // or HP and so cannot be replaced by a ghost here.
    if (t.hp <= 0 && t.name.empty()) summon_ghost(g, s.target_slot);
    return TurnEnd::finish;
}

// Any slot: a living enemy is healed; a fallen or empty one is given a holy warrior.
TurnEnd holy_magic(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "＞聖魔法", 2)) return TurnEnd::pass;
    int32_t h = heal_amount(g, slot, 5);
    s.target_slot = g.random(4) + 1;
    recovery_sweep(g);
    EnemySlot& t = s.slot(s.target_slot);
    if (t.hp >= 1) heal_slot(g, s.target_slot, h, true);
    // The name is not tested, so a fallen enemy is replaced rather than revived. An enemy healed
    // on the line above still has HP and is left alone.
    if (t.hp <= 0) summon_holy_warrior(g, s.target_slot);
    return TurnEnd::finish;
}

} // namespace

std::span<const EnemyAction> healing_actions() {
    // The rows outlive the call because they are static, which the returned span relies on.
    static constexpr EnemyAction rows[] = {
        {2, "angel_drop", angel_drop},
        {3, "angel_water", angel_water},
        {4, "fallen_angel_water", fallen_angel_water},
        {5, "divine_water", divine_water},
        {24, "goddesses_water", goddesses_water},
        {33, "great_flow", great_flow},
        {46, "holy_magic", holy_magic},
    };
    return rows;
}

} // namespace verusora
