// 星を見上げる: stars for the collection, a supernova now and then, and the stars' song.

#include "battle/tokushu.h"

#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/technique_table.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <string>

namespace verusora {
namespace {

// Bounds the search for a living slot, so the loop ends even when none is found.
constexpr int supernova_redraws = 100;

void supernova(Game& g) {
    GameState& s = g.state;
    show_message(g, "＞「超新星爆発ノヴァ」");
    hurt_flash(g);
    // Slots are drawn blindly from 1..4. With a single enemy left each draw hits it 1 time in 4,
    // so running out of redraws is very rare.
    int slot = g.random(4) + 1;
    for (int redraw = 0; redraw < supernova_redraws && s.slot(slot).hp <= 0; ++redraw)
        slot = g.random(4) + 1;
    if (s.slot(slot).hp <= 0) {
        show_message(g, "・・・・失敗");
        return;
    }
    // damage_enemy is given no slot, so the target must be set before the call.
    s.target_slot = slot;
    damage_enemy(g, 9999);
}

} // namespace

void look_at_stars(Game& g) {
    GameState& s = g.state;
    show_message(g, s.hero_name + "「星が奇麗だな・・・・」");
    switch (g.random(4)) {
    case 0:
        // One fifteenth of this quarter, so 1 use in 60 brings the supernova instead of a star.
        if (g.random(15) == 0) {
            supernova(g);
            break;
        }
        show_message(g, s.hero_name + "「一番星みっけ」");
        add(s.stars, 1);
        status_refresh(g);
        show_message(g, "星を1コ手に入れた");
        break;
    case 1: {
        int32_t n;
        if (g.random(4) == 0) {
            // The find grows with the collection: 50 stars give 1..6, fewer than 10 give exactly
            // 1.
            n = g.random(s.stars / 10 + 1) + 1;
            show_message(g, s.hero_name + "「わあ、星がたくさん」");
        } else {
            // Between 1 and attr_dream + 1 stars: a value of 30 gives 1..31.
            n = sum32(g.random(sum32(s.attr_dream, 1)), 1);
            show_message(g, s.hero_name + "「流れ星だ！」");
        }
        add(s.stars, n);
        status_refresh(g);
        show_message(g, "星を" + std::to_string(n) + "コ手に入れた");
        break;
    }
    case 2:
        show_message(g, s.hero_name + "「今日は曇ってて星がミエナイ・・・」");
        break;
    default: {
        show_message(g, s.hero_name + "「星よ、歌え！」");
        int32_t d = sum32(int64_t{power_factor(g, technique::stargazing)} *
                              s.technique_level(technique::stargazing),
                          3);
        for (int k = 1; k <= 4; ++k) {
            if (s.slot(k).hp < 1) continue;
            // Each living enemy becomes the target in turn, so target_slot is left on the last one
            // struck.
            s.target_slot = k;
            damage_enemy(g, d);
        }
        break;
    }
    }
}

} // namespace verusora
