/*
 * Turns points into score and runs the gain flash: add_score starts a tick countdown that
 * score_flash_step works off, and score_flash_idle reports when both countdown and label are done.
 */
#include "shell/score.h"

#include "shell/sound.h"
#include "state/numbers.h"
#include "text/cp932.h"

namespace verusora {

void add_score(Game& g, int32_t points, const std::string& label) {
    play_sound_2(g, sound::score);
    // A tenth is added before the combo multiplies: 250 points at combo 3 give 275, then 825.
    int64_t p = int64_t{points} + points / 10;
    if (g.state.combo >= 1) p *= g.state.combo;
    if (p > 9999999) p = 9999999;
    add(g.state.score, p);
    std::string shown_label = label.empty() ? "" : "," + label;
    g.form.point_add_l.set_caption("     " + std::string(p >= 0 ? "＋" : "") + std::to_string(p) +
                                   shown_label);
    g.state.score_flash_ticks = 60;
}

bool score_flash_idle(const Game& g) {
    return g.state.score_flash_ticks < 0 && g.form.point_add_l.caption.empty();
}

void score_flash_step(Game& g) {
    int32_t& ticks = g.state.score_flash_ticks;
    if (ticks < 0) {
        g.form.point_add_l.set_caption("");
        return;
    }
    --ticks;
    // Five cuts drop the five leading blanks, one each.
    if (ticks == 58 || ticks == 56 || ticks == 54 || ticks == 52 || ticks == 50)
        g.form.point_add_l.set_caption(sjis_substr(g.form.point_add_l.caption, 2, 30));
}

} // namespace verusora
