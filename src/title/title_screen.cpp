/*
 * Handles the title screen's choices between the saved game and a new one, and binds the handlers
 * of the whole title area. Both continuing and aborting a new game fill the state through
 * load_game.
 */
#include "title/title_screen.h"

#include "shell/sound.h"
#include "state/load.h"
#include "state/reset.h"
#include "title/character_creation.h"
#include "title/opening.h"
#include "title/story.h"

namespace verusora {

void continue_game(Game& g) {
    play_sound(g, sound::click);
    play_music(g, "not");
    // A failing load ends the command here: the title stays and the error box tells why.
    load_game(g.state, g.tables, g.files(), g.random);
    g.form.start_box.hide();
    g.form.map_box.show();
}

void new_game(Game& g) {
    // Asked before anything changes, so declining keeps the current state and the title.
    if (!g.platform.confirm("本当に初期化しますか？\r（初期化するとこれまでのデータは消えます）"))
        return;
    play_sound(g, sound::click);
    g.form.name_box.show();
    reset_game(g.state, g.random);
}

void abort_new_game(Game& g) {
    g.form.name_box.hide();
    // new_game has already reset the state in memory, so hiding the panel alone would leave those
    // reset values behind.
    load_game(g.state, g.tables, g.files(), g.random);
}

void bind_title_handlers(Game& g) {
    MainForm& f = g.form;
    f.continue_button.on_click = [&g] { continue_game(g); };
    f.new_game_button.on_click = [&g] { new_game(g); };
    f.abort_new_game_button.on_click = [&g] { abort_new_game(g); };
    bind_character_creation(g);
    bind_opening(g);
    bind_story(g);
}

} // namespace verusora
