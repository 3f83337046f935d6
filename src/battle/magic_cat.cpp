// 猫しょうかん: one of twelve beings answers the call, unless the target's attribute swallows
// the cat or throws it back at the hero.

#include "battle/magic.h"

#include "battle/affinity.h"
#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "battle/turns.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/technique_table.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <string>

namespace verusora {
namespace {

using std::to_string;

// What is shown when a being answers. What the being does is kept apart, in being_acts.
struct Being {
    const char* title; // empty: nobody came
    const char* line;
};

// The order is fixed by the roll: entry n here must match case n in being_acts, and the length
// must match the 12 in cat_summon's draw. Entry 10 is the empty call, with a line to show but no
// title and no effect.
constexpr Being beings[12] = {
    {"ｶﾞﾆｭﾒｰﾄ", "ｶﾞﾆｭﾒｰﾄが現れた。\r「････牢ジカケを味わうがいい」"},
    {"アリラン", "アリランが現れた。\r「････オレ、手助けスル」"},
    {"ミルテ", "ミルテが現れた。\r「････あなたに癒しあれ」"},
    {"ジル", "ジルが現れた。\r「････俺の剣、うけてみよ」"},
    {"ｼｭｰﾃｨﾝｸﾞ･ﾌﾗﾜｰ", "ｼｭｰﾃｨﾝｸﾞ･ﾌﾗﾜｰが現れた。\r「････ボクは争いを好まない」"},
    {"スターダスト", "スターダストが現れた。\r「････冒険という名の闇へ」"},
    {"ビクトリー", "ビクトリーが現れた。\r「････にゃーーーん」"},
    {"シルヴィア", "シルヴィアが現れた。\r「････力がほしいの？」"},
    {"カオス", "カオスが現れた。\r「････真言に耐えられるかな？！」"},
    {"ソルディン", "ソルディンが現れた。\r「････でこぴんに勝てるのはでこぴんだけだ！」"},
    {"", "誰も召喚されなかった"},
    {"グーグー", "グーグーが現れた。\r「････夢見る？」"},
};

void being_acts(Game& g, int roll) {
    GameState& s = g.state;
    EnemySlot& t = s.slot(s.target_slot);
    // Shared by two of the beings, and widened before the multiplication: level 15 gives 300.
    const int64_t twenty_levels = 20 * int64_t{s.hero_level};
    // Sets the status, redraws, then reports, in that order, so that the display already shows the
    // change when the message appears. The new status replaces whatever the target had.
    auto set_target_status = [&](int32_t status, const std::string& result) {
        t.status = status;
        status_refresh(g);
        show_message(g, t.name + result);
    };
    switch (roll) {
    case 0:
        set_target_status(status_stone, "は石化した");
        break;
    case 1:
        set_target_status(status_poison, "は毒を浴びた");
        break;
    case 2:
        s.hero_status = status_healing;
        status_refresh(g);
        show_message(g, s.hero_name + "は癒し状態になった");
        break;
    case 3: {
        show_message(g, "ジルの攻撃");
        hit_flash(g, s.target_slot);
        // There is no floor at 0: a target with 250 HP hit for 300 ends at -50. Code that looks
        // for living enemies therefore tests for at least 1 rather than for anything other than 0.
        t.hp = sat32(t.hp - twenty_levels);
        status_refresh(g);
        show_message(g, t.name + "に" + to_string(sat32(twenty_levels)) + "ダメージ与えた");
        break;
    }
    case 4: {
        // This being takes no side: target and hero gain the same amount, 300 each at level 15.
        t.hp = sat32(t.hp + twenty_levels);
        s.hero_hp = sat32(s.hero_hp + twenty_levels);
        status_refresh(g);
        std::string u = to_string(sat32(twenty_levels));
        show_message(g, t.name + "は" + u + "回復した\r" + s.hero_name + "は" + u + "回復した");
        break;
    }
    case 5:
        show_message(g, "スターダンスの攻撃");
        hit_flash(g, s.target_slot);
        // The target's HP is set, not reduced, so the size of its HP makes no difference. The
        // price is half of the hero's own, rounded down: 301 becomes 150.
        t.hp = 1;
        status_refresh(g);
        show_message(g, t.name + "のHpが1になった。");
        s.hero_hp /= 2;
        status_refresh(g);
        show_message(g, s.hero_name + "のHpが1/2になった。");
        break;
    case 6:
        show_message(g, "ビクトリーの攻撃");
        hit_flash(g, s.target_slot);
        // One draw in four fells the target outright. The 9999 is fixed text, since the HP is
        // simply set to 0 however much there was.
        if (g.random(4) == 0) {
            t.hp = 0;
            status_refresh(g);
            show_message(g, "9999ダメージ与えた");
        } else {
            show_message(g, "0ダメージ与えた");
        }
        break;
    case 7: {
        // The gain follows the hero's level, not the level of the spell: level 15 adds 30.
        int32_t up = sat32(2 * int64_t{s.hero_level});
        add(s.spirit_value, up);
        status_refresh(g);
        show_message(g, s.hero_name + "の精霊が" + to_string(up) + "上昇した");
        break;
    }
    case 8:
        set_target_status(status_confusion, "を混乱させた！");
        break;
    case 9:
        // Like the healing outcome above, this replaces the hero's present status, so a harmful
        // one is lifted by it.
        s.hero_status = status_reflection;
        status_refresh(g);
        show_message(g, s.hero_name + "は魔法の壁に包まれた！");
        break;
    case 10:
        break;
    // Roll 11 is the one that lands here.
    default:
        set_target_status(status_sleep, "を眠らせた！");
        break;
    }
}

} // namespace

// The target's attribute is consulted before any being is drawn, so target_slot must name a slot
// on entry. A swallowed or returned cat has already handed the turn on and gives false, so the
// caller must not do it again. With true, the turn is still the caller's to settle.
bool cat_summon(Game& g) {
    GameState& s = g.state;
    EnemySlot& t = s.slot(s.target_slot);
    summon_sweep(g);
    int level = s.technique_level(technique::cat_summon);
    // Power 8 at level 4 gives 32 + 20 = 52. The amount matters only when the cat is absorbed or
    // reflected, since the beings use strengths of their own.
    int32_t w = sat32(int64_t{power_factor(g, technique::cat_summon)} * level + 5 * level);
    switch (technique_affinity(technique::cat_summon, t.attribute)) {
    case Affinity::absorbed:
        show_message(g, t.name + "は【猫召還】を吸収した");
        recovery_sweep(g);
        add(t.hp, w);
        status_refresh(g);
        show_message(g, t.name + "は" + to_string(w) + "回復した");
        next_turn(g);
        return false;
    case Affinity::reflected:
        show_message(g, t.name + "は【猫召還】を反射した");
        reflect_flash(g, s.target_slot);
        hurt_flash(g);
        sub(s.hero_hp, w);
        status_refresh(g);
        show_message(g, s.hero_name + "は" + to_string(w) + "ダメージ受けた");
        next_turn(g);
        return false;
    default:
        break;
    }
    int roll = g.random(12);
    // The empty title of entry 10 skips the scroll, but its line is still shown.
    if (beings[roll].title[0] != '\0') title_scroll(g, beings[roll].title);
    show_message(g, beings[roll].line);
    being_acts(g, roll);
    return true;
}

} // namespace verusora
