/*
 * Sets up a battle: decides how many enemies appear, fills their slots, shows each one arriving
 * and passes control to the turn code. The three public starters differ only in the Encounter kind
 * they hand to encounter, which steers group size, strength, pictures and announcement. Enemies
 * are rolled from hero_level and dungeon_tier; in boss and extra battles slot 1 is then
 * overwritten with the dungeon's fixed foe. prepare empties the slots first, so those beyond the
 * group size stay out of the battle.
 */
#include "battle/encounters.h"

#include "battle/battle_effects.h"
#include "battle/turns.h"
#include "progress/status_refresh.h"
#include "shell/drawing.h"
#include "shell/message.h"
#include "shell/random_name.h"
#include "state/numbers.h"

#include <algorithm>

namespace verusora {
namespace {

enum class Encounter { normal, boss, extra };

void prepare(Game& g, Encounter kind) {
    MainForm& f = g.form;
    f.mark.move_to(-100, -100);
    f.mark2.move_to(-100, -100);
    if (kind == Encounter::normal) f.mark.set_caption("▼");
    for (int k = 1; k <= 4; ++k) f.enemy_panel(k).set_transparent(true);
    clear_enemy_slots(g.state);
}

int group_size(Game& g, Encounter kind) {
    const GameState& s = g.state;
    if (kind != Encounter::normal) return std::clamp(s.dungeon_number, 2, 4);
    int t = std::min(s.dungeon_tier, 4);
    int r = g.random(9);
    if (r <= 3) return t <= 1 ? 1 : 2;
    if (r <= 5) return 1;
    if (r <= 7) return t == 0 ? 1 : t == 1 ? 2 : 3;
    return t == 0 ? 2 : t == 1 ? 3 : 4;
}

// r must be 0 to 11, as it indexes the table directly. Five of the twelve entries leave the level
// unchanged.
int32_t level_offset(int r) {
    constexpr int32_t offsets[12] = {-2, -1, -1, -1, 0, 0, 0, 0, 1, 2, -3, 0};
    return offsets[r];
}

int32_t tier_offset(Encounter kind, int32_t tier) {
    constexpr int32_t normal[7] = {-1, 0, 1, 2, 3, 4, 7};
    constexpr int32_t companion[7] = {-1, 1, 2, 3, 0, 0, 0};
    if (tier < 0 || tier > 6) return 0;
    return kind == Encounter::normal ? normal[tier] : companion[tier];
}

// Each ten points of spirit_value move one row on, so 37 reads row 3. The index is held within 0
// to 255, and a nameless row gets the fixed fallback.
std::string spirit_name_for(const Game& g, int32_t spirit_value) {
    int idx = std::min(spirit_value / 10, 255);
    const std::string& name = g.tables.spirit_table[std::max(idx, 0)].name;
    return name.empty() ? "ｾｶﾝﾄﾞﾁｬﾝｽ" : name;
}

void roll_random_enemy(Game& g, Encounter kind, EnemySlot& e) {
    const GameState& s = g.state;
    const int64_t L = s.hero_level;
    const int32_t tier = s.dungeon_tier;
    // A level 20 hero who draws -1 in tier 2 meets a normal enemy of level 20 - 1 + 1 = 20. The
    // lower bound of 1 matters for weak heroes, where the offsets could reach 0 or less.
    int64_t level = L + level_offset(g.random(12)) + tier_offset(kind, tier);
    e.level = sat32(std::max<int64_t>(level, 1));
    e.name = random_name(g);
    e.stealable = 1;
    int64_t hp;
    if (kind == Encounter::normal) {
        hp = g.random(e.level) + 6 * int64_t{e.level} + 4;
        // Adds the hero's level once per full 200 HP: 244 HP against a level 40 hero becomes 284.
        // Companions in extra battles go without it.
        hp += (hp / 200) * L;
    } else {
        hp = g.random(e.level) + 5 * int64_t{e.level} + 5;
        if (kind == Encounter::boss) hp += (hp / 200) * L;
    }
    e.max_hp = sat32(hp);
    e.max_mp = kind == Encounter::normal ? g.random(8) + 8 + e.level / 10 : g.random(13) + 8;
    e.hp = e.max_hp;
    e.mp = e.max_mp;
    auto job_draw = [&](int64_t div) { return g.random(sat32(L / div + tier)); };
    if (kind == Encounter::normal) {
        // Job 40 itself can stay for a normal enemy, and show_slot_picture then loads unit-1.bmp;
        // companions are redrawn from 40 up.
        e.job = job_draw(4);
        while (e.job > 40) e.job = job_draw(5);
    } else {
        e.job = job_draw(3);
        while (e.job >= 40) e.job = job_draw(kind == Encounter::boss ? 2 : 4);
    }
    e.attribute = g.random(11);
    if (kind == Encounter::normal)
        e.spirit_value = sat32(g.random(8) + 2 * int64_t{e.level} + e.level / 2);
    else
        e.spirit_value = sat32(g.random(10) + 3 * int64_t{e.level});
    e.spirit_name = spirit_name_for(g, e.spirit_value);
}

// stealable is not written, so the fixed foe keeps the 1 that roll_random_enemy gave its slot.
void place_fixed_foe(EnemySlot& e, const FoeTemplate& foe) {
    e.level = foe.level;
    e.name = foe.name;
    e.max_hp = e.hp = foe.max_hp;
    e.max_mp = e.mp = foe.max_mp;
    e.job = foe.job;
    e.attribute = foe.attribute;
    e.spirit_value = foe.spirit_value;
    e.spirit_name = foe.spirit_name;
    e.status = status_none;
}

bool christmas(Game& g) {
    Date d = g.platform.today();
    return d.month == 12 && (d.day == 24 || d.day == 25);
}

// Loads the slot's picture and zooms it into its quarter of cg.
void show_slot_picture(Game& g, Encounter kind, int k) {
    GameState& s = g.state;
    EnemySlot& e = s.slot(k);
    std::string file;
    if (e.job >= 40)
        file = "unit-1.bmp";
    else if (k == 1 && kind == Encounter::boss)
        file = "boss" + std::to_string(s.dungeon_number) + ".bmp";
    else if (k == 1 && kind == Encounter::extra)
        file = "ex" + std::to_string(s.dungeon_number) + ".bmp";
    else if (kind == Encounter::normal && e.job == 0 && christmas(g)) {
        file = "unit-2.bmp";
        // Only the name changes; spirit_value stays as rolled.
        if (g.random(10) == 1) e.spirit_name = "ｻﾝﾀの贈り物";
    } else
        file = "unit" + std::to_string(e.job) + ".bmp";
    Control& holder = g.form.slot_picture(k);
    if (!load_picture(g, holder, file)) return;
    Rect q = slot_quarter(k);
    for (int i = 0; i <= 25; ++i) {
        // d falls from 50 to 0 in steps of 2, moving the edges outward until the picture fills its
        // quarter.
        int d = 2 * (25 - i);
        stretch_copy(holder.picture, {0, 0, 64, 64}, *g.form.cg.edit_canvas(),
                     {q.left + d, q.top + d, q.right - d, q.bottom - d});
        g.platform.repaint();
    }
}

void first_turn(Game& g) {
    g.state.acting_enemy = 0;
    if (g.random(10) == 0) {
        show_message(g, "敵の先制攻撃");
        g.state.acting_enemy = 0;
        next_turn(g);
    } else {
        open_hero_turn(g);
    }
}

void encounter(Game& g, Encounter kind) {
    GameState& s = g.state;
    prepare(g, kind);
    int n = group_size(g, kind);
    std::string announcement;
    for (int k = 1; k <= n; ++k) {
        roll_random_enemy(g, kind, s.slot(k));
        // The fixed foe is written over slot 1 again after every slot, with the same values.
        if (kind == Encounter::boss) place_fixed_foe(s.slot(1), s.dungeon_boss);
        if (kind == Encounter::extra) place_fixed_foe(s.slot(1), s.dungeon_extra);
        show_slot_picture(g, kind, k);
        // A rolled slot still carries the dead status from clear_enemy_slots up to here, so it
        // becomes active only once its picture has been shown.
        s.slot(k).status = status_none;
        status_refresh(g);
        announcement += s.slot(k).name + "が現れた" + "\r";
    }
    s.acting_enemy = 0;
    if (kind == Encounter::normal) {
        show_message(g, announcement);
    } else {
        const FoeTemplate& foe = kind == Encounter::boss ? s.dungeon_boss : s.dungeon_extra;
        if (kind == Encounter::extra) {
            show_message(g, "【Extraエネミー】に出会った！");
            g.platform.sleep(500);
        }
        show_message(g, announcement);
        g.platform.sleep(300);
        show_message_slow(g, "「" + foe.speech + "」");
        g.platform.sleep(500);
    }
    first_turn(g);
}

} // namespace

void clear_enemy_slots(GameState& s) {
    for (int k = 1; k <= 4; ++k) {
        EnemySlot& e = s.slot(k);
        e.hp = 0;
        e.name.clear();
        e.status = status_dead;
    }
}

bool slot_alive(const EnemySlot& e) {
    return !e.name.empty() && e.hp >= 1;
}

void start_normal_encounter(Game& g) {
    encounter(g, Encounter::normal);
}
void start_boss_encounter(Game& g) {
    encounter(g, Encounter::boss);
}
void start_extra_encounter(Game& g) {
    encounter(g, Encounter::extra);
}

} // namespace verusora
