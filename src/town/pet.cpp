/*
 * Adoption marks the pet's item as owned and draws its starting values, and the panel, while such
 * a pet exists, shows a picture chosen by its friendship each time it is toggled open.
 */
#include "town/pet.h"

#include "shell/drawing.h"
#include "shell/form/modes.h"
#include "shell/message.h"
#include "shell/random_name.h"
#include "shell/refusal.h"
#include "shell/sound.h"

namespace verusora {

std::string pet_picture_file(int32_t friendship) {
    if (friendship >= 30) return "jau3.bmp";
    if (friendship >= 15) return "jau2.bmp";
    return "jau.bmp";
}

void adopt_pet(Game& g) {
    GameState& s = g.state;
    if (has_pet(s)) {
        return refuse(g, "既にペットがいます。");
    }
    play_sound(g, sound::accepted);
    show_message(g, "ペットができた！！");
    s.item_owned[item_id::pet] = 1;
    // The draw gives 0..9, below 15, so a new pet starts with jau.bmp. Strength starts at 1..5 and
    // life at 8..12.
    s.pet_friendship = g.random(10);
    s.pet_strength = 1 + g.random(5);
    s.pet_wisdom = 1;
    s.pet_name = random_name(g);
    s.pet_life = 8 + g.random(5);
}

void toggle_pet_panel(Game& g) {
    MainForm& f = g.form;
    if (!has_pet(g.state)) {
        refuse(g, "今はペットがいません");
        f.p_box.hide();
        return;
    }
    f.p_box.set_visible(!f.p_box.visible);
    // A missing picture leaves the one shown before.
    if (pet_panel_open(f)) load_picture(g, f.jau_cg, pet_picture_file(g.state.pet_friendship));
}

} // namespace verusora
