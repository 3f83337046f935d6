#include "shell/message.h"

#include "text/cp932.h"

namespace verusora {
namespace {

// Two bytes (one full-width character) a step; the first step shows an empty line.
void type_out(Game& g, const std::string& text, int step_ms, int pause_ms) {
    g.platform.message_typed(text);
    std::size_t n = sjis_length(text);
    g.typing_counter = 0;
    while (n + 1 >= 2 * static_cast<std::size_t>(g.typing_counter)) {
        g.form.moji_l.set_caption(sjis_prefix(text, 2 * g.typing_counter));
        ++g.typing_counter;
        g.platform.repaint();
        g.platform.typing_pause(step_ms);
    }
    g.typing_counter = 0;
    g.platform.sleep(pause_ms);
}

} // namespace

void show_message(Game& g, const std::string& text) {
    type_out(g, text, 10, g.state.message_delay_ms);
}

void show_message_slow(Game& g, const std::string& text) {
    type_out(g, text, 100, g.state.message_delay_ms + 200);
}

void text_speed_changed(Game& g) {
    g.state.message_delay_ms = g.form.e_sp_l.track_pos * 50 + 250;
}

} // namespace verusora
