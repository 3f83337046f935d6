// The refresh's technique level-ups, evolutions, emblems and prize items.

#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/score.h"
#include "shell/status_panels.h"
#include "shell/technique_table.h"

namespace verusora {
namespace {

// Scans the whole table, not only the technique that just rose. An evolution needs its source at
// exactly 10 and its target still at 0.
void check_evolutions_and_emblems(Game& g) {
    GameState& s = g.state;
    for (const Technique& t : techniques())
        if (t.evolves_to && s.technique_level(t.id) == 10 && s.technique_level(t.evolves_to) == 0) {
            // Raised before the messages and the pause, so a refresh nested in them finds the
            // target learnt and does not announce it twice.
            s.technique_level(t.evolves_to) = 1;
            show_message(g, "なんと・・・・");
            show_message(g, t.evolution);
            g.platform.sleep(500);
            add_score(g, 500, "");
        }
    for (const Technique* t : emblem_techniques())
        if (s.technique_level(t->id) == 10 && s.item_owned[t->emblem_item] != 1)
            award_item(g, t->emblem_item, 900);
}

// Every technique of the menus at level 10; the secret ones do not count.
bool all_mastered(GameState& s) {
    for (const Technique& t : techniques())
        if (t.family != TechniqueFamily::secret && s.technique_level(t.id) != 10) return false;
    return true;
}

} // namespace

// Does not test whether the item is already owned; the callers do that first. The mark is set
// before the item is named, so a nested refresh will not give it again.
void award_item(Game& g, int item, int32_t points) {
    show_message(g, "なんと・・・・");
    g.state.item_owned[item] = 1;
    show_message(g, "【" + g.tables.item_table[item].name + "】を入手した！");
    add_score(g, points, "ｴﾑﾌﾞﾚﾑ!");
    g.platform.sleep(400);
}

void refresh_technique_levels(Game& g) {
    GameState& s = g.state;
    for (int t = 1; t <= last_levelled_technique; ++t) {
        // One level is gained per pass however much practice there is, and the surplus is dropped:
        // 13 practice at level 4 gives level 5 with 0.
        if (s.technique_practice(t) < 10) continue;
        int old_level = s.technique_level(t);
        s.technique_level(t) = static_cast<uint8_t>(old_level + 1);
        show_message(g, "【" + technique_level_name(g, t, old_level) + "】\r↓\r【" +
                            technique_level_name(g, t, old_level + 1) + "】へLvup！");
        add_score(g, 100, "");
        s.technique_practice(t) = 0;
        // Run after each level gained, so an evolution or emblem follows the level-up that earned
        // it.
        check_evolutions_and_emblems(g);
    }
}

void refresh_prizes(Game& g) {
    GameState& s = g.state;
    // These tests follow the level-ups in the refresh, so the last technique to reach 10 earns its
    // prize in the same run. They are independent, and one refresh may award several.
    if (s.item_owned[291] != 1 && all_mastered(s)) award_item(g, 291, 2100);
    if (s.item_owned[293] != 1 && s.flee_count >= 100) award_item(g, 293, 1100);
    if (s.item_owned[294] != 1 && s.spirit_value >= 100000) award_item(g, 294, 2000);
    if (s.item_owned[292] != 1 && s.money >= 100000) award_item(g, 292, 1300);
}

} // namespace verusora
