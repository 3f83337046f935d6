/*
 * Connects the town shops' controls to their open, buy and leave functions, in one pass over the
 * form. Runs of similar buttons are bound in loops that hand the button's number to a shared
 * function, while the others get a lambda of their own. The lambdas keep a reference to g, which
 * must stay alive as long as the controls can fire.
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
    f.leave_card_shop_button.on_click = [&g] { leave_card_shop(g); };
    f.leave_class_shop_button.on_click = [&g] { leave_card_shop(g); };
    f.ken_b.on_click = [&g] { open_sword_shop(g); };
    f.leave_sword_shop_button.on_click = [&g] { leave_sword_shop(g); };

    Control* const stars[star_size_count] = {&f.one_star_button, &f.star_system_button, &f.s_b1,
                                             &f.s_b2};
    // i is captured by value, so each button keeps its own size number; a reference would dangle
    // once the loop ends.
    for (int i = 0; i < star_size_count; ++i) stars[i]->on_click = [&g, i] { buy_stars(g, i); };
    f.painting1_button.on_click = [&g] { buy_painting(g, 26); };
    f.painting2_button.on_click = [&g] { buy_painting(g, 27); };
    f.painting3_button.on_click = [&g] { buy_painting(g, 28); };
    f.exstra1_b.on_click = [&g] { buy_steal(g); };
    f.plant_water_button.on_click = [&g] { buy_plant_water(g); };
    f.jau_b1.on_click = [&g] { buy_pet_life(g); };

    for (int n = 1; n <= 9; ++n) f.aiko_bk(n).on_click = [&g, n] { buy_spirit(g, n); };
    // The tenth button has its own purchase and stays out of the loop.
    f.aiko_bk(10).on_click = [&g] { buy_paranoia(g); };
    f.leave_spirit_shop_button.on_click = [&g] { leave_spirit_shop(g); };

    f.wat_b.on_click = [&g] { open_class_change(g); };
    for (int c = 1; c <= 5; ++c) f.wat_bk(c).on_click = [&g, c] { buy_class(g, c); };

    f.map21.on_click = [&g] { open_quiz_shop(g); };
    f.quiz_list.on_click = [&g] { show_quiz_question(g); };
    f.answer_quiz_button.on_click = [&g] { answer_quiz(g); };
    f.leave_quiz_shop_button.on_click = [&g] { leave_quiz_shop(g); };
}

} // namespace verusora
