#include "progress/status_refresh.h"

#include "shell/status_panels.h"
#include "state/ids.h"

namespace verusora {

void limit_enemies(Game& g) {
    for (int k = 1; k <= 4; ++k) {
        EnemySlot& e = g.state.slot(k);
        if (!enemy_shown(e)) continue;
        if (e.hp > e.max_hp) e.hp = e.max_hp;
        if (e.mp > e.max_mp) e.mp = e.max_mp;
    }
}

// The panel's technique past level 10 stays at 10 with no practice; its record's explanation
// "0" (none) becomes empty in the table.
void settle_pointed_technique(Game& g) {
    if (!technique_pointed(g.state)) return;
    int t = g.state.selected_technique;
    if (g.state.technique_level(t) >= 10) {
        g.state.technique_practice(t) = 0;
        g.state.technique_level(t) = 10;
    }
    TechniqueLevel& first = g.tables.technique_level_table[10 * (t - 1)];
    if (first.explanation == "0") first.explanation.clear();
}

void normalise_state(GameState& s) {
    if (s.spirit_value > 1999999999) s.spirit_value = 2000000000;
    if (s.spirit_value < 1) s.spirit_value = 1;
    if (s.hero_hp > s.hero_max_hp) s.hero_hp = s.hero_max_hp;
    if (s.hero_mp > s.hero_max_mp) s.hero_mp = s.hero_max_mp;
    if (s.hero_mp < 0) s.hero_mp = 0;
    if (s.lifespan > s.max_lifespan) s.lifespan = s.max_lifespan;
    if (s.defence > s.max_defence) s.defence = s.max_defence;
    for (int32_t* v : {&s.spare_stat_1, &s.spare_stat_2, &s.luck})
        if (*v > 99) *v = 99;
    for (auto a : attribute_fields)
        if (s.*a > attribute_cap) s.*a = attribute_cap;
    for (auto a : attribute_fields)
        if (s.*a < 0) s.*a = 0;
    if (s.hero_level > 999) s.hero_level = 999;
    if (s.stars > 9999) s.stars = 9999;
    if (s.money > 1999999999) s.money = 2000000000;
    if (s.score > 1999999999) s.score = 2000000000;
    if (s.plant_growth > 39) s.plant_growth = 40;
}

namespace {

bool same_start(const Game& g) {
    const Game::RefreshStart& r = g.refresh_start;
    return g.form.changes - g.form.blind_changes == r.form_changes &&
           g.tables.generation == r.tables_generation && g.state == r.state;
}

void refresh_all(Game& g);

} // namespace

// The refresh is a function of the state, the tables and the main window alone: when its last
// run changed none of them and none has changed since, it is skipped.
bool status_refresh_settled(const Game& g) {
    const Game::RefreshStart& r = g.refresh_start;
    return r.running == 0 && r.settled && same_start(g);
}

void status_refresh(Game& g) {
    Game::RefreshStart& r = g.refresh_start;
    if (r.running > 0) return refresh_all(g);
    if (status_refresh_settled(g)) return;
    r.state = g.state;
    r.form_changes = g.form.changes - g.form.blind_changes;
    r.tables_generation = g.tables.generation;
    r.settled = false; // stays so when a file error ends the refresh
    {
        struct Running {
            int& depth;
            ~Running() { --depth; }
        } running{++r.running};
        refresh_all(g);
    }
    r.settled = same_start(g);
}

void bind_status_refresh(Game& g) {
    g.form.refresh_timer.on_timer = [&g] { status_refresh(g); };
    g.form.refresh_timer.idle = [&g] { return status_refresh_settled(g); };
}

namespace {

// Every display and every rule in turn: a display shows what the rules before it settled, and
// some show a value once more before the rule after them limits it.
void refresh_all(Game& g) {
    GameState& s = g.state;
    refresh_unlocks(g);
    refresh_elements_title(g);
    show_map_buttons(g);
    if (s.money < 1) s.money = 0;
    show_attribute_line(g);
    show_star_texts(g);
    show_pet(g);
    refresh_pet_title(g);
    show_enemy_panels(g);
    limit_enemies(g);
    if (s.combo > 999) s.combo = 999;
    show_hero_texts(g);
    if (s.hero_hp < 1) s.hero_hp = 0;
    show_hp_colour(g);
    normalise_state(s);
    show_gauges(g);
    settle_pointed_technique(g);
    show_technique_panel(g);
    refresh_technique_levels(g);
    refresh_prizes(g);
    show_class_labels(g);
    show_dungeon_readout(g);
}

} // namespace

} // namespace verusora
