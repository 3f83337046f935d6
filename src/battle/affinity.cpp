/*
 * Grades a technique against an enemy attribute and turns the grade into what the player sees. The
 * grade comes from a constant table, so the lookup reads no game state and draws no random number.
 * Callers scale their own damage by the grade; nothing here changes HP. Three grades have a band
 * and a text, and an empty text is the signal that keeps the others silent.
 */
#include "battle/affinity.h"

#include "battle/battle_effects.h"
#include "shell/message.h"
#include "state/ids.h"

namespace verusora {
namespace {

// One pairing and its grade. The scan stops at the first match, so a pairing listed twice would
// use its earlier line; as it stands each pair appears once.
struct Row {
    int technique;
    int32_t attribute;
    Affinity affinity;
};

// Every pairing that is not plain; any other technique and attribute meet as none.
constexpr Row rows[] = {
    {technique::kenjutsu, 4, Affinity::weak},
    {technique::kenjutsu, 7, Affinity::strong},
    {technique::kenjutsu, 8, Affinity::very_weak},
    {technique::onion_sword, 4, Affinity::weak},
    {technique::onion_sword, 7, Affinity::strong},
    {technique::onion_sword, 8, Affinity::very_weak},
    {technique::yumiya, 3, Affinity::very_weak},
    {technique::yumiya, 4, Affinity::strong},
    {technique::yumiya, 10, Affinity::weak},
    {technique::dark_yumiya, 3, Affinity::very_weak},
    {technique::dark_yumiya, 10, Affinity::very_weak},
    {technique::dark_yumiya, 4, Affinity::strong},
    {technique::dark_yumiya, 5, Affinity::strong},
    {technique::dark_yumiya, 6, Affinity::weak},
    {technique::kikai, 0, Affinity::weak},
    {technique::kemono, 3, Affinity::strong},
    {technique::kemono, 4, Affinity::weak},
    {technique::star_sword, 1, Affinity::weak},
    {technique::star_sword, 2, Affinity::strong},
    {technique::sylvia_sword, 1, Affinity::weak},
    {technique::sylvia_sword, 8, Affinity::weak},
    {technique::sylvia_sword, 2, Affinity::strong},
    {technique::astrology, 1, Affinity::weak},
    {technique::astrology, 9, Affinity::very_weak},
    {technique::dragon_words, 3, Affinity::weak},
    {technique::dragon_words, 6, Affinity::weak},
    {technique::dragon_words, 10, Affinity::weak},
    {technique::cat_summon, 3, Affinity::absorbed},
    {technique::cat_summon, 4, Affinity::reflected},
    {technique::m_method, 6, Affinity::immune},
    {technique::fairy_art, 2, Affinity::weak},
    {technique::fairy_art, 7, Affinity::weak},
    {technique::fairy_art, 8, Affinity::weak},
    {technique::vampire_bloody, 3, Affinity::weak},
    {technique::vampire_bloody, 5, Affinity::strong},
    {technique::vampire_bloody, 7, Affinity::strong},
    {technique::vampire_bloody, 10, Affinity::very_weak},
    {technique::kreuz_cross, 4, Affinity::very_weak},
    {technique::kreuz_cross, 5, Affinity::weak},
    {technique::kreuz_cross, 9, Affinity::weak},
    {technique::kreuz_cross, 6, Affinity::strong},
    {technique::kreuz_cross, 10, Affinity::strong},
};

} // namespace

// Kenjutsu against attribute 7 finds a row and gives strong; against attribute 3 the scan runs out
// and gives none, as does any number the table does not hold.
Affinity technique_affinity(int t, int32_t attr) {
    for (const Row& r : rows)
        if (r.technique == t && r.attribute == attr) return r.affinity;
    return Affinity::none;
}

// The grades none, absorbed, reflected and immune all land in default; the two functions that
// build on this text test for the empty string.
std::string affinity_text(Affinity a) {
    switch (a) {
    case Affinity::weak:
        return "あまり効かない";
    case Affinity::very_weak:
        return "ほとんど効かない";
    case Affinity::strong:
        return "効果増大";
    default:
        return {};
    }
}

void affinity_band(Game& g, Affinity a) {
    if (a == Affinity::weak || a == Affinity::very_weak)
        falling_band(g);
    else if (a == Affinity::strong)
        rising_band(g);
}

// The text is fetched first because an empty one must stop the band as well. The band plays to its
// end before the message appears.
void announce_affinity(Game& g, Affinity a) {
    std::string text = affinity_text(a);
    if (text.empty()) return;
    affinity_band(g, a);
    show_message(g, text);
}

// An empty result means there is no line to print; the name is not returned on its own.
std::string affinity_name_line(const std::string& name, Affinity a) {
    std::string text = affinity_text(a);
    return text.empty() ? std::string() : name + "\r＞" + text;
}

} // namespace verusora
