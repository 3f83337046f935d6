/*
 * Connects the shop controls to their commands, passing a fixed number where several buttons share
 * one function. Those numbers are copied into the handlers, while the game is held by reference
 * and has to outlive them.
 */
#include "town/bind_shops.h"

#include "town/card_shop.h"
#include "town/class_change.h"
#include "town/quiz_shop.h"
#include "town/spirit_shop.h"
#include "town/star_shop.h"
#include "town/sword_shop.h"

namespace verusora {

void bind_shop_handlers(Game& g) {
    MainForm& f = g.form;
    f.card_b.on_click = [&g] { open_card_shop(g); };
    f.Button30.on_click = [&g] { leave_card_shop(g); };
    // Both buttons can share this handler because leave_card_shop hides the card box and the
    // class-change box alike.
    f.Button7.on_click = [&g] { leave_card_shop(g); };
    f.ken_b.on_click = [&g] { open_sword_shop(g); };
    f.Button18.on_click = [&g] { leave_sword_shop(g); };

    // The position in the array is the size index handed to buy_stars, so s_b1 buys size 2.
    Control* const stars[star_size_count] = {&f.Button13, &f.Button9, &f.s_b1, &f.s_b2};
    for (int i = 0; i < star_size_count; ++i) stars[i]->on_click = [&g, i] { buy_stars(g, i); };
    f.Button38.on_click = [&g] { buy_painting(g, 26); };
    f.Button36.on_click = [&g] { buy_painting(g, 27); };
    f.Button37.on_click = [&g] { buy_painting(g, 28); };
    f.exstra1_b.on_click = [&g] { buy_steal(g); };
    f.Button56.on_click = [&g] { buy_plant_water(g); };
    f.jau_b1.on_click = [&g] { buy_pet_life(g); };

    for (int n = 1; n <= 9; ++n) f.aiko_bk(n).on_click = [&g, n] { buy_spirit(g, n); };
    f.aiko_bk(10).on_click = [&g] { buy_paranoia(g); };
    f.Button85.on_click = [&g] { leave_spirit_shop(g); };

    f.wat_b.on_click = [&g] { open_class_change(g); };
    // Classes count from 1, matching the offers table, whose entry 0 is blank.
    for (int c = 1; c <= 5; ++c) f.wat_bk(c).on_click = [&g, c] { buy_class(g, c); };

    f.map21.on_click = [&g] { open_quiz_shop(g); };
    f.quiz_list.on_click = [&g] { show_quiz_question(g); };
    f.Button46.on_click = [&g] { answer_quiz(g); };
    f.Button45.on_click = [&g] { leave_quiz_shop(g); };
}

} // namespace verusora
