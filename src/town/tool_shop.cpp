/*
 * Sells from two fixed shelves, tools and spirit effects, and has separate handlers for the pet's
 * friendship and a technique earned by kills. Each handler makes its refusals first, then changes
 * the state, plays the sound and shows the message, so a refused click leaves money and
 * possessions as they were.
 */
#include "town/tool_shop.h"

#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/refusal.h"
#include "shell/score.h"
#include "shell/sound.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <string>

namespace verusora {
namespace {

constexpr int32_t kreuz_kills_needed = 50;
constexpr int32_t friendship_price = 1000;

// What a button sells: an item, or the spirit effect it sets; its price and the purchase text.
struct Offer {
    // In tools this indexes item_owned; in spirit_changes it is the value written to
    // spirit_effect.
    int32_t what;
    int32_t price;
    const char* text;
};

// In the order of the shelf: stick_bread_button, large_stick_bread_button, violet_button,
// butter_stick_button, eris_stone_button.
constexpr Offer tools[tool_count] = {
    {0, 10, "【ｽﾃｨｯｸﾊﾟﾝ】を購入した"},
    {1, 30, "【ﾛﾝｸﾞ･ｽﾃｨｯｸﾊﾟﾝ】を購入した"},
    {14, 20, "【スミレ草】を購入した"},
    {3, 300, "【バタースティックパン】を購入した"},
    {47, 200, "【エリスの石のかけら】を購入した"},
};

// dougu_b4, dougu_b3.
constexpr Offer spirit_changes[spirit_change_count] = {
    {21, 9000, "精霊の効果を「逃亡不可」にした"},
    {0, 50000, "精霊の効果を「なし」にした"},
};

} // namespace

void buy_tool(Game& g, int row) {
    if (row < 0 || row >= tool_count) return;
    const Offer& t = tools[row];
    GameState& s = g.state;
    // Money is judged first: a hero who holds the tool but cannot pay hears about the money.
    bool affordable = s.money >= t.price;
    if (!affordable || s.item_owned[t.what] == 1)
        return affordable ? refuse(g, "それはもうもってるよ？") : refuse_money(g);
    sub(s.money, t.price);
    play_sound(g, sound::accepted);
    s.item_owned[t.what] = 1;
    show_message(g, t.text);
}

void change_spirit_effect(Game& g, int row) {
    if (row < 0 || row >= spirit_change_count) return;
    const Offer& c = spirit_changes[row];
    GameState& s = g.state;
    if (s.money < c.price) return refuse_money(g);
    s.spirit_effect = c.what;
    sub(s.money, c.price);
    play_sound(g, sound::accepted);
    show_message(g, c.text);
}

void pet_friendship_click(Game& g) {
    GameState& s = g.state;
    if (!has_pet(s)) return refuse(g, "ペットがいないよ");
    if (s.money < friendship_price) return refuse_money(g, "お金が足りないヨ、これは1000円");
    s.money -= friendship_price;
    play_sound(g, sound::accepted);
    add(s.pet_friendship, 1);
    // Runs before the message is built, because the refresh limits the pet's numbers and the text
    // should show the limited friendship.
    status_refresh(g);
    show_message(g, "ペットの" + s.pet_name + "との【友情】が1上がった\r\r＞友情：" +
                        std::to_string(s.pet_friendship));
}

void kreuz_cross_click(Game& g) {
    GameState& s = g.state;
    // The kills are a threshold and not a price: 49 is refused, 50 passes, and the count is not
    // reduced.
    if (s.kreuz_kills < kreuz_kills_needed)
        return refuse(g, "まだまだだな。\r\rクロイツを倒した数：" + std::to_string(s.kreuz_kills) +
                             "匹");
    if (s.technique_level(technique::kreuz_cross) != 0) return refuse(g, "それはもうもってるよ？");
    play_sound(g, sound::accepted);
    // technique_level gives a reference, so this writes the level into the state.
    s.technique_level(technique::kreuz_cross) = 1;
    show_message(g, "特殊技【ｸﾛｲﾂ･ｸﾛｽ】を修得した！");
    add_score(g, 2000, "ExtraMagic!");
}

} // namespace verusora
