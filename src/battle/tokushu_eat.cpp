// 食べる: a bite of the enemy, and a taste that may change the hero's numbers or its spirit's
// very soul.

#include "battle/tokushu.h"

#include "battle/damage.h"
#include "shell/message.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "state/spirit_code.h"

#include <string>

namespace verusora {
namespace {

struct Soul {
    const char* message;
    int32_t times;
    int32_t limit; // multiplied only up to here, else the bonus is added
    int32_t bonus;
    const char* name;
    int32_t effect;
};

// Each limit keeps the product within 32 bits: 1050000000 x 2 and 700000000 x 3 are both
// 2100000000, and 500000000 x 4 is 2000000000, all below 2147483647.
constexpr Soul souls[] = {
    {"精霊に獣の魂が宿った！\r↓\r↓\r↓\r精霊値×2", 2, 1050000000, 10000, "獣神ｲﾘｭｰｶﾞ", 64},
    {"精霊に希望の光が宿った！\r↓\r↓\r↓\r精霊値×3", 3, 700000000, 20000, "僕達の未来", 49},
    {"精霊に宇宙霊が宿った！\r↓\r↓\r↓\r精霊値×4", 4, 500000000, 30000, "闇に瞬く光", 44},
};

// eat passes a roll of 0..11. Rolls 8 and 10 both lead to a new soul, so that comes up 2 times in
// 12, and 11 lands in the default.
void taste(Game& g, int roll) {
    GameState& s = g.state;
    auto say = [&](const char* cry, const std::string& result) {
        if (cry) show_message(g, cry);
        show_message(g, result);
    };
    switch (roll) {
    case 0:
        s.hero_hp = s.hero_max_hp;
        show_message(g, s.hero_name + "のＨＰが完全回復した");
        return; // the one taste without the pause
    case 1:
        s.hero_hp /= 2;
        say("｢まずいっ！｣", "HPが半減した");
        break;
    case 2:
        s.hero_mp = s.hero_max_mp;
        say("｢ガフガフ｣", "MPが完全回復した");
        break;
    case 3:
        add(s.hero_max_hp, 1);
        say("｢いけるっ！｣", "【最大Hp】が1上がった");
        break;
    case 4:
        add(s.defence, 1);
        say("｢おいしいっ！｣", "【防御力】が1上がった");
        break;
    case 5:
        add(s.hero_max_mp, 1);
        say("｢美味っ！｣", "【最大Mp】が1上がった");
        break;
    case 6:
        add(s.hero_max_hp, -1);
        say("｢げえええっ！｣", "【最大Hp】が1下がった");
        break;
    case 7:
        add(s.luck, 1);
        say("｢・・・♪｣", "【運】が1上がった");
        break;
    case 8:
    case 10:
        show_message(g, "｢んっ？｣");
        new_soul(g, g.random(10));
        break;
    case 9:
        add(s.hero_max_mp, -1);
        say("｢う・・・っ！｣", "【最大Mp】が1下がった");
        break;
    default:
        s.hero_mp /= 2;
        say("｢まずいっ！｣", "MPが半減した");
        break;
    }
    g.platform.sleep(400);
}

} // namespace

// Roll 9 is the one soul that weakens the spirit, cutting its value to a third (100 becomes 33).
// The others come from souls: 0..5 the first row, 6 and 7 the second, 8 the third.
void new_soul(Game& g, int roll) {
    GameState& s = g.state;
    if (roll == 9) {
        show_message(g, "精霊に死せる子供の魂が宿った！\r↓\r↓\r↓\r精霊値×1/3");
        s.spirit_value /= 3;
        s.spirit_name = "幼い残虐";
        s.spirit_effect = spirit_code::spirit_up_more;
        return;
    }
    const Soul& soul = souls[roll <= 5 ? 0 : roll <= 7 ? 1 : 2];
    show_message(g, soul.message);
    // Widened to 64 bits so that the sum past the limit cannot overflow before sat32 brings it
    // back to 32 bits.
    int64_t sv = s.spirit_value;
    s.spirit_value = sat32(sv <= soul.limit ? sv * soul.times : sv + soul.bonus);
    s.spirit_name = soul.name;
    s.spirit_effect = soul.effect;
}

void eat(Game& g) {
    GameState& s = g.state;
    if (s.boss_battle == 1) {
        show_message(g, "食べる＞ボス戦では効果無効");
        g.platform.sleep(200);
        return;
    }
    EnemySlot& t = s.slot(s.target_slot);
    int level = s.technique_level(technique::eat);
    // Matches the draw below, where one outcome in level + 1 fails: 50% at level 1, 33% at level
    // 2, 9% at level 10.
    show_message(g, s.hero_name + "は" + t.name + "の体を食べた！\r\r失敗確率：" +
                        std::to_string(100 / (level + 1)) + "％");
    g.platform.sleep(100);
    if (g.random(level + 1) == 0) {
        show_message(g, "食べ損ねた！");
        return;
    }
    // The bite takes a third of the HP the target has now, less 1: 90 HP gives a blow of 29. The
    // taste is drawn only after a bite that succeeded.
    damage_enemy(g, t.hp / 3 - 1);
    taste(g, g.random(12));
}

} // namespace verusora
