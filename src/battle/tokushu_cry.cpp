// 泣く: the enemies answer the hero's tears; the higher the level, the stronger the answers.

#include "battle/tokushu.h"

#include "battle/damage.h"
#include "battle/turns.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <string>

namespace verusora {

bool cry(Game& g) {
    GameState& s = g.state;
    show_message(g, s.hero_name + "は泣いた");
    show_message(g, "「えーんえーん」");
    if (s.boss_battle == 1) {
        show_message(g, "泣く＞ボス戦では効果無効");
        // next_turn plays the enemies' turns inside this call. Returning false keeps hero_action
        // from running the victory step, which would call next_turn a second time.
        next_turn(g);
        return false;
    }
    s.target_slot = random_living_enemy(g);
    EnemySlot& t = s.slot(s.target_slot);
    // The draw covers 0..level, so the level decides which answers can be reached: only cases 0
    // and 1 at level 1, surrender from level 6, and the sleep of all enemies (default) from level
    // 10.
    switch (g.random(s.technique_level(technique::cry) + 1)) {
    case 0:
    case 1:
        if (g.random(3) != 0) {
            show_message(g, "敵は無視した");
        } else {
            show_message(g, "泣いたらすっきりした");
            s.hero_status = status_healing;
            status_refresh(g);
            show_message(g, "【癒し】状態になった");
        }
        break;
    case 2:
    case 4: {
        show_message(g, t.name + "「もっと強くなるんだよ」");
        // Whole division: level 20 gives 3, and a level below 6 gives 0.
        int32_t n = s.hero_level / 6;
        show_message(g, "精霊を" + std::to_string(n) + "増やしてくれた");
        add(s.spirit_value, n);
        status_refresh(g);
        break;
    }
    case 3:
    case 8:
        show_message(g, t.name + "「イタイのイタイのとんでけー」");
        show_message(g, "傷をなおしてくれた");
        add(s.hero_hp, s.hero_max_hp / 10);
        status_refresh(g);
        break;
    case 5:
    case 7:
        show_message(g, "敵が同情して100円くれた");
        add(s.money, 100);
        status_refresh(g);
        break;
    case 6:
        show_message(g, t.name + "「よしよしもう泣かないで？");
        show_message(g, "敵は降伏した");
        t.hp = 0;
        break;
    case 9:
        show_message(g, t.name + "「泣くなっうるさい！」\r\r" + t.name + "を怒らせた！");
        t.status = status_berserk;
        status_refresh(g);
        break;
    default:
        show_message(g, t.name + "「なんてうるさい！！耳が！！」");
        // Only living slots may be put to sleep. Overwriting status_dead on a fallen one would
        // make the victory step take it for newly fallen and reward it again.
        for (int k = 1; k <= 4; ++k)
            if (s.slot(k).hp >= 1) s.slot(k).status = status_sleep;
        status_refresh(g);
        show_message(g, "敵全員を眠らせた！");
        break;
    }
    return true;
}

} // namespace verusora
