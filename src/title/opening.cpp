#include "title/opening.h"

#include "shell/drawing.h"
#include "shell/sound.h"

#include <vector>

namespace verusora {
namespace {

const Font scroll_font{"ＭＳ ゴシック", 27, true, 0xFFFFFF}; // 20 points

void prepare_picture(Game& g) {
    Control& cg = g.form.open_cg;
    cg.edit_picture()->resize(cg.width, cg.height, 0x000000);
}

// One step; returns true when the "end" line (or the end of the text) was reached.
bool scroll_step(Game& g, const std::vector<std::string>& text) {
    Control& cg = g.form.open_cg;
    {
        // The block ends p's life before edit_picture is called again for the text below.
        auto p = cg.edit_picture();
        stretch_copy(*p, {0, 1, cg.width, cg.height}, *p, {0, -2, cg.width, cg.height - 1});
    }
    GameState& s = g.state;
    // The first line is drawn on step 31. The counter then restarts at 1, so each later line
    // follows after 30 steps.
    if (++s.scroll_ticks <= 30) return false;
    s.scroll_ticks = 1;
    // Incremented before use, so drawing begins with entry 1 and entry 0 is never shown.
    ++s.scroll_line;
    // The size test comes first and keeps the index in range when a text has no "end" line.
    bool at_end = s.scroll_line >= static_cast<int>(text.size()) || text[s.scroll_line] == "end";
    if (at_end) {
        s.scroll_ticks = 0;
        s.scroll_line = 0;
        return true;
    }
    g.platform.draw_text(*cg.edit_picture(), 30, 330, text[s.scroll_line], scroll_font);
    return false;
}

void back_to_title(Game& g) {
    play_music(g, "claping.mid");
    g.form.open_box.hide();
    g.form.start_box.show();
    g.form.opening_timer.stop();
}

} // namespace

void start_opening(Game& g) {
    play_sound(g, sound::click);
    play_music(g, "mid24.mid");
    g.form.start_box.hide();
    g.form.open_box.show();
    prepare_picture(g);
    g.form.opening_timer.start();
    g.state.scroll_ticks = 0;
    g.state.scroll_line = 0;
}

void start_ending(Game& g) {
    play_music(g, "mid13.mid");
    g.form2.set_visible(false);
    g.form.open_box.show();
    g.form.set_visible(true);
    prepare_picture(g);
    g.form.ending_timer.start();
    g.state.scroll_ticks = 0;
    g.state.scroll_line = 0;
}

void opening_step(Game& g) {
    if (scroll_step(g, g.tables.opening_text)) {
        play_sound(g, sound::click);
        back_to_title(g);
    }
}

void ending_step(Game& g) {
    if (scroll_step(g, g.tables.ending_text)) {
        play_music(g, "not");
        g.form.ending_timer.stop();
    }
}

void open_picture_click(Game& g) {
    if (g.form.ending_timer.enabled) return;
    play_sound(g, sound::click);
    back_to_title(g);
    g.state.scroll_ticks = 0;
    // After the ending the title comes back instead of the program closing: the ending panel
    // and the last boss's flag must not outlive it, or コンティニュー shows the map over the
    // ending's picture and the next battle pays a boss's reward.
    if (g.form.end_box.visible) {
        g.form.end_box.hide();
        g.state.boss_battle = 0;
    }
}

void bind_opening(Game& g) {
    g.form.opening_button.on_click = [&g] { start_opening(g); };
    g.form.opening_timer.on_timer = [&g] { opening_step(g); };
    g.form.ending_timer.on_timer = [&g] { ending_step(g); };
    g.form.open_cg.on_click = [&g] { open_picture_click(g); };
}

} // namespace verusora
