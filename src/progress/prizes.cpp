// The refresh's technique level-ups, evolutions, emblems and prize items.

#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/score.h"
#include "shell/status_panels.h"

namespace verusora {
namespace {

struct Evolution {
    int from, to;
    const char* text;
};

constexpr Evolution evolutions[] = {
    {2, 30, "【剣術】が\r↓\r【タマネギ剣】に進化した！"},
    {3, 31, "【弓矢狼】が\r↓\r【暗黒弓矢狼】に進化した！"},
    {6, 32, "【スターソード】が\r↓\r【シルヴィア剣】に進化した！"},
    {8, 33, "【まじゅつ】が\r↓\r【ｳﾞｧﾝﾊﾟｲｱ･ﾌﾞﾗｯﾃﾞｨｰ】に進化した！"},
};

struct Emblem {
    int technique, item;
};

constexpr Emblem emblems[] = {{31, 299}, {21, 298}, {33, 297}, {24, 296}, {14, 295}};

void check_evolutions_and_emblems(Game& g) {
    GameState& s = g.state;
    for (const Evolution& e : evolutions)
        if (s.technique_level(e.from) == 10 && s.technique_level(e.to) == 0) {
            s.technique_level(e.to) = 1;
            show_message(g, "なんと・・・・");
            show_message(g, e.text);
            g.platform.sleep(500);
            add_score(g, 500, "");
        }
    for (const Emblem& e : emblems)
        if (s.technique_level(e.technique) == 10 && s.item_owned[e.item] != 1)
            award_item(g, e.item, 900);
}

bool all_mastered(GameState& s) {
    for (int t = 1; t <= 33; ++t) {
        bool counted = t <= 14 || (t >= 20 && t <= 25) || t >= 30;
        if (counted && s.technique_level(t) != 10) return false;
    }
    return true;
}

} // namespace

void award_item(Game& g, int item, int32_t points) {
    show_message(g, "なんと・・・・");
    g.state.item_owned[item] = 1;
    show_message(g, "【" + g.tables.item_table[item].name + "】を入手した！");
    add_score(g, points, "ｴﾑﾌﾞﾚﾑ!");
    g.platform.sleep(400);
}

void refresh_technique_levels(Game& g) {
    GameState& s = g.state;
    for (int t = 1; t <= 50; ++t) {
        if (s.technique_practice(t) < 10) continue;
        int old_level = s.technique_level(t);
        s.technique_level(t) = static_cast<uint8_t>(old_level + 1);
        show_message(g, "【" + technique_level_name(g, t, old_level) + "】\r↓\r【" +
                            technique_level_name(g, t, old_level + 1) + "】へLvup！");
        add_score(g, 100, "");
        s.technique_practice(t) = 0;
        check_evolutions_and_emblems(g);
    }
}

void refresh_prizes(Game& g) {
    GameState& s = g.state;
    if (s.item_owned[291] != 1 && all_mastered(s)) award_item(g, 291, 2100);
    if (s.item_owned[293] != 1 && s.flee_count >= 100) award_item(g, 293, 1100);
    if (s.item_owned[294] != 1 && s.spirit_value >= 100000) award_item(g, 294, 2000);
    if (s.item_owned[292] != 1 && s.money >= 100000) award_item(g, 292, 1300);
}

} // namespace verusora
