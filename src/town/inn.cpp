/*
 * Sells a night's rest in five rooms. Each handler takes payment first and returns with nothing
 * restored when that fails, then raises the values and lets wake_up refresh the status and show
 * the result. The two dearest rooms go on to a dream once that message has been shown.
 */
#include "town/inn.h"

#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/refusal.h"
#include "shell/sound.h"
#include "state/numbers.h"

#include <string>

namespace verusora {
namespace {

void full_rest(GameState& s) {
    s.hero_hp = s.hero_max_hp;
    s.hero_mp = s.hero_max_mp;
}

// The refresh before the message caps MP and lifespan at their maxima.
void wake_up(Game& g, const char* text) {
    status_refresh(g);
    show_message(g, text);
}

constexpr const char* rested_long = "Hpが完全回復した\rMpが完全回復した\r寿命が150回復した";

} // namespace

void small_room_click(Game& g) {
    if (!pay(g, 10)) return;
    g.state.hero_hp = g.state.hero_max_hp;
    // May pass the maximum for a moment: 25 of 30 becomes 35, and the refresh in wake_up brings it
    // back to 30.
    add(g.state.hero_mp, 10);
    wake_up(g, "Hpが完全回復した\rMpが10回復した");
}

void healing_room_click(Game& g) {
    if (!pay(g, 50)) return;
    full_rest(g.state);
    wake_up(g, "Hpが完全回復した\rMpが完全回復した");
}

void suite_click(Game& g) {
    if (!pay(g, 100)) return;
    full_rest(g.state);
    add(g.state.lifespan, 90);
    wake_up(g, "Hpが完全回復した\rMpが完全回復した\r寿命が90回復した");
}

void star_room_click(Game& g) {
    if (!pay(g, 900)) return;
    full_rest(g.state);
    add(g.state.lifespan, 150);
    wake_up(g, rested_long);
    star_dream(g);
}

void moon_room_click(Game& g) {
    if (!pay(g, 2000, "お金が足りないヨ、ここは2000円だよ")) return;
    full_rest(g.state);
    add(g.state.lifespan, 150);
    wake_up(g, rested_long);
    moon_dream(g);
}

} // namespace verusora
