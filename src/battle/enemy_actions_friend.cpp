// Action 28: a punch for most heroes, but a gift for the dreamers and the グーグー class.

#include "battle/enemy_actions.h"

#include "battle/damage.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/numbers.h"

#include <string>

namespace verusora {
namespace {

// Gives the hero a present or a punch, chosen by current_class. A present is one of four equally
// likely draws; two of them ask a helper for an item number, and the helpers only choose, leaving
// gift to test and set ownership. An item counts as real when its table name is not empty, and as
// owned when its item_owned entry is exactly 1.
bool named(const Game& g, int item) {
    return !g.tables.item_table[item].name.empty();
}

// Item 305 first; then a random named item the hero lacks, within 256 draws in all.
int treasure_item(Game& g) {
    const GameState& s = g.state;
    if (s.item_owned[305] != 1) return 305;
    int item = g.random(256);
    // The limit keeps the search finite when few or no items qualify. The last draw is then
    // returned even if it is owned or nameless, so the caller has to test it again.
    for (int draws = 1; draws < 256 && (s.item_owned[item] == 1 || !named(g, item)); ++draws)
        item = g.random(256);
    return item;
}

// The last item of 256..511 named 夢の続き; 0 when there is none.
int dream_item(const Game& g) {
    int found = 0;
    // The loop does not stop at a match, which is why a later one replaces an earlier one.
    for (int i = 256; i <= 511; ++i)
        if (g.tables.item_table[i].name == "夢の続き") found = i;
    return found;
}

void gift(Game& g, EnemySlot& e) {
    GameState& s = g.state;
    switch (g.random(4)) {
    case 0:
        show_message(g, e.name + "「グーグー♪」");
        add(s.money, 500);
        status_refresh(g);
        show_message(g, "何故かお金を500円くれた");
        g.platform.sleep(200);
        break;
    case 1:
        show_message(g, e.name + "「君、グーグーの友達！」");
        // Integer division: a maximum of 45 MP gives 4 back, and one below 10 gives nothing.
        add(s.hero_mp, s.hero_max_mp / 10);
        status_refresh(g);
        show_message(g, "Ｍｐを少し回復してくれた");
        g.platform.sleep(200);
        break;
    case 2: {
        show_message(g, e.name + "「グーグーの宝物あげる☆");
        int item = treasure_item(g);
        // Repeats the search's own test, because treasure_item may have run out of draws; a star
        // is the consolation.
        if (named(g, item) && s.item_owned[item] != 1) {
            s.item_owned[item] = 1;
            show_message(g, "【" + g.tables.item_table[item].name + "】をもらった！");
            g.platform.sleep(300);
        } else {
            add(s.stars, 1);
            status_refresh(g);
            show_message(g, "星を1つもらった");
            g.platform.sleep(200);
        }
        break;
    }
    default: {
        int item = dream_item(g);
        // The item is given once. A hero who has it sees the enemy doze and regain a fifth of its
        // own maximum HP instead.
        if (s.item_owned[item] == 1) {
            show_message(g, e.name + "「ｚｚｚＺＺＺ・・・・」");
            g.platform.sleep(200);
            show_message(g, e.name + "は少し回復した");
            add(e.hp, e.max_hp / 5);
        } else {
            show_message(g, e.name + "「コレあげる♪」");
            s.item_owned[item] = 1;
            g.platform.sleep(200);
            show_message(g, "【夢の続き】を手に入れた");
        }
        break;
    }
    }
}

// A gift to a hero of class 5 or 6 (夢の住人, グーグー), a punch to any other.
TurnEnd guuguu(Game& g, int slot) {
    GameState& s = g.state;
    EnemySlot& e = s.slot(slot);
    if (s.current_class == 5 || s.current_class == 6) {
        gift(g, e);
    } else {
        show_message(g, "グーグーパンチ！");
        damage_hero(g, sat32(g.random(2) + int64_t{e.spirit_value} / 15 + e.level));
    }
    return TurnEnd::finish;
}

} // namespace

std::span<const EnemyAction> friend_actions() {
    static constexpr EnemyAction rows[] = {{28, "guuguu", guuguu}};
    return rows;
}

} // namespace verusora
