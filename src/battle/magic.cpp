/*
 * Carries out most of the hero's spells and lists the whole family in one table for the technique
 * runner. A spell reads its own level from the state, works out its strength, corrects it by the
 * target's attribute, and then changes HP, refreshes the display and reports. The single-target
 * spells rely on target_slot already naming a slot, while those that strike several enemies
 * overwrite it as they go. Strengths are mostly computed in 64 bits and saturated when stored.
 */
#include "battle/magic.h"

#include "battle/affinity.h"
#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "battle/technique_runs.h"
#include "battle/turns.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/technique_table.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <string>

namespace verusora {
namespace {

using std::to_string;

int level_of(Game& g, int t) {
    return g.state.technique_level(t);
}

void majutsu(Game& g) {
    GameState& s = g.state;
    // A twentieth of the maximum HP plus power times level: 200 HP, power 6 and level 3 give 10 +
    // 18 = 28.
    int32_t h = sat32(s.hero_max_hp / 20 + int64_t{power_factor(g, technique::majutsu)} *
                                               level_of(g, technique::majutsu));
    add(s.hero_hp, h);
    recovery_sweep(g);
    status_refresh(g);
    show_message(g, s.hero_name + "は" + to_string(h) + "回復した");
    if (s.hero_status != status_none) show_message(g, "ステータス状態が戻った");
    // Whatever the status is, it is cleared, so a helpful one such as healing or reflection goes
    // too.
    s.hero_status = status_none;
}

void astrology(Game& g) {
    GameState& s = g.state;
    int32_t delay = s.message_delay_ms;
    // The shower runs with its own message delay. The old value is put back after the loop, so an
    // early return added in between would leave the setting changed.
    s.message_delay_ms = 150;
    int level = level_of(g, technique::astrology);
    // Level 6 draws from 0 to 3 and adds 2, giving 2 to 5 stars.
    int stars = g.random(level / 2 + 1) + 2;
    int32_t p = power_factor(g, technique::astrology);
    // Drawn while enemies still stand. If the last one falls midway, the later draws give 0, and
    // the remaining stars hit this slot instead of indexing slot 0.
    int fallback = random_living_enemy(g);
    for (int i = 0; i < stars; ++i) {
        title_scroll(g, "☆");
        int target = random_living_enemy(g);
        s.target_slot = target != 0 ? target : fallback;
        EnemySlot& t = s.slot(s.target_slot);
        hit_flash(g, s.target_slot);
        Affinity a = technique_affinity(technique::astrology, t.attribute);
        // Only the unhindered hit gets the random extra: power 60 gives 20 when weak, 6 when very
        // weak and 60 to 64 otherwise.
        int32_t d = a == Affinity::weak        ? p / 3
                    : a == Affinity::very_weak ? p / 10
                                               : sum32(g.random(5), p);
        sub(t.hp, d);
        status_refresh(g);
        show_message(g, "星が昇る\r" + t.name + "に" + to_string(d) + "ダメージ");
    }
    s.message_delay_ms = delay;
}

void dragon_words(Game& g) {
    GameState& s = g.state;
    EnemySlot& t = s.slot(s.target_slot);
    // The damage is the HP the hero has lost: 90 left of 300 gives 210, or 70 against a weak
    // affinity. At full HP it is 0.
    int32_t d = sum32(s.hero_max_hp, -int64_t{s.hero_hp});
    if (technique_affinity(technique::dragon_words, t.attribute) == Affinity::weak) {
        announce_affinity(g, Affinity::weak);
        d /= 3;
    }
    hit_flash(g, s.target_slot);
    sub(t.hp, d);
    status_refresh(g);
    show_message(g, to_string(d) + "ダメージ与えた");
}

void m_method(Game& g) {
    GameState& s = g.state;
    int level = level_of(g, technique::m_method);
    int k = 10 - level;
    // The target is only looked at when it is a slot: a saved number may be anything.
    const bool slot_target = s.target_slot >= 1 && s.target_slot <= 4;
    // An immune chosen target ends the whole spell, even if other enemies could be affected. In
    // the loop below, an immune enemy is merely passed over.
    if (slot_target && technique_affinity(technique::m_method, s.slot(s.target_slot).attribute) ==
                           Affinity::immune) {
        show_message(g, "成功確率0％\r↓\r↓\r↓");
        show_message(g, "↓\r↓\r" + s.slot(s.target_slot).name + "＞失敗した");
        return;
    }
    show_message(g, "成功確率" + to_string(shown_success_rate(level)) + "％\r↓\r↓\r↓");
    for (int slot = 1; slot <= 4; ++slot) {
        EnemySlot& e = s.slot(slot);
        if (e.hp < 1) continue;
        if (technique_affinity(technique::m_method, e.attribute) == Affinity::immune) {
            show_message(g, e.name + "\r＞効かない");
        } else if (g.random(k + 2) == 0) {
            s.target_slot = slot;
            hit_flash(g, slot);
            // Halving rounds down: 7 HP becomes 3, and an enemy on 1 HP falls.
            e.hp /= 2;
            status_refresh(g);
            show_message(g, "↓\r↓\r" + e.name + "のHpを1/2にした！");
        } else {
            show_message(g, "↓\r↓\r" + e.name + "＞失敗した");
        }
    }
}

void fairy_art(Game& g) {
    GameState& s = g.state;
    show_message(g, "精霊【" + s.spirit_name + "】達の妖精力が爆発する");
    const int64_t S = s.spirit_value;
    // Attributes 30, 40 and 50 with spirit 100 at level 4 give 40 + 100 + 20 = 160.
    int64_t p = (int64_t{s.attr_water} + s.attr_flower + s.attr_wind) / 3 + S +
                5 * int64_t{level_of(g, technique::fairy_art)};
    if (S <= 1) p = 1;
    for (int slot = 1; slot <= 4; ++slot) {
        EnemySlot& e = s.slot(slot);
        if (e.hp < 1) continue;
        int64_t d = p;
        if (technique_affinity(technique::fairy_art, e.attribute) == Affinity::weak) {
            show_message(g, affinity_name_line(e.name, Affinity::weak));
            // Each past death of the hero takes a point off the weakened hit: 160 / 4 with 6
            // deaths gives 34.
            d = p / 4 - s.death_count;
        }
        s.target_slot = slot;
        damage_enemy(g, sat32(d));
    }
    int32_t old = s.spirit_value;
    s.spirit_value /= 2;
    status_refresh(g);
    // The loss is taken as a difference so that odd values come out right: 101 becomes 50, a loss
    // of 51.
    show_message(g, s.hero_name + "の精霊が" + to_string(old - s.spirit_value) + "減少した");
}

void vampire_bloody(Game& g) {
    GameState& s = g.state;
    EnemySlot& t = s.slot(s.target_slot);
    int64_t d = s.hero_max_hp / 20 +
                int64_t{power_factor(g, technique::vampire_bloody)} *
                    level_of(g, technique::vampire_bloody) +
                s.attr_curse;
    Affinity a = technique_affinity(technique::vampire_bloody, t.attribute);
    if (a != Affinity::none) {
        show_message(g, affinity_text(a)); // this spell names the grade before its band
        affinity_band(g, a);
        // A base of 60 becomes 20 when weak, 90 when strong and 6 for any other named grade.
        d = a == Affinity::weak ? d / 3 : a == Affinity::strong ? d * 3 / 2 : d / 10;
    }
    drain_sweep(g);
    t.hp = sat32(t.hp - d);
    // The hero gains all of d, even when the target had less HP left than that.
    s.hero_hp = sat32(s.hero_hp + d);
    status_refresh(g);
    show_message(g, to_string(sat32(d)) + "のダメージを吸い取った");
}

} // namespace

int32_t shown_success_rate(int level) {
    static constexpr int32_t rates[10] = {10, 11, 12, 14, 16, 20, 25, 33, 40, 60};
    // The range test runs before the index, and a level outside 1 to 10 shows 0.
    return level >= 1 && level <= 10 ? rates[level - 1] : 0;
}

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const TechniqueRun> magic_runs() {
    // The spells read their own levels; the cat alone may hand the turn on itself.
    static constexpr TechniqueRun runs[] = {
        {technique::majutsu, settles<majutsu>},
        {technique::astrology, settles<astrology>},
        {technique::dragon_words, settles<dragon_words>},
        {technique::cat_summon, [](Game& g, int /*level*/) { return cat_summon(g); }},
        {technique::m_method, settles<m_method>},
        {technique::fairy_art, settles<fairy_art>},
        {technique::dance, settles<dance>},
        {technique::vampire_bloody, settles<vampire_bloody>},
    };
    return runs;
}

} // namespace verusora
