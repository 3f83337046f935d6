#include "shell/message.h"

#include "state/numbers.h"
#include "text/cp932.h"

#include <algorithm>

namespace verusora {
namespace {

// The slowest pause the text-speed bar sets, with the slow messages' extra: a longer one
// (an edited save) would hold the input for as long as it says.
constexpr int64_t longest_pause_ms = 750 + 200;

// The caption grows in place, each step adding only its new bytes: rebuilding the prefix at
// every step would cost the square of the text's length.
void show_typed(Control& label, Cp932Typist& typist, std::size_t n) {
    bool was_empty = label.caption.empty();
    typist.cut(label.caption, n);
    if (n > 0 || !was_empty) label.touch();
}

// Two bytes (one full-width character) a step; the first step shows an empty line.
void type_out(Game& g, const std::string& text, int step_ms, int64_t pause_ms) {
    g.platform.message_typed(text);
    Cp932Typist typist(text);
    std::size_t n = typist.length();
    g.typing_counter = 0;
    while (n + 1 >= 2 * static_cast<std::size_t>(g.typing_counter)) {
        show_typed(g.form.moji_l, typist, 2 * static_cast<std::size_t>(g.typing_counter));
        ++g.typing_counter;
        g.platform.repaint();
        g.platform.typing_pause(step_ms);
    }
    g.typing_counter = 0;
    g.platform.sleep(static_cast<int>(std::clamp<int64_t>(pause_ms, 0, longest_pause_ms)));
}

} // namespace

void show_message(Game& g, const std::string& text) {
    type_out(g, text, 10, g.state.message_delay_ms);
}

void show_message_slow(Game& g, const std::string& text) {
    type_out(g, text, 100, sum32(g.state.message_delay_ms, 200));
}

std::string repeated_lines(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += '\r';
        text += line;
    }
    return text;
}

void text_speed_changed(Game& g) {
    g.state.message_delay_ms = g.form.e_sp_l.track_pos * 50 + 250;
}

} // namespace verusora
