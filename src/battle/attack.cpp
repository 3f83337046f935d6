/*
 * Works out and deals the damage of the hero's attack techniques. attack_runs() hands out a table
 * that pairs a technique number with its function. A typical function builds a 64-bit sum from
 * power_factor and the hero's attributes, adjusts it by the target's affinity, announces the
 * grade, and narrows it with sat32 before damage_enemy. The current enemy is the one in
 * target_slot, which the many-target techniques move themselves. Each technique applies the grade
 * at its own point in the sum, so the formulas are not interchangeable.
 */
#include "battle/attack.h"

#include "battle/affinity.h"
#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "battle/technique_runs.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/technique_table.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <algorithm>

namespace verusora {
namespace {

EnemySlot& target(Game& g) {
    // Looked up anew at each call, so it follows target_slot. A number outside 0..4 is pulled to
    // the nearer end.
    return g.state.slot(std::clamp(g.state.target_slot, 0, 4));
}

bool critical(Game& g, int32_t m) {
    return g.random(critical_divisor(m, g.state.luck)) == 0;
}

// The int64_t parameters widen 32-bit arguments before the product is taken, so it cannot
// overflow.
int64_t mul(int64_t a, int64_t b) {
    return a * b;
}

// でこぴん and its secret form: an enemy behind a reflection wall sends the flick back.
void flick(Game& g, int64_t d, const std::string& reflected) {
    // The wall is checked before any damage: the hero takes the whole d, a critical's factor
    // included, and the enemy loses nothing.
    if (target(g).status == status_reflection) {
        show_message(g, reflected);
        reflect_flash(g, g.state.target_slot);
        damage_hero(g, sat32(d));
    } else {
        damage_enemy(g, sat32(d));
    }
}

void decopin(Game& g, int L) {
    GameState& s = g.state;
    // With a factor of 5, L of 4 and a draw of 1 this is 1 + 20 + 3 = 24, or 96 on a critical. The
    // gauge below gains its point even when the flick is reflected.
    int64_t d = g.random(3) + mul(power_factor(g, technique::dekopin), L) + 3;
    if (critical(g, 10)) {
        show_message(g, "でこぴんｸﾘﾃｨｶﾙ！");
        d *= 4;
    }
    flick(g, d, "でこぴんは反射された！");
    add(s.special_gauge, 1);
}

void soldin_decopin(Game& g, int L) {
    show_message(g, "でこぴん>\r奥義ソルディンでこぴん");
    // Equals an ordinary flick with a draw of 0 and a certain critical. The button and the gauge
    // are spent even if a wall sends it back.
    int64_t d = (mul(power_factor(g, technique::soldin_dekopin), L) + 3) * 4;
    flick(g, d, "奥義ソルディンでこぴんは反射された！");
    g.form.soldin_dekopin_button.hide();
    g.state.special_gauge = 0;
}

void sword(Game& g, int t, int L) {
    GameState& s = g.state;
    const int64_t D = s.death_count;
    int64_t e = mul(power_factor(g, t), L) + s.attr_wind + 5;
    if (t == technique::onion_sword) e += mul(10, s.attr_betrayal);
    // With e = 100 and a death_count of 6, weak gives 33 - 3 = 30, strong 150 and very weak 10 - 6
    // = 4. The divisions drop fractions.
    Affinity a = technique_affinity(t, target(g).attribute);
    if (a == Affinity::weak)
        e = e / 3 - D / 2;
    else if (a == Affinity::strong)
        e = e * 3 / 2;
    else if (a == Affinity::very_weak)
        e = e / 10 - D;
    announce_affinity(g, a);
    // Comes after the grade, so a critical triples the adjusted value, death_count's share
    // included: the 30 above becomes 90.
    if (critical(g, 15)) {
        show_message(g, t == technique::onion_sword ? "タマネギｸﾘﾃｨｶﾙ！" : "剣ｸﾘﾃｨｶﾙ！");
        e *= 3;
    }
    damage_enemy(g, sat32(e));
    // The draw is made only for the onion sword, so the plain sword uses up no random number here.
    // Attributes 4 and 8 never fall asleep this way.
    if (t == technique::onion_sword && g.random(3) == 0 && target(g).attribute != 8 &&
        target(g).attribute != 4) {
        show_message(g, "＞タマネギ登場\r↓\r↓\r↓");
        target(g).status = status_sleep;
        status_refresh(g);
        show_message(g, "↓\r↓\r↓\r敵を眠らせた！");
    }
}

void bow(Game& g, int L) {
    GameState& s = g.state;
    const int64_t D = s.death_count;
    int64_t p = power_factor(g, technique::yumiya);
    Affinity a = technique_affinity(technique::yumiya, target(g).attribute);
    // The grade changes the factor before it meets L, so death_count is multiplied too: p = 30,
    // death_count 2 and L = 5 give (10 - 2) * 5 = 40 when weak. The attr_demon bonus and the 1
    // stay outside the grade.
    if (a == Affinity::very_weak)
        p = p / 10 - D;
    else if (a == Affinity::strong)
        p *= 3;
    else if (a == Affinity::weak)
        p = p / 3 - D;
    announce_affinity(g, a);
    damage_enemy(g, sat32(p * L + s.attr_demon + 1));
}

void dark_bow(Game& g, int L) {
    GameState& s = g.state;
    const int64_t D = s.death_count;
    int64_t d = (int64_t{s.attr_demon} + s.attr_hate) / 3 +
                mul(power_factor(g, technique::dark_yumiya), L) + 5 + mul(5, s.attr_betrayal);
    int32_t attr = target(g).attribute;
    Affinity a = technique_affinity(technique::dark_yumiya, attr);
    if (a == Affinity::very_weak)
        d = d / 10 - D;
    else if (a == Affinity::strong)
        d = attr == 5 ? d * 2 : d * 3 / 2;
    else if (a == Affinity::weak)
        d = d / 3 - D;
    announce_affinity(g, a);
    // Kept because the hero's cost is reckoned from this figure, not from the HP the enemy really
    // lost.
    int32_t passed = sat32(d);
    damage_enemy(g, passed);
    // The dark pact costs the hero, with no floor on HP.
    int32_t n = sum32(passed / 5 + 1, D / 5);
    sub(s.hero_hp, n);
    hurt_flash(g);
    status_refresh(g);
    show_message(g, "暗黒の契約\r････" + std::to_string(n) + "のダメージを受けた");
}

void machine(Game& g, int L) {
    // Uses hero_level instead of power_factor, and attribute 0 instead of technique_affinity.
    // Level 20 with L = 4 gives 6 * 4 + 5 = 29, or 2 * 4 + 5 = 13 against attribute 0.
    int64_t p = g.state.hero_level / 3;
    if (target(g).attribute == 0) {
        falling_band(g);
        show_message(g, "あまり効かない");
        p /= 3;
    }
    int32_t d = sat32(p * L + 5);
    hit_flash(g, g.state.target_slot);
    sub(target(g).hp, d);
    status_refresh(g);
    show_message(g, std::to_string(d) + "ダメージ与えた");
}

void beast(Game& g, int L) {
    GameState& s = g.state;
    int64_t d = mul(power_factor(g, technique::kemono), L) + 1;
    Affinity a = technique_affinity(technique::kemono, target(g).attribute);
    if (a == Affinity::strong)
        d = d * 3 / 2;
    else if (a == Affinity::weak)
        d = d / 3 - s.death_count;
    announce_affinity(g, a);
    damage_enemy(g, sat32(d));
    // One use in three turns the hero berserk, whatever the grade, and replaces the status he had.
    if (g.random(3) == 0) {
        s.hero_status = status_berserk;
        show_message(g, s.hero_name + "は凶暴化した");
        status_refresh(g);
    }
}

// スターソード and シルヴィア剣: every standing enemy in slot order.
void star_sword(Game& g, int t, int L) {
    GameState& s = g.state;
    int64_t base = mul(power_factor(g, t), L) + 5 + s.attr_sun;
    if (t == technique::sylvia_sword) base += s.attr_past;
    for (int k = 1; k <= 4; ++k) {
        if (s.slot(k).hp < 1) continue;
        s.target_slot = k;
        // Starts from base for each enemy, so one enemy's grade does not carry over to the next.
        int64_t d = base;
        Affinity a = technique_affinity(t, s.slot(k).attribute);
        if (a == Affinity::weak)
            d = base / 3 - s.death_count;
        else if (a == Affinity::strong)
            d = base * 2;
        if (a != Affinity::none) show_message(g, affinity_name_line(s.slot(k).name, a));
        damage_enemy(g, sat32(d));
    }
}

// The ビンタ family runs with a short message pause, put back afterwards.
struct DelayFor {
    GameState& s;
    int32_t old;
    DelayFor(GameState& s, int32_t ms) : s(s), old(s.message_delay_ms) { s.message_delay_ms = ms; }
    ~DelayFor() { s.message_delay_ms = old; }
};

void slap_back(Game& g) {
    show_message(g, target(g).name + "＞【ビンタ返し!!】");
    reflect_flash(g, g.state.target_slot);
    g.platform.sleep(150);
}

void hero_hit_kept_alive(Game& g, int32_t d) {
    damage_hero(g, d);
    // Slaps turned back on the hero cannot bring him below 1 HP. The refresh comes after this
    // floor so that it sees the corrected value.
    if (g.state.hero_hp < 1) g.state.hero_hp = 1;
    status_refresh(g);
}

void slap(Game& g, int L) {
    GameState& s = g.state;
    show_message(g, "電光石火ホトバシル");
    DelayFor delay(s, 300);
    int64_t p = power_factor(g, technique::binta);
    // L = 4 gives 2 to 5 blows. Each costs a point of spirit_value, misses included.
    int n = g.random(L) + 2;
    if (target(g).job == 27) {
        slap_back(g);
        for (int i = 0; i < n; ++i) {
            sub(s.spirit_value, 1);
            // A returned slap leaves out attr_past and death_count, unlike the blows on an enemy
            // below.
            int64_t d = g.random(8) + p * L;
            if (g.random(10) == 0)
                show_message(g, "ミスした");
            else
                hero_hit_kept_alive(g, sat32(d));
        }
    } else {
        for (int i = 0; i < n; ++i) {
            sub(s.spirit_value, 1);
            int64_t d = g.random(8) + p * L + s.attr_past;
            if (g.random(10) == 0)
                show_message(g, "ミスした");
            else
                damage_enemy(g, sat32(d - s.death_count));
        }
    }
}

void slap_kingdom(Game& g) {
    GameState& s = g.state;
    {
        DelayFor delay(s, 50);
        show_message(g, "ビンタ>\r奥義ビンタ・キングダム");
        int n = g.random(6) + 2;
        // Reads spirit_value at each blow. Returned slaps lower it as they go, so later ones can
        // weaken; slaps on an enemy leave it alone.
        auto blow = [&] { return int64_t{g.random(5)} + s.spirit_value / 7 + 1 + s.attr_past; };
        if (target(g).job == 27) {
            slap_back(g);
            for (int i = 0; i < n; ++i) {
                sub(s.spirit_value, 1);
                int64_t d = blow();
                if (g.random(10) == 0)
                    show_message(g, "ミスした");
                else
                    hero_hit_kept_alive(g, sat32(4 * d));
            }
        } else {
            for (int i = 0; i < n; ++i) {
                int32_t d = sat32(blow());
                hit_flash(g, s.target_slot);
                // One pass stands for four hits: d = 13 takes 52 HP and prints the line for 13
                // four times. These blows draw no miss.
                sub(target(g).hp, 4 * int64_t{d});
                status_refresh(g);
                std::string line = std::to_string(d) + "ダメージ与えた";
                show_message(g, repeated_lines(line, 4));
            }
        }
    }
    g.form.binta_kingdom_button.hide();
}

// The swords and stars that serve two techniques, told which one runs.
template <void (*f)(Game&, int, int), int t> bool as_technique(Game& g, int L) {
    f(g, t, L);
    return true;
}

// A row holds one function of a fixed shape, so the wrappers adapt the others: as_technique builds
// the technique number into the function, and slap_kingdom, which takes no L, goes through
// settles. A new technique needs its row here.
constexpr TechniqueRun runs[] = {
    {technique::dekopin, at_level<decopin>},
    {technique::kenjutsu, as_technique<sword, technique::kenjutsu>},
    {technique::yumiya, at_level<bow>},
    {technique::kikai, at_level<machine>},
    {technique::kemono, at_level<beast>},
    {technique::star_sword, as_technique<star_sword, technique::star_sword>},
    {technique::binta, at_level<slap>},
    {technique::onion_sword, as_technique<sword, technique::onion_sword>},
    {technique::dark_yumiya, at_level<dark_bow>},
    {technique::sylvia_sword, as_technique<star_sword, technique::sylvia_sword>},
    {technique::binta_kingdom, settles<slap_kingdom>},
    {technique::soldin_dekopin, at_level<soldin_decopin>},
};

} // namespace

int32_t critical_divisor(int32_t m, int32_t luck) {
    // m = 15 with luck 90 gives 6, a critical in one draw of six. The floor of 2 keeps great luck
    // from making it certain or the divisor zero: m = 10 with luck 200 would give -10.
    return std::max(m - luck / 10, 2);
}

std::span<const TechniqueRun> attack_runs() {
    // The table has static storage, so the span stays valid for the whole run.
    return runs;
}

} // namespace verusora
