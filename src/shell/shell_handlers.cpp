/*
 * Opens and closes the help and ranking panels and binds the shell's controls and timers to their
 * handlers. The handlers hold a reference to the game, so it must outlive the form's use of them.
 */
#include "shell/shell_handlers.h"

#include "shell/drawing.h"
#include "shell/form/modes.h"
#include "shell/message.h"
#include "shell/score.h"
#include "shell/sound.h"
#include "state/numbers.h"

#include <algorithm>

namespace verusora {

void open_help(Game& g) {
    play_sound(g, sound::click);
    g.form.help_box.show();
    int before = g.form.e_sp_l.track_pos;
    // The inverse of text_speed_changed: a delay of 500 gives position 5. The subtraction is done
    // in 64 bits so that an extreme delay cannot overflow.
    g.form.e_sp_l.set_track_pos(div32(int64_t{g.state.message_delay_ms} - 250, 50));
    if (g.form.e_sp_l.track_pos != before) text_speed_changed(g);
}

void open_ranking(Game& g) {
    play_sound(g, sound::click);
    g.form.rank_box.show();
    int n = g.state.hero_level / 5;
    // One picture per five levels: level 37 loads unit7.bmp, and from level 200 on it is
    // unit-1.bmp.
    load_picture(g, g.form.rank_Cg, "unit" + std::to_string(n < 40 ? n : -1) + ".bmp");
}

void close_help(Game& g) {
    play_sound(g, sound::click);
    g.form.help_box.hide();
}

void close_ranking(Game& g) {
    play_sound(g, sound::click);
    g.form.rank_box.hide();
}

void background_mouse_move(Game& g) {
    MainForm& f = g.form;
    f.f_moji.set_caption("");
    // While a target is being chosen the selected technique must survive, so only the highlight is
    // cleared.
    if (!choosing_target(f)) {
        g.state.selected_technique = 0;
    } else {
        f.mark.move_to(-100, -100);
        for (int k = 1; k <= 4; ++k) f.enemy_panel(k).set_transparent(true);
    }
}

void bind_shell_handlers(Game& g) {
    MainForm& f = g.form;
    f.help_button.on_click = [&g] { open_help(g); };
    f.close_help_button.on_click = [&g] { close_help(g); };
    f.bgm_on_button.on_click = [&g] { bgm_on_click(g); };
    f.bgm_off_button.on_click = [&g] { bgm_off_click(g); };
    f.e_sp_l.on_change = [&g] { text_speed_changed(g); };
    f.ranking_button.on_click = [&g] { open_ranking(g); };
    f.close_ranking_button.on_click = [&g] { close_ranking(g); };
    f.job_n_l.on_mouse_down = [&g] { g.form.job_l.show(); };
    f.job_n_l.on_mouse_up = [&g] { g.form.job_l.hide(); };
    f.on_mouse_move = [&g] { background_mouse_move(g); };
    // These are copies, so the form's own handler has to be set first, and rebinding it later
    // leaves both boxes with the old one.
    f.e_who_box.on_mouse_move = f.on_mouse_move;
    f.w_box.on_mouse_move = f.on_mouse_move;

    f.mark_blink_timer.on_timer = [&g] { g.form.mark.set_visible(!g.form.mark.visible); };
    f.play_time_timer.on_timer = [&g] {
        g.state.play_time = std::min(sum32(g.state.play_time, 1), 999999);
    };
    f.score_flash_timer.on_timer = [&g] { score_flash_step(g); };
    // The 10 ms timer has nothing to do most of the time: a desktop lets it sleep.
    f.score_flash_timer.idle = [&g] { return score_flash_idle(g); };
}

} // namespace verusora
