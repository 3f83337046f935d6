/*
 * Brings the window in step with the game state and skips the work when nothing it depends on has
 * changed. status_refresh notes the state, the form's change count and the tables' generation,
 * runs refresh_all, then compares again; if they still match, the run has settled and later calls
 * return at once. refresh_all mixes display writing with steps that may alter the state, so their
 * order matters.
 */
#include "shell/status_refresh.h"

#include "shell/score.h"
#include "state/ids.h"
#include "state/score_report.h"

namespace verusora {

void normalise_state(GameState& s) {
    // 2000000000 passes this test and is set to itself, so repeating the pass changes nothing.
    if (s.spirit_value > 1999999999) s.spirit_value = 2000000000;
    if (s.spirit_value < 1) s.spirit_value = 1;
    // HP is bounded only from above here; a negative value stays as it is.
    if (s.hero_hp > s.hero_max_hp) s.hero_hp = s.hero_max_hp;
    if (s.hero_mp > s.hero_max_mp) s.hero_mp = s.hero_max_mp;
    // Comes after the cap, so even a negative maximum leaves MP at 0.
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

// Changes counted as blind are subtracted and so never unsettle the refresh. The two counters are
// compared first, which spares the full state comparison when either differs.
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
    // A call from inside a running refresh does the full work but leaves the record alone, so the
    // outer run still compares against its own start.
    if (r.running > 0) return refresh_all(g);
    if (status_refresh_settled(g)) return;
    r.state = g.state;
    r.form_changes = g.form.changes - g.form.blind_changes;
    r.tables_generation = g.tables.generation;
    r.settled = false; // stays so when a file error ends the refresh
    {
        // The destructor lowers the depth even when an exception leaves refresh_all; otherwise
        // every later call would count as nested and never settle.
        struct Running {
            int& depth;
            ~Running() { --depth; }
        } running{++r.running};
        refresh_all(g);
    }
    // A run that altered the state is not settled: luck 120 cut to 99 differs from the start, so
    // the next call runs again from 99.
    r.settled = same_start(g);
}

namespace {

void refresh_all(Game& g) {
    GameState& s = g.state;
    MainForm& f = g.form;
    refresh_unlocks(g);        // steps 1 to 4
    refresh_elements_title(g); // 5
    refresh_map_buttons(g);    // 6
    // normalise_state caps money only from above; the lower bound is set here, before the texts
    // are written.
    if (s.money < 1) s.money = 0;
    f.z_l.set_caption("陽" + std::to_string(shown_attribute(s.attr_sun)) + " 水" +
                      std::to_string(shown_attribute(s.attr_water)) + " 魔" +
                      std::to_string(shown_attribute(s.attr_demon)) + " 天" +
                      std::to_string(shown_attribute(s.attr_angel)) + " 愛" +
                      std::to_string(shown_attribute(s.attr_love)) + "\r憎" +
                      std::to_string(shown_attribute(s.attr_hate)) + " 花" +
                      std::to_string(shown_attribute(s.attr_flower)) + " 風" +
                      std::to_string(shown_attribute(s.attr_wind)) + " 夢" +
                      std::to_string(shown_attribute(s.attr_dream)) + " 呪" +
                      std::to_string(shown_attribute(s.attr_curse)));
    f.star_l.set_caption("Star " + std::to_string(s.stars) + "個");
    f.star_cl.set_caption(std::to_string(s.stars) + "個の星が天へ昇った････");
    f.pet_b.set_visible(has_pet(s));
    pet_display(g);          // 10
    refresh_enemy_panels(g); // 11
    refresh_hero_texts(g);   // 12 to 17
    // Must precede the gauges, which then get HP and MP within their maxima.
    normalise_state(s);      // 18
    f.hp_l.set_gauge(s.hero_max_hp, s.hero_hp, f.hp_l.gauge_color);
    f.mp_l.set_gauge(s.hero_max_mp, s.hero_mp, f.mp_l.gauge_color);
    refresh_technique_panel(g);  // 20
    refresh_technique_levels(g); // 21
    refresh_prizes(g);           // 22
    refresh_class_labels(g);     // 23
    // Widened to 64 bits so that the subtraction cannot overflow.
    f.d_state.set_caption(s.dungeon_name + "\r残り距離：" +
                          std::to_string(int64_t{s.dungeon_length} - s.dungeon_distance) + "km");
}

} // namespace

} // namespace verusora
