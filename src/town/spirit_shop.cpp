#include "town/spirit_shop.h"

#include "shell/message.h"
#include "shell/refusal.h"
#include "shell/sound.h"
#include "state/numbers.h"

#include <string>

namespace verusora {
namespace {

// The value of a bought spirit: a draw of 0..2 plus a multiple of the hero's level, the
// middle spirits adding half a level more.
struct Offer {
    const char* name;
    int32_t price;
    int32_t effect;
    int32_t levels;  // whole multiples of the hero's level
    bool half_level; // plus hero_level div 2
};

constexpr Offer offers[] = {
    {"", 0, 0, 0, false},
    {"広東", 500, 11, 2, false},
    {"ＭＡＮＡ", 1000, 19, 2, false},
    {"Hip-Hop", 500, 47, 2, true},
    {"少年天使", 1500, 5, 2, true},
    {"半熟天使", 1500, 7, 2, true},
    {"ｺﾞｰﾙﾄﾞｶｰﾄﾞ", 2000, 46, 6, false},
    {"ディオール", 3000, 27, 11, false},
    {"不動明王", 5000, 15, 21, false},
    {"バジリスク", 8000, 29, 30, false},
};

constexpr int32_t paranoia_price = 100000;

} // namespace

void buy_spirit(Game& g, int n) {
    GameState& s = g.state;
    const Offer& o = offers[n];
    if (g.state.money < o.price) return refuse_money(g);
    int64_t level = s.hero_level;
    int64_t value = g.random(3) + o.levels * level + (o.half_level ? level / 2 : 0);
    s.spirit_name = o.name;
    s.spirit_effect = o.effect;
    s.spirit_value = sat32(value);
    s.money -= o.price;
    play_sound(g, sound::accepted);
    show_message(g, std::string("精霊【") + o.name + "】を購入した");
}

void buy_paranoia(Game& g) {
    GameState& s = g.state;
    if (g.state.money < paranoia_price) return refuse_money(g);
    s.spirit_name = "PARANOIA!";
    s.spirit_effect = g.random(69);
    int64_t value = s.spirit_value;
    int64_t range = value < 3 * int64_t{s.hero_level} ? 4 * value : 2 * value;
    // The draw takes a 32-bit range: a larger one is cut to the largest, and the refresh caps
    // the value at 2000000000 in any case.
    s.spirit_value = g.random(sat32(range));
    s.money -= paranoia_price;
    play_sound(g, sound::accepted);
    show_message(
        g, "精霊【PARANOIA!】を100000円で購入した\r\r（購入毎によって精霊の効果がランダムに決定"
           "されました）");
}

void leave_spirit_shop(Game& g) {
    play_sound(g, sound::click);
    g.form.aiko_box.hide();
    g.form.shop_box.show();
}

} // namespace verusora
