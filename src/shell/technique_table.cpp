#include "shell/technique_table.h"

#include "state/numbers.h"

#include <algorithm>
#include <array>

namespace verusora {
namespace {

using F = TechniqueFamily;
using P = TechniquePower;
using M = MainForm;
namespace t = technique;

constexpr Technique rows[] = {
    {t::dekopin, F::attack, &M::dekopin_button, true, P{18, 1}},
    {t::kenjutsu, F::attack, &M::kenjutsu_button, true, P{10, 1}, t::onion_sword,
     "【剣術】が\r↓\r【タマネギ剣】に進化した！"},
    {t::yumiya, F::attack, &M::yumiya_button, true, P{20, 1}, t::dark_yumiya,
     "【弓矢狼】が\r↓\r【暗黒弓矢狼】に進化した！"},
    {t::kikai, F::attack, &M::kikai_button, true, P{}},
    {t::kemono, F::attack, &M::kemono_button, true, P{15, 1, &GameState::attr_angel}},
    {t::star_sword, F::attack, &M::star_sword_button, false, P{20, 1}, t::sylvia_sword,
     "【スターソード】が\r↓\r【シルヴィア剣】に進化した！"},
    {t::binta, F::attack, &M::binta_button, true, P{30, 1}},
    {t::majutsu, F::magic, &M::majutsu_button, false, P{20, 1, &GameState::attr_love},
     t::vampire_bloody, "【まじゅつ】が\r↓\r【ｳﾞｧﾝﾊﾟｲｱ･ﾌﾞﾗｯﾃﾞｨｰ】に進化した！"},
    {t::astrology, F::magic, &M::astrology_button, false, P{20, 0, &GameState::attr_dream, true}},
    {t::dragon_words, F::magic, &M::dragon_words_button, true, P{}},
    {t::cat_summon, F::magic, &M::cat_summon_button, true, P{30, 1}},
    {t::m_method, F::magic, &M::m_method_button, false, P{}},
    {t::fairy_art, F::magic, &M::fairy_art_button, false, P{}},
    {t::dance, F::magic, &M::dance_button, false, P{}, 0, "", 295},
    {t::steal, F::special, &M::steal_button, true, P{}},
    {t::cry, F::special, &M::cry_button, false, P{}, 0, "", 298},
    {t::card, F::special, &M::card_button, true, P{}},
    {t::eat, F::special, &M::eat_button, true, P{}},
    {t::stargazing, F::special, &M::stargazing_button, false, P{5, 1}, 0, "", 296},
    {t::kreuz_cross, F::special, &M::kreuz_cross_button, true, P{20, 1}},
    {t::onion_sword, F::attack, &M::onion_sword_button, true, P{10, 1}},
    {t::dark_yumiya, F::attack, &M::dark_yumiya_button, true, P{5, 1}, 0, "", 299},
    {t::sylvia_sword, F::attack, &M::sylvia_sword_button, false, P{15, 1}},
    {t::vampire_bloody, F::magic, &M::vampire_bloody_button, true, P{20, 1}, 0, "", 297},
    {t::binta_kingdom, F::secret, &M::binta_kingdom_button, true, P{}},
    {t::soldin_dekopin, F::secret, &M::soldin_dekopin_button, true, P{20, 10}},
};

constexpr int emblem_count = static_cast<int>(std::count_if(
    std::begin(rows), std::end(rows), [](const Technique& r) { return r.emblem_item; }));

constexpr std::array<const Technique*, emblem_count> emblems = [] {
    std::array<const Technique*, emblem_count> e{};
    int n = 0;
    for (const Technique& r : rows)
        if (r.emblem_item) e[n++] = &r;
    std::sort(e.begin(), e.end(), [](const Technique* a, const Technique* b) {
        return a->emblem_item > b->emblem_item;
    });
    return e;
}();

} // namespace

std::span<const Technique> techniques() {
    return rows;
}

const Technique* find_technique(int t) {
    for (const Technique& r : rows)
        if (r.id == t) return &r;
    return nullptr;
}

bool in_family(int t, TechniqueFamily family) {
    const Technique* r = find_technique(t);
    return r && r->family == family;
}

bool is_magic(int t) {
    return in_family(t, F::magic);
}

bool is_special(int t) {
    return in_family(t, F::special);
}

std::string announce_verb(int t) {
    if (is_magic(t)) return "を唱えた";
    if (is_special(t) || in_family(t, F::secret)) return "を使った";
    return "で攻撃した";
}

bool technique_has_target(int t) {
    const Technique* r = find_technique(t);
    return !r || r->has_target;
}

Control* technique_button(MainForm& f, int t) {
    const Technique* r = find_technique(t);
    return r ? &(f.*r->button) : nullptr;
}

bool silent_technique_number(int t) {
    // No row and no flash: 26..29 and every number from 100 on.
    return (t >= 26 && t <= 29) || t >= 100;
}

int32_t power_factor(const Game& g, int t) {
    const Technique* r = find_technique(t);
    if (!r || r->power.divisor == 0) return 0;
    const GameState& s = g.state;
    const TechniquePower& p = r->power;
    int64_t factor = s.spirit_value / p.divisor;
    if (p.times_level) factor *= s.technique_table[2 * t];
    factor += p.plus;
    if (p.attribute) factor += s.*p.attribute;
    return sat32(factor);
}

std::span<const Technique* const> emblem_techniques() {
    return emblems;
}

int lucky_technique(Game& g) {
    constexpr int first = technique::kenjutsu, last = technique::dance;
    return g.random(last - first + 1) + first;
}

int technique_record(int t, int level) {
    return 10 * (t - 1) + (level - 1);
}

std::string technique_level_name(const Game& g, int t, int level) {
    int record = technique_record(t, level);
    if (t < 1 || level < 1 || record >= static_cast<int>(g.tables.technique_level_table.size()))
        return "";
    return g.tables.technique_level_table[record].name;
}

int32_t technique_mp_cost(const Game& g, int t) {
    int record = technique_record(t, 1);
    if (t < 1 || record >= static_cast<int>(g.tables.technique_level_table.size())) return 0;
    return g.tables.technique_level_table[record].mp_cost;
}

} // namespace verusora
