// Direct damage to the hero: guns, the star sword, falling stars, slaps, the dragon, the
// necromancy drain, the moonlight, the imp and the whispers.

#include "battle/enemy_actions.h"

#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <string>

namespace verusora {
namespace {

using std::to_string;

// The guns: the caster's level, and half again for the missile.
TurnEnd gun(Game& g, int slot, const char* announcement, int64_t extra) {
    show_message(g, announcement);
    const EnemySlot& e = g.state.slot(slot);
    // The sum is taken in 64 bits and then narrowed by sat32. The roll adds 0 or 1, so a level 20
    // caster with no extra deals 20 or 21.
    int32_t d = sat32(g.random(2) + int64_t{e.level} + extra);
    hurt_hero(g, d);
    show_message(g, to_string(d) + "のダメージを受けた");
    return TurnEnd::finish;
}

TurnEnd trolley_gun(Game& g, int slot) {
    return gun(g, slot, "機械>トロッコ銃", 0);
}

TurnEnd missile(Game& g, int slot) {
    // Integer division drops the odd half: a level 7 caster passes 3, for 10 or 11 damage in all.
    return gun(g, slot, "機械>ミサイル", g.state.slot(slot).level / 2);
}

TurnEnd bukka_boo_sword(Game& g, int slot) {
    GameState& s = g.state;
    const EnemySlot& e = s.slot(slot);
    show_message(g, "スターソード>ブッカ・ブー刀");
    // One point per 25 spirit on top of the level: spirit 100 and level 10 give 14 or 15. The blow
    // comes off the hero's spirit value and leaves the HP alone.
    int32_t d = sat32(g.random(2) + int64_t{e.spirit_value} / 25 + e.level);
    sub(s.spirit_value, d);
    hurt_flash(g);
    status_refresh(g);
    show_message(g, "精霊が" + to_string(d) + "削られた");
    return TurnEnd::finish;
}

TurnEnd shining_stars(Game& g, int slot) {
    // This has to be a named local: it then lives until the function returns and covers the cast
    // as well as every star, where an unnamed temporary would be gone at the end of the statement.
    MessagePace paced(g, 200);
    // A cast that returns false ends the turn as a pass before the number of stars is even rolled.
    if (!cast(g, slot, "占星術>光り輝く星", 3)) return TurnEnd::pass;
    const int64_t sv = g.state.slot(slot).spirit_value, lv = g.state.slot(slot).level;
    int stars = g.random(4) + 1;
    for (int i = 0; i < stars; ++i) {
        // Each star rolls afresh, and the division by 4 applies to the whole sum. With spirit 90
        // and level 10 the roll is 0 to 29, the sum 13 to 42 and the damage 3 to 10.
        int32_t d = sat32((g.random(sat32(sv / 3)) + sv / 25 + lv) / 4);
        hurt_hero(g, d);
        show_message(g, "星が降る\r" + to_string(d) + "ダメージ受けた");
    }
    return TurnEnd::finish;
}

TurnEnd true_binta(Game& g, int slot) {
    MessagePace paced(g, 150);
    show_message(g, "ビンタ>真ビンタ");
    const int64_t sv = g.state.slot(slot).spirit_value, lv = g.state.slot(slot).level;
    // One to seven slaps. Unlike the stars, the slaps need no cast, so the action cannot end in a
    // pass.
    int slaps = g.random(7) + 1;
    for (int i = 0; i < slaps; ++i) {
        // The roll matters little here: spirit 100 and level 20 sum to 24 to 28, which is 6 or 7 a
        // slap after the division.
        int32_t d = sat32((g.random(5) + sv / 25 + lv) / 4);
        hurt_hero(g, d);
        show_message(g, to_string(d) + "ダメージ受けた");
    }
    return TurnEnd::finish;
}

TurnEnd binta_kingdom(Game& g, int slot) {
    MessagePace paced(g, 50);
    show_message(g, "ビンタ>\r奥義ビンタ・キングダム");
    const int64_t sv = g.state.slot(slot).spirit_value;
    int rounds = g.random(7) + 1;
    for (int i = 0; i < rounds; ++i) {
        // x is the damage of one slap, and a round is four equal slaps. Spirit 100 gives 10 to 14;
        // the caster's level plays no part.
        int32_t x = sat32(g.random(5) + sv / 10);
        // The four slaps land as a single hit of 4 * x, while the message below lists x on four
        // lines. With x = 12 the hero loses 48 at once. The 4 here and the 4 in repeated_lines
        // must stay equal.
        hurt_hero(g, sat32(4 * int64_t{x}));
        std::string line = to_string(x) + "ダメージ受けた";
        show_message(g, repeated_lines(line, 4));
    }
    return TurnEnd::finish;
}

// The damage the caster has taken, turned on the hero; never a killing blow.
TurnEnd dark_dragon(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "竜言語魔法>ダークドラゴン", 2)) return TurnEnd::pass;
    const EnemySlot& e = s.slot(slot);
    // The HP the caster is missing: 380 left of 500 gives 120, and an unhurt caster gives 0. There
    // is no random part.
    int32_t d = sum32(e.max_hp, -int64_t{e.hp});
    // A blow that would reach zero is cut to leave 1 HP: against 100 HP, both 100 and 120 become
    // 99. The message further down shows the reduced figure.
    if (int64_t{s.hero_hp} - d <= 0) d = s.hero_hp - 1;
    hurt_hero(g, d);
    show_message(g, e.name + "のダメージ分" + to_string(d) + "ダメージ受けた");
    status_refresh(g);
    return TurnEnd::finish;
}

TurnEnd necromance(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "禁呪>ネクロマンス", 3)) return TurnEnd::pass;
    EnemySlot& e = s.slot(slot);
    // A fixed amount with no roll: spirit 120 and level 15 give (12 + 15 + 6) / 3 = 11. The same d
    // leaves the hero and goes to the caster.
    int32_t d = sat32((int64_t{e.spirit_value} / 10 + e.level + 6) / 3);
    sub(s.hero_hp, d);
    // recovery_sweep is given no slot of its own, so the caster is put in target_slot before the
    // call.
    s.target_slot = s.acting_enemy;
    recovery_sweep(g);
    add(e.hp, d);
    hurt_flash(g);
    status_refresh(g);
    show_message(g, to_string(d) + "のダメージを吸い取られた");
    return TurnEnd::finish;
}

// A shown chance of 100 div (k + 1) to halve the hero's HP.
TurnEnd moonlight(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "ｍ法>月光", 3)) return TurnEnd::pass;
    // k runs from 0 to 9 and fixes the odds shown: k = 0 shows 100, k = 2 shows 33 and k = 9 shows
    // 10.
    int k = g.random(10);
    show_message(g, "成功確率" + to_string(100 / (k + 1)) + "％\r↓\r↓\r↓");
    // The second roll makes the shown odds true, since one value in k + 1 succeeds. For k = 0 the
    // roll can only be 0, so the promised 100 percent holds.
    if (g.random(k + 1) != 0) {
        show_message(g, "↓\r↓\r失敗した");
        return TurnEnd::pass;
    }
    // Integer halving: 101 becomes 50, and a hero with 1 HP drops to 0.
    s.hero_hp /= 2;
    hurt_flash(g);
    status_refresh(g);
    show_message(g, "↓\r↓\r" + s.hero_name + "のHpが1/2にされた！");
    return TurnEnd::finish;
}

// The caster's spirit bursts on the hero and three quarters of it are spent.
TurnEnd imp(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "妖精術>インプ", 5)) return TurnEnd::pass;
    EnemySlot& e = s.slot(slot);
    // The spirit is copied first because the field is overwritten below, while the message still
    // needs the old value.
    const int64_t sv = e.spirit_value;
    show_message(g, "精霊【" + e.spirit_name + "】達の妖精力が爆発する");
    damage_hero(g, sat32(g.random(2) + sv + 6));
    // A quarter is kept: 100 leaves 25, and the message shows 25 * 3 = 75. The burst itself uses
    // the full value, so it deals 106 or 107.
    e.spirit_value = sat32(sv / 4);
    status_refresh(g);
    show_message(g, e.name + "の精霊が" + to_string(sat32(sv / 4 * 3)) + "減少した");
    // One time in three the hero comes out in the healing state, which replaces any status held
    // before.
    if (g.random(3) == 0) {
        s.hero_status = status_healing;
        status_refresh(g);
        show_message(g, s.hero_name + "は癒し状態になった");
    }
    return TurnEnd::finish;
}

// The whispers: a number the hero holds, times ten, as damage.
void whisper(Game& g, const std::string& what, int32_t value, int pause_ms) {
    show_message(g, "Your<" + what + ">×10のダメージ\r↓\r↓\r↓\r↓");
    g.platform.sleep(pause_ms);
    // Widened before the multiplication, so a large value cannot overflow 32 bits. There is no
    // roll: 7 gives 70.
    int32_t d = sat32(int64_t{value} * 10);
    hurt_hero(g, d);
    show_message(g, "↓\r↓\r↓\r" + to_string(d) + "ダメージ受けた");
}

TurnEnd devil_whisper(Game& g, int slot) {
    if (!cast(g, slot, "＞悪魔のささやき", 4)) return TurnEnd::pass;
    // The damage is built on what shown_attribute returns, not on the raw field.
    whisper(g, "魔", shown_attribute(g.state.attr_demon), 100);
    return TurnEnd::finish;
}

TurnEnd angel_whisper(Game& g, int slot) {
    if (!cast(g, slot, "＞天使のささやき", 4)) return TurnEnd::pass;
    whisper(g, "天使", shown_attribute(g.state.attr_angel), 100);
    return TurnEnd::finish;
}

// The speech waits before its casting flash.
TurnEnd strength_is_weakness(Game& g, int slot) {
    show_message(g, "クロイツ＞「強さが弱さ」");
    g.platform.sleep(200);
    // The speech has already been shown by now, so a caster whose payment fails has still spoken
    // and only then passes.
    if (!pay_enemy_mp(g, slot, 4)) return TurnEnd::pass;
    whisper(g, "コンボ", g.state.combo, 150);
    return TurnEnd::finish;
}

} // namespace

std::span<const EnemyAction> damage_actions() {
    // The rows are static, so the returned span stays valid after the call. The numbers form one
    // series with the other action tables (21 is in the status table, 23 in the attack table), so
    // a new row needs a number that none of them uses.
    static constexpr EnemyAction rows[] = {
        {14, "trolley_gun", trolley_gun},
        {15, "bukka_boo_sword", bukka_boo_sword},
        {16, "shining_stars", shining_stars},
        {17, "dark_dragon", dark_dragon},
        {18, "necromance", necromance},
        {19, "moonlight", moonlight},
        {20, "imp", imp},
        {22, "true_binta", true_binta},
        {29, "binta_kingdom", binta_kingdom},
        {35, "missile", missile},
        {37, "devil_whisper", devil_whisper},
        {38, "angel_whisper", angel_whisper},
        {45, "strength_is_weakness", strength_is_weakness},
    };
    return rows;
}

} // namespace verusora
