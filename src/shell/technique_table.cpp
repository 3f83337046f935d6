/*
 * Holds the fixed table of techniques and answers questions about them by technique number. Most
 * answers go through find_technique, and a number without a row gets a neutral reply instead of an
 * error. What varies in play comes from elsewhere: the level from the state's technique_table,
 * names and MP costs from the loaded technique_level_table, which technique_record indexes.
 */
#include "shell/technique_table.h"

#include "state/numbers.h"

#include <algorithm>
#include <array>

namespace verusora {
namespace {

using F = TechniqueFamily;
using M = MainForm;
namespace t = technique;

// Fields left out keep the defaults of Technique, so a row without power has divisor 0 and no
// power factor. Designated initialisers must follow the order in which the struct declares its
// fields.
constexpr Technique rows[] = {
    {.id = t::dekopin, .family = F::attack, .button = &M::dekopin_button, .power = {18, 1}},
    {.id = t::kenjutsu,
     .family = F::attack,
     .button = &M::kenjutsu_button,
     .power = {10, 1},
     .evolves_to = t::onion_sword,
     .evolution = "【剣術】が\r↓\r【タマネギ剣】に進化した！"},
    {.id = t::yumiya,
     .family = F::attack,
     .button = &M::yumiya_button,
     .power = {20, 1},
     .evolves_to = t::dark_yumiya,
     .evolution = "【弓矢狼】が\r↓\r【暗黒弓矢狼】に進化した！"},
    {.id = t::kikai, .family = F::attack, .button = &M::kikai_button},
    {.id = t::kemono,
     .family = F::attack,
     .button = &M::kemono_button,
     .power = {15, 1, &GameState::attr_angel}},
    {.id = t::star_sword,
     .family = F::attack,
     .button = &M::star_sword_button,
     .has_target = false,
     .power = {20, 1},
     .evolves_to = t::sylvia_sword,
     .evolution = "【スターソード】が\r↓\r【シルヴィア剣】に進化した！"},
    {.id = t::binta, .family = F::attack, .button = &M::binta_button, .power = {30, 1}},
    {.id = t::majutsu,
     .family = F::magic,
     .button = &M::majutsu_button,
     .has_target = false,
     .power = {20, 1, &GameState::attr_love},
     .evolves_to = t::vampire_bloody,
     .evolution = "【まじゅつ】が\r↓\r【ｳﾞｧﾝﾊﾟｲｱ･ﾌﾞﾗｯﾃﾞｨｰ】に進化した！"},
    {.id = t::astrology,
     .family = F::magic,
     .button = &M::astrology_button,
     .has_target = false,
     .power = {20, 0, &GameState::attr_dream, true}},
    {.id = t::dragon_words, .family = F::magic, .button = &M::dragon_words_button},
    {.id = t::cat_summon, .family = F::magic, .button = &M::cat_summon_button, .power = {30, 1}},
    {.id = t::m_method, .family = F::magic, .button = &M::m_method_button, .has_target = false},
    {.id = t::fairy_art, .family = F::magic, .button = &M::fairy_art_button, .has_target = false},
    {.id = t::dance,
     .family = F::magic,
     .button = &M::dance_button,
     .has_target = false,
     .emblem_item = 295},
    {.id = t::steal, .family = F::special, .button = &M::steal_button},
    {.id = t::cry,
     .family = F::special,
     .button = &M::cry_button,
     .has_target = false,
     .emblem_item = 298},
    {.id = t::card, .family = F::special, .button = &M::card_button},
    {.id = t::eat, .family = F::special, .button = &M::eat_button},
    {.id = t::stargazing,
     .family = F::special,
     .button = &M::stargazing_button,
     .has_target = false,
     .power = {5, 1},
     .emblem_item = 296},
    {.id = t::kreuz_cross,
     .family = F::special,
     .button = &M::kreuz_cross_button,
     .power = {20, 1}},
    {.id = t::onion_sword, .family = F::attack, .button = &M::onion_sword_button, .power = {10, 1}},
    {.id = t::dark_yumiya,
     .family = F::attack,
     .button = &M::dark_yumiya_button,
     .power = {5, 1},
     .emblem_item = 299},
    {.id = t::sylvia_sword,
     .family = F::attack,
     .button = &M::sylvia_sword_button,
     .has_target = false,
     .power = {15, 1}},
    {.id = t::vampire_bloody,
     .family = F::magic,
     .button = &M::vampire_bloody_button,
     .power = {20, 1},
     .emblem_item = 297},
    {.id = t::binta_kingdom, .family = F::secret, .button = &M::binta_kingdom_button},
    {.id = t::soldin_dekopin,
     .family = F::secret,
     .button = &M::soldin_dekopin_button,
     .power = {20, 10}},
};

// Counted at compile time, so the emblem array fits exactly and holds no null pointer; a new row
// with an emblem_item enlarges it by itself.
constexpr int emblem_count = static_cast<int>(std::count_if(
    std::begin(rows), std::end(rows), [](const Technique& r) { return r.emblem_item; }));

constexpr std::array<const Technique*, emblem_count> emblems = [] {
    std::array<const Technique*, emblem_count> e{};
    int n = 0;
    for (const Technique& r : rows)
        if (r.emblem_item) e[n++] = &r;
    // Gives 299, 298, 297, 296, 295: dark_yumiya, cry, vampire_bloody, stargazing, dance, whatever
    // the order of the rows.
    std::sort(e.begin(), e.end(), [](const Technique* a, const Technique* b) {
        return a->emblem_item > b->emblem_item;
    });
    return e;
}();

} // namespace

std::span<const Technique> techniques() {
    return rows;
}

// A linear search by id, so the rows need not be sorted or free of gaps.
const Technique* find_technique(int t) {
    for (const Technique& r : rows)
        if (r.id == t) return &r;
    return nullptr;
}

// A number without a row belongs to no family, so this is false for it whichever family is asked.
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
    // The secret family is separate from special and has to be asked for by itself. Attacks and
    // numbers without a row fall through to the last verb.
    if (is_special(t) || in_family(t, F::secret)) return "を使った";
    return "で攻撃した";
}

// A number without a row counts as having a target.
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

// The division truncates before anything else is applied. With a spirit value of 1019, majutsu at
// attr_love 30 gives 50 + 1 + 30 = 81; astrology at level 4 and attr_dream 30 gives 50 x 4 + 0 +
// 30 = 230.
int32_t power_factor(const Game& g, int t) {
    const Technique* r = find_technique(t);
    // Also keeps the division below from dividing by zero.
    if (!r || r->power.divisor == 0) return 0;
    const GameState& s = g.state;
    const TechniquePower& p = r->power;
    // Held in 64 bits because the product with the level can pass the 32-bit range: 2000000000 /
    // 20 x 30 is already 3000000000.
    int64_t factor = s.spirit_value / p.divisor;
    if (p.times_level) factor *= s.technique_table[2 * t];
    factor += p.plus;
    if (p.attribute) factor += s.*p.attribute;
    return sat32(factor);
}

std::span<const Technique* const> emblem_techniques() {
    return emblems;
}

// Relies on g.random(n) drawing from 0 to n - 1; the added 1 makes the last technique reachable.
int lucky_technique(Game& g) {
    constexpr int first = technique::kenjutsu, last = technique::dance;
    return g.random(last - first + 1) + first;
}

// Technique 1 at level 1 is record 0, and technique 3 at level 10 is 10 x 2 + 9 = 29. Nothing is
// checked here, and the level must stay within 1 to 10, since level 11 would land on the next
// technique's first record.
int technique_record(int t, int level) {
    return 10 * (t - 1) + (level - 1);
}

std::string technique_level_name(const Game& g, int t, int level) {
    int record = technique_record(t, level);
    // Checking the record alone is not enough: technique 0 at level 11 would also give record 0.
    if (t < 1 || level < 1 || record >= static_cast<int>(g.tables.technique_level_table.size()))
        return "";
    return g.tables.technique_level_table[record].name;
}

// Returns 0 for a number outside the table, so such a technique costs nothing.
int32_t technique_mp_cost(const Game& g, int t) {
    int record = technique_record(t, 1);
    if (t < 1 || record >= static_cast<int>(g.tables.technique_level_table.size())) return 0;
    return g.tables.technique_level_table[record].mp_cost;
}

} // namespace verusora
