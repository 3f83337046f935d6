// 盗む: an item (one per enemy), money, the enemy's heart, its MP or its spirit.

#include "battle/tokushu.h"

#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/numbers.h"

#include <algorithm>
#include <string>

namespace verusora {
namespace {

using std::to_string;

constexpr int theft_redraws = 300;

void steal_item(Game& g, EnemySlot& t) {
    GameState& s = g.state;
    int item = steal_draw(g, theft_redraws);
    const std::string& name = g.tables.item_table[item].name;
    // The draw is checked again because steal_draw may give up and return an unnamed or owned
    // item. An enemy that has already been robbed fails here too, whatever was drawn.
    if (!name.empty() && s.item_owned[item] != 1 && t.stealable == 1) {
        s.item_owned[item] = 1;
        show_message(g, "↓\r↓\r↓\r【" + name + "】を盗んだ");
        t.stealable = 0;
    } else {
        show_message(g, "↓\r↓\r↓\r何も持ってなかった！");
    }
}

} // namespace

int steal_draw(Game& g, int max_redraws) {
    const GameState& s = g.state;
    auto unwanted = [&](int i) {
        return g.tables.item_table[i].name.empty() || s.item_owned[i] == 1;
    };
    // Only items 0..255 can come up, so cards (768 and up) cannot be stolen.
    int item = g.random(256);
    // When the redraws run out, the last draw is returned even if it is unwanted; the caller has
    // to check it.
    for (int redraw = 0; redraw < max_redraws && unwanted(item); ++redraw) item = g.random(256);
    return item;
}

void steal(Game& g) {
    GameState& s = g.state;
    EnemySlot& t = s.slot(s.target_slot);
    show_message(g, "＞コッソリと\r↓\r↓\r↓");
    // Two of the six outcomes go for an item; 0 falls to the default.
    switch (g.random(6)) {
    case 1:
    case 5:
        steal_item(g, t);
        break;
    case 2: {
        // From 0 to hero_level + 199: at level 10 the haul is 0..209.
        int32_t n = g.random(sum32(s.hero_level, 200));
        show_message(g, "金塊" + to_string(n) + "円を盗んだ");
        add(s.money, n);
        status_refresh(g);
        break;
    }
    case 3:
        show_message(g, t.name + "のハートを盗んだ！");
        t.status = status_confusion;
        status_refresh(g);
        show_message(g, t.name + "を混乱させた！");
        break;
    case 4: {
        // With max_mp 20 this draws 2..31. The next line cuts it to the MP the enemy really has,
        // so one with 12 MP loses at most 12 and one with none loses nothing.
        int32_t n = sum32(g.random(sat32(int64_t{t.max_mp / 2} * 3)), 2);
        n = std::min(n, std::max(t.mp, 0));
        show_message(g, "Ｍｐを" + to_string(n) + "盗んだ！");
        add(s.hero_mp, n);
        t.mp -= n;
        status_refresh(g);
        break;
    }
    default: {
        bool lucky = g.random(2) == 0;
        // Spirit theft needs both the coin toss and attr_wind of at least 238, so it comes up at
        // most 1 time in 12.
        if (lucky && s.attr_wind > 237) {
            int32_t n = sum32(g.random(t.spirit_value), 2);
            show_message(g, "精霊を" + to_string(n) + "盗んだ！");
            add(s.spirit_value, n);
            sub(t.spirit_value, n);
            status_refresh(g);
        } else {
            show_message(g, "↓\r↓\r↓\r失敗した！");
        }
        break;
    }
    }
}

} // namespace verusora
