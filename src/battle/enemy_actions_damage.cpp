// Direct damage to the hero: guns, the star sword, falling stars, slaps, the dragon, the
// necromancy drain, the moonlight, the imp, the whispers and the friend's punch.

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

const char* announcement_of(int code) {
    switch (code) {
    case 14:
        return "機械>トロッコ銃";
    case 35:
        return "機械>ミサイル";
    case 15:
        return "スターソード>ブッカ・ブー刀";
    case 16:
        return "占星術>光り輝く星";
    case 22:
        return "ビンタ>真ビンタ";
    case 29:
        return "ビンタ>\r奥義ビンタ・キングダム";
    case 17:
        return "竜言語魔法>ダークドラゴン";
    case 18:
        return "禁呪>ネクロマンス";
    case 19:
        return "ｍ法>月光";
    case 20:
        return "妖精術>インプ";
    case 37:
        return "＞悪魔のささやき";
    case 38:
        return "＞天使のささやき";
    default:
        return "クロイツ＞「強さが弱さ」"; // 45
    }
}

int32_t cost_of(int code) {
    switch (code) {
    case 16:
    case 18:
    case 19:
        return 3;
    case 17:
        return 2;
    case 20:
        return 5;
    case 37:
    case 38:
    case 45:
        return 4;
    default:
        return 0;
    }
}

// The whispers: a number the hero holds, times ten, as damage.
void whisper(Game& g, const std::string& what, int32_t value, int pause_ms) {
    show_message(g, "Your<" + what + ">×10のダメージ\r↓\r↓\r↓\r↓");
    g.platform.sleep(pause_ms);
    int32_t d = sat32(int64_t{value} * 10);
    hurt_hero(g, d);
    show_message(g, "↓\r↓\r↓\r" + to_string(d) + "ダメージ受けた");
}

} // namespace

TurnEnd enemy_damage_action(Game& g, int slot, int code) {
    GameState& s = g.state;
    EnemySlot& e = s.slot(slot);
    const int64_t sv = e.spirit_value, lv = e.level;
    int32_t pace = code == 16 ? 200 : code == 22 ? 150 : code == 29 ? 50 : s.message_delay_ms;
    MessagePace paced(g, pace);

    show_message(g, announcement_of(code));
    if (code == 45) g.platform.sleep(200);
    if (int32_t cost = cost_of(code); cost > 0 && !pay_enemy_mp(g, slot, cost))
        return TurnEnd::pass;

    switch (code) {
    case 14:
    case 35: {
        int32_t d = sat32(g.random(2) + lv + (code == 35 ? lv / 2 : 0));
        hurt_hero(g, d);
        show_message(g, to_string(d) + "のダメージを受けた");
        break;
    }
    case 15: {
        int32_t d = sat32(g.random(2) + sv / 25 + lv);
        sub(s.spirit_value, d);
        hurt_flash(g);
        status_refresh(g);
        show_message(g, "精霊が" + to_string(d) + "削られた");
        break;
    }
    case 16: {
        int stars = g.random(4) + 1;
        for (int i = 0; i < stars; ++i) {
            int32_t d = sat32((g.random(sat32(sv / 3)) + sv / 25 + lv) / 4);
            hurt_hero(g, d);
            show_message(g, "星が降る\r" + to_string(d) + "ダメージ受けた");
        }
        break;
    }
    case 22: {
        int slaps = g.random(7) + 1;
        for (int i = 0; i < slaps; ++i) {
            int32_t d = sat32((g.random(5) + sv / 25 + lv) / 4);
            hurt_hero(g, d);
            show_message(g, to_string(d) + "ダメージ受けた");
        }
        break;
    }
    case 29: {
        int rounds = g.random(7) + 1;
        for (int i = 0; i < rounds; ++i) {
            int32_t x = sat32(g.random(5) + sv / 10);
            hurt_hero(g, sat32(4 * int64_t{x}));
            std::string line = to_string(x) + "ダメージ受けた";
            show_message(g, line + "\r" + line + "\r" + line + "\r" + line);
        }
        break;
    }
    case 17: {
        int32_t d = sum32(e.max_hp, -int64_t{e.hp});
        if (int64_t{s.hero_hp} - d <= 0) d = s.hero_hp - 1;
        hurt_hero(g, d);
        show_message(g, e.name + "のダメージ分" + to_string(d) + "ダメージ受けた");
        status_refresh(g);
        break;
    }
    case 18: {
        int32_t d = sat32((sv / 10 + lv + 6) / 3);
        sub(s.hero_hp, d);
        s.target_slot = s.acting_enemy;
        recovery_sweep(g);
        add(e.hp, d);
        hurt_flash(g);
        status_refresh(g);
        show_message(g, to_string(d) + "のダメージを吸い取られた");
        break;
    }
    case 19: {
        int k = g.random(10);
        show_message(g, "成功確率" + to_string(100 / (k + 1)) + "％\r↓\r↓\r↓");
        if (g.random(k + 1) != 0) {
            show_message(g, "↓\r↓\r失敗した");
            return TurnEnd::pass;
        }
        s.hero_hp /= 2;
        hurt_flash(g);
        status_refresh(g);
        show_message(g, "↓\r↓\r" + s.hero_name + "のHpが1/2にされた！");
        break;
    }
    case 20: {
        show_message(g, "精霊【" + e.spirit_name + "】達の妖精力が爆発する");
        damage_hero(g, sat32(g.random(2) + sv + 6));
        e.spirit_value = sat32(sv / 4);
        status_refresh(g);
        show_message(g, e.name + "の精霊が" + to_string(sat32(sv / 4 * 3)) + "減少した");
        if (g.random(3) == 0) {
            s.hero_status = status_healing;
            status_refresh(g);
            show_message(g, s.hero_name + "は癒し状態になった");
        }
        break;
    }
    case 37:
        whisper(g, "魔", shown_attribute(s.attr_demon), 100);
        break;
    case 38:
        whisper(g, "天使", shown_attribute(s.attr_angel), 100);
        break;
    default: // 45
        whisper(g, "コンボ", s.combo, 150);
        break;
    }
    return TurnEnd::finish;
}

} // namespace verusora
