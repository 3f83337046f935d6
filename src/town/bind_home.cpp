/*
 * Connects the controls of the home, the toy shop and the pet panel to their functions. It only
 * installs handlers; the work happens in the functions they call. The lambdas keep references to
 * the game or its form, which must outlive them.
 */
#include "town/bind_home.h"

#include "shell/form/own_texts.h"
#include "town/home.h"
#include "town/pet.h"
#include "town/toy_shop.h"

namespace verusora {
namespace {

// The picture descriptions shown in f_moji while the pointer is over a picture.
void bind_descriptions(MainForm& f) {
    // Matched to home_images by index, so the order matters: entry 0 describes the first image.
    static const char* const images[16] = {
        home_text_image1,  home_text_image2,  home_text_image3,  home_text_image4,
        home_text_image5,  home_text_image6,  home_text_image7,  home_text_image8,
        home_text_image9,  home_text_image10, home_text_image11, home_text_image12,
        home_text_image13, home_text_image14, home_text_image15, home_text_image16};
    static const char* const paintings[9] = {home_text_pic20, home_text_pic21, home_text_pic22,
                                             home_text_pic23, home_text_pic24, home_text_pic25,
                                             home_text_pic26, home_text_pic27, home_text_pic28};
    static const char* const memories[5] = {home_text_memory27, home_text_memory28,
                                            home_text_memory29, home_text_memory30,
                                            home_text_memory31};
    // The control is needed only while binding; the handler keeps the form by reference and the
    // text pointer by value.
    auto describe = [&f](Control& c, const char* text) {
        c.on_mouse_move = [&f, text] { f.f_moji.set_caption(text); };
    };
    for (int i = 0; i < 16; ++i) describe(f.home_images[i], images[i]);
    describe(f.toy16, home_text_toy16);
    describe(f.toy17, home_text_toy17);
    describe(f.toy99, home_text_toy99);
    for (int i = 0; i < 9; ++i) describe(f.paintings[i], paintings[i]);
    for (int i = 0; i < 5; ++i) describe(f.memories[i], memories[i]);
    // Moving over the box itself clears the text, so a description does not linger once the
    // pointer has left its picture.
    f.my_box.on_mouse_move = [&f] { f.f_moji.set_caption(""); };
}

} // namespace

void bind_home_handlers(Game& g) {
    MainForm& f = g.form;
    f.toy_b.on_click = [&g] { open_toy_shop(g); };
    f.toy_list.on_click = [&g] { select_toy(g); };
    f.buy_toy_button.on_click = [&g] { buy_toy(g); };
    f.leave_toy_shop_button.on_click = [&g] { leave_toy_shop(g); };

    f.home_button.on_click = [&g] { enter_home(g); };
    f.leave_home_button.on_click = [&g] { leave_home(g); };
    bind_descriptions(f);
    for (int i = 0; i < 9; ++i) {
        // Paintings are numbered from 20, like their texts: index 0 passes 20 and index 8 passes
        // 28. The release handler passes no number.
        f.paintings[i].on_mouse_down = [&g, n = 20 + i] { press_painting(g, n); };
        f.paintings[i].on_mouse_up = [&g] { release_painting(g); };
    }
    f.home_images[6].on_click = [&g] { click_figure(g, 6); };
    // Here the array index is passed on unchanged, unlike the paintings. Of the sixteen images,
    // only 6 and 10 to 15 get a click handler here; the others just show their description.
    for (int k = 10; k <= 15; ++k) f.home_images[k].on_click = [&g, k] { click_figure(g, k); };

    f.bokujyo_b.on_click = [&g] { adopt_pet(g); };
    f.pet_b.on_click = [&g] { toggle_pet_panel(g); };
    // The close button shares the toggle with pet_b, so there is no separate closing path to keep
    // in step.
    f.close_pet_button.on_click = [&g] { toggle_pet_panel(g); };
}

} // namespace verusora
