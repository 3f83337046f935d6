// カード化: by chance the target becomes its job's card (once per card; an owned card only heals
// the hero a little).

#include "battle/tokushu.h"

#include "battle/battle_effects.h"
#include "battle/magic.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <algorithm>
#include <string>

namespace verusora {

void make_card(Game& g) {
    GameState& s = g.state;
    if (s.boss_battle == 1) {
        show_message(g, "カード化＞ボス戦では効果無効");
        g.platform.sleep(200);
        return;
    }
    EnemySlot& t = s.slot(s.target_slot);
    int level = s.technique_level(technique::card);
    show_message(g, "成功確率" + std::to_string(shown_success_rate(level)) + "％\r↓\r↓\r↓");
    // One outcome in 12 - level succeeds: 1 in 11 at level 1, 1 in 2 at level 10.
    if (g.random(10 - level + 2) != 0) {
        show_message(g, "↓\r↓\r失敗した！");
        return;
    }
    hit_flash(g, s.target_slot);
    // Cards are items 768..808, one per job; the clamp keeps the index there, so job 3 gives 771
    // and job 55 gives 808.
    int card = 768 + std::clamp(t.job, 0, 40);
    if (s.item_owned[card] != 1) {
        s.item_owned[card] = 1;
        // Zero HP is enough to remove the target: the victory step that follows finds it fallen
        // and pays out its rewards.
        t.hp = 0;
        status_refresh(g);
        show_message(g, "↓\r↓\r" + t.name + "をカードに変えた！");
        show_message(g, "「" + g.tables.item_table[card].name + "」を入手した!");
    } else {
        show_message(g, "↓\r↓\rこのカードはもう持っている\r↓\r↓\r↓\rちょこっとHp回復");
        add(s.hero_hp, s.hero_max_hp / 20);
    }
}

} // namespace verusora
