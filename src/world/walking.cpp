/*
 * Takes the hero one step forward or back per click, animates the step on cg and decides what it
 * meets. A forward step first settles a trap left waiting; otherwise it moves, pays lifespan and
 * draws an event or, at the end of the dungeon, starts the boss. An event is only announced here,
 * by a flash and a button, and the button's own handler plays it out. The next completed step
 * hides whatever button was left unused.
 */
#include "world/walking.h"

#include "battle/encounters.h"
#include "dungeon/leave_dungeon.h"
#include "progress/status_refresh.h"
#include "shell/drawing.h"
#include "shell/form/modes.h"
#include "state/numbers.h"
#include "world/dungeon_events.h"

#include <algorithm>

namespace verusora {
namespace {

constexpr uint32_t black = 0x000000, dark_red = 0x800000;

PictureEdit cg_picture(Game& g) {
    return g.form.cg.edit_canvas();
}

// A filled rectangle with a black outline one pixel wide.
void outlined(Picture& p, Rect r, uint32_t colour) {
    fill_rect(p, r, black);
    fill_rect(p, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, colour);
}

// As i goes from 0 to 25 the band moves down by 8 pixels a step and widens by 3 on each side: i =
// 0 is inset by 75 at the top, i = 25 spans the full width from 200 to 225. Counting down makes
// the floor run the other way.
Rect step_band(const Control& cg, int i) {
    return {3 * (25 - i), 8 * i, cg.width - 3 * (25 - i), 8 * i + 25};
}

void band_frame(Game& g, int i, bool wait) {
    outlined(*cg_picture(g), step_band(g.form.cg, i), dark_red);
    g.platform.repaint();
    if (wait) g.platform.sleep(1);
    // Blackened after the repaint, so the band stays on screen until the next one while the
    // picture is already clear for the next frame.
    fill_rect(*cg_picture(g), step_band(g.form.cg, i), black);
}

void hide_event_buttons(MainForm& f) {
    for (Control* c : {&f.sira_b, &f.sira2_b, &f.wana_b, &f.d_wana_b}) c->hide();
}

// A step costs a year of life; with none left it costs HP and spirit instead.
void spend_lifespan(Game& g) {
    GameState& s = g.state;
    sub(s.lifespan, 1);
    // Tested after the year is taken: a step begun with 1 year left ends at 0 and already costs HP
    // and spirit.
    if (s.lifespan > 0) {
        g.form.moji_l2.hide();
        return;
    }
    s.lifespan = 0;
    g.form.moji_l2.set_caption("寿命が0です＞Hp,精霊-1");
    g.form.moji_l2.show();
    // The floor of 1 means that walking alone can't kill the hero.
    s.hero_hp = std::max(sum32(s.hero_hp, -1), 1);
    s.spirit_value = std::max(sum32(s.spirit_value, -1), 1);
}

void meet_enemies(Game& g) {
    GameState& s = g.state;
    g.form.d_state.hide();
    g.form.danjyon_box.hide();
    // One chance in extra_enemy_rate. advance_click has just raised the rate, so it is at most 30
    // here.
    if (g.random(s.extra_enemy_rate) == 0) {
        s.extra_battle = 1;
        start_extra_encounter(g);
    } else {
        start_normal_encounter(g);
    }
}

} // namespace

void flash(Game& g, uint32_t colour) {
    auto frame = [&](int i) {
        const Control& cg = g.form.cg;
        // The margin shrinks from 100 at i = 0 to 60 at i = 10, so the rectangle grows and then
        // shrinks again. Growing frames cover the one before; shrinking ones would leave its rim,
        // hence the fill with black after each of them.
        int d = 4 * (25 - i);
        outlined(*cg_picture(g), {d, d, cg.width - d, cg.height - d}, colour);
        g.platform.repaint();
        g.platform.sleep(1);
    };
    for (int i = 0; i <= 10; ++i) frame(i);
    for (int i = 10; i >= 0; --i) {
        frame(i);
        fill_rect(*cg_picture(g), {0, 0, g.form.cg.width, g.form.cg.height}, black);
    }
}

void advance_click(Game& g) {
    MainForm& f = g.form;
    GameState& s = g.state;
    // An ignored trap goes off in place of the step.
    if (trap_waiting(f)) {
        // Hidden before the trap goes off, so the next click walks on. This click adds no distance
        // and costs no lifespan.
        f.wana_b.hide();
        return trap_outcome(g);
    }
    if (trap_box_waiting(f)) {
        f.d_wana_b.hide();
        return trap_box_outcome(g);
    }
    hide_event_buttons(f);
    for (int i = 0; i <= 25; ++i) band_frame(g, i, true);
    s.dungeon_distance += 1;
    s.extra_enemy_rate = std::min(sum32(s.extra_enemy_rate, 1), 30);
    spend_lifespan(g);
    if (s.dungeon_distance < s.dungeon_length) {
        // Of 56 draws, 8 bring enemies, 4 a search, 2 a trap, 2 a trap box and 1 a note; the other
        // 39, which are 0 and 18 to 55, leave the step quiet.
        int r = g.random(56);
        if (r >= 1 && r <= 8) {
            meet_enemies(g);
        } else if (r >= 9 && r <= 12) {
            flash(g, 0xFFFFFF);
            f.sira_b.show();
        } else if (r == 13 || r == 14) {
            flash(g, 0xFF0000);
            f.wana_b.show();
        } else if (r == 15 || r == 16) {
            flash(g, 0xFFFF00);
            f.d_wana_b.show();
        } else if (r == 17) {
            flash(g, 0x0000FF);
            f.sira2_b.show();
        }
        return;
    }
    s.boss_battle = 1;
    f.d_state.hide();
    f.danjyon_box.hide();
    start_boss_encounter(g);
    // Meeting the tower's boss opens the star seller, whatever the fight's outcome.
    if (s.dungeon_number == 7) s.map_unlocked[0] = 1;
}

// Walking back draws no event and leaves extra_enemy_rate alone, but costs lifespan like a step
// forward. From 1 km it reaches 0 and leaves the dungeon.
void go_back_click(Game& g) {
    GameState& s = g.state;
    hide_event_buttons(g.form);
    for (int i = 25; i >= 0; --i) band_frame(g, i, false);
    s.dungeon_distance -= 1;
    spend_lifespan(g);
    status_refresh(g);
    if (s.dungeon_distance <= 0) leave_dungeon(g);
}

} // namespace verusora
