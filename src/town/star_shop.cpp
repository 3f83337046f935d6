/*
 * Sells stars, paintings, a technique and care for the plant and the pet, writing each result
 * straight into the game state. A purchase ends where pay returns false, and refusals for what the
 * hero already has or lacks come before it, so they cost nothing.
 */
#include "town/star_shop.h"

#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/refusal.h"
#include "shell/score.h"
#include "shell/sound.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "town/items.h"

#include <string>

namespace verusora {

void buy_stars(Game& g, int size) {
    struct Bulk {
        int32_t price, count;
        const char* amount;
    };
    static constexpr Bulk sizes[star_size_count] = {{1000, 1, "１つ"},
                                                    {10000, 10, "１０コ"},
                                                    {100000, 100, "１００コ"},
                                                    {1000000, 1000, "１０００コ"}};
    if (size < 0 || size >= star_size_count) return;
    const Bulk& b = sizes[size];
    if (!pay(g, b.price)) return;
    add(g.state.stars, b.count);
    // No pause after the message, so that buying in bulk is not slowed down.
    show_message_at_once(g, std::string("【星】を") + b.amount + "購入した");
}

void buy_painting(Game& g, int painting) {
    struct Painting {
        int32_t price;
        const char* message;
    };
    static const Painting paintings[] = {{100000, "絵画【魔女】を手に入れた"},
                                         {50000, "絵画【聖戦士・別れの曲】を手に入れた"},
                                         {10000, "絵画【ガニメデ・シシ】を手に入れた"}};
    // The caller must pass 26..28: painting 27 reads paintings[1], the one for 50000, while
    // figure_owned is indexed by the full number.
    const Painting& p = paintings[painting - 26];
    uint8_t& owned = g.state.figure_owned[painting];
    if (g.state.money >= p.price && owned != 1) {
        // The result of pay can be ignored here, as the money was compared with the price just
        // above.
        pay(g, p.price);
        owned = 1;
        show_message(g, p.message);
    } else if (g.state.money >= p.price) {
        refuse(g, "もう持っているよ");
    } else {
        refuse_money(g);
    }
}

void buy_steal(Game& g) {
    // A reference into the state, so the assignment below is what teaches the technique.
    uint8_t& level = g.state.technique_level(technique::steal);
    if (level != 0) return refuse(g, "君はもうもってるだろ？");
    if (!pay(g, 50000)) return;
    level = 1;
    show_message(g, "【盗む】の技を修得した");
    add_score(g, 1000, "");
}

void buy_plant_water(Game& g) {
    if (!pay(g, 500)) return;
    add(g.state.plant_growth, 1);
    show_message(g,
                 "おうちの【植物】が喜んだ！\r\r＞成長：" + std::to_string(g.state.plant_growth));
}

void buy_pet_life(Game& g) {
    GameState& s = g.state;
    if (!has_pet(s)) return refuse(g, "ペットがいないよ");
    if (!pay(g, 2000)) return;
    add(s.pet_life, 1);
    // The refresh limits the pet's numbers, so it runs before the message is built and the life
    // shown is the limited one.
    status_refresh(g);
    show_message(g, "ペットの" + s.pet_name + "の【生命】が1増えた！" + "\r" + "\r" + "＞生命：" +
                        std::to_string(s.pet_life));
}

} // namespace verusora
